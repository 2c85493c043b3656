// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/log_file.h"

#include <algorithm>
#include <cmath>

#include "app/apparatus_sliders.h"
#include "app/number_format.h"
#include "app/settings.h"

#include "app/log_parts.h"

// A saved series read back: the file's lines split into cells, the
// uncertainties before the table, and each row turned into the line the
// log keeps for a reload, so that it meets every check a kept row meets.

namespace fsr::app {

using namespace log_parts;

namespace {

// The columns of the two tables the log has written: before its rows had
// uncertainties (9), and since, with the tube and physics last (13).
constexpr std::size_t kOldColumns = 9;
constexpr std::size_t kColumns = 13;

// A line's cells between `separator`s; a cell in quotes may hold the
// separator, a doubled quote is one.
std::vector<std::string> Cells(std::string_view line, char separator) {
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        cells.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        cells.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == separator) {
      cells.emplace_back();
    } else {
      cells.back() += c;
    }
  }
  return cells;
}

std::string Trimmed(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  return std::string(text.substr(start, text.find_last_not_of(' ') - start + 1));
}

// A number of the table with either decimal sign, as the kept line writes
// it; none for anything else.
std::optional<std::string> Plain(const std::string& cell) {
  std::string text = Trimmed(cell);
  std::replace(text.begin(), text.end(), ',', '.');
  const bool negative = !text.empty() && text.front() == '-';
  if (!ParseDecimal(std::string_view(text).substr(negative ? 1 : 0))) return std::nullopt;
  return text;
}

class Reader {
 public:
  explicit Reader(const Catalogue& texts) : texts_(texts) {}

  LogFile Read(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::string_view> lines;
    while (!text.empty()) {
      const std::size_t end = std::min(text.find('\n'), text.size());
      std::string_view line = text.substr(0, end);
      if (line.ends_with('\r')) line.remove_suffix(1);
      lines.push_back(line);
      text.remove_prefix(std::min(end + 1, text.size()));
    }
    // The table begins with its titles; its separator is the character
    // after the first.
    const std::string_view first = "U_a (V)";
    std::size_t titles = 0;
    while (titles < lines.size() &&
           !(lines[titles].starts_with(first) && lines[titles].size() > first.size()))
      ++titles;
    if (titles == lines.size()) return Refused(T(kNoTable));
    separator_ = lines[titles][first.size()];
    Setup setup;
    for (std::size_t i = 0; i < titles && file_.error.empty(); ++i)
      ReadUncertainty(i + 1, Cells(lines[i], separator_), setup);
    file_.uncertainty = setup.uncertainty;
    const std::vector<std::string> titled = Cells(lines[titles], separator_);
    const std::size_t columns = titled.size();
    if (columns != kColumns && columns != kOldColumns) {
      return Refused(
          Fill(T(kColumnCount),
               {FormatInt(static_cast<int>(titles + 1)), FormatInt(static_cast<int>(columns)),
                FormatInt(static_cast<int>(kOldColumns)), FormatInt(static_cast<int>(kColumns))}));
    }
    // The rows, up to the empty line before the evaluation.
    for (std::size_t i = titles + 1; i < lines.size() && file_.error.empty(); ++i) {
      std::vector<std::string> cells = Cells(lines[i], separator_);
      if (std::all_of(cells.begin(), cells.end(),
                      [](const std::string& c) { return Trimmed(c).empty(); }))
        break;
      if (file_.rows.size() == kMostRows)
        return Refused(Fill(T(kTooMany), {FormatInt(static_cast<int>(kMostRows))}));
      // A spreadsheet may leave the empty cells at a line's end out.
      if (cells.size() > columns) {
        Skip(Fill(
            T(kColumnCount),
            {FormatInt(static_cast<int>(i + 1)), FormatInt(static_cast<int>(cells.size())),
             FormatInt(static_cast<int>(kOldColumns)), FormatInt(static_cast<int>(kColumns))}));
        continue;
      }
      cells.resize(columns);
      ReadRow(i + 1, cells, titled);
    }
    if (!file_.error.empty()) file_.rows.clear();
    return file_;
  }

 private:
  static constexpr std::string_view kNoTable = FSR_TR_NOOP(
      "Log",
      "Das ist keine Messreihe des Messprotokolls: die Zeile der Spaltentitel fehlt, die "
      "mit „U_a (V)“ beginnt.");
  static constexpr std::string_view kColumnCount =
      FSR_TR_NOOP("Log", "Zeile %1: %2 Spalten; das Messprotokoll schreibt %3 oder %4.");
  static constexpr std::string_view kTooMany = FSR_TR_NOOP(
      "Log", "Die Datei hat mehr als %1 Zeilen; so viele hält das Messprotokoll nicht.");
  static constexpr std::string_view kNotANumber =
      FSR_TR_NOOP("Log", "Zeile %1: „%2“ in der Spalte „%3“ ist keine Zahl.");
  static constexpr std::string_view kNotAStep =
      FSR_TR_NOOP("Log", "Zeile %1: „%2“ in der Spalte „%3“ ist kein Wert des Reglers.");
  static constexpr std::string_view kNoSetup =
      FSR_TR_NOOP("Log", "Zeile %1: „%2“ nennt keine Röhre mit ihrer Rechnung.");
  static constexpr std::string_view kFieldMismatch = FSR_TR_NOOP(
      "Log", "Zeile %1: B = %2 mT gehört nicht zum Strom %3 A in den Spulen dieser Röhre.");
  static constexpr std::string_view kImpossible = FSR_TR_NOOP(
      "Log",
      "Zeile %1: Ein Wert liegt außerhalb dessen, was eine Messung mit dieser Röhre haben "
      "kann (Bereich des Reglers, Nennwerte der Röhre, Durchmesser des Kolbens).");
  static constexpr std::string_view kBadReading =
      FSR_TR_NOOP("Log", "Zeile %1: %2 „%3“ ist nicht möglich; erlaubt: %4.");

  std::string T(std::string_view source) const { return texts_.Translate("Log", source); }

  // A row that cannot be a measurement is named and left out; the others
  // are evaluated.
  void Skip(std::string why) { file_.skipped.push_back(std::move(why)); }

  LogFile Refused(std::string why) {
    file_.rows.clear();
    file_.error = std::move(why);
    return file_;
  }

  // A line before the table: the method ("gum" or "worst-case" in its
  // second cell, whatever the language of its first) or a reading
  // uncertainty by its name; any other line is left alone.
  void ReadUncertainty(std::size_t number, const std::vector<std::string>& cells, Setup& setup) {
    if (cells.size() < 2) return;
    const std::string word = Trimmed(cells[1]);
    if (word == "gum" || word == "worst-case") {
      FindSetting("method")->put(setup, word);
      return;
    }
    constexpr std::string_view kNames[] = {"du", "di", "dd", "dk"};
    for (std::size_t k = 0; k < std::size(kNames); ++k) {
      if (Trimmed(cells[0]) != kReadingNames[k]) continue;
      const Setting& setting = *FindSetting(kNames[k]);
      NumberFault fault = NumberFault::kNone;
      const std::optional<int> steps = ReadNumber(setting, word, &fault);
      if (!steps) {
        file_.error = Fill(T(kBadReading),
                           {FormatInt(static_cast<int>(number)), std::string(kReadingNames[k]),
                            Quotable(word), RangeText(setting, texts_)});
        return;
      }
      setting.put(setup, *steps);
    }
  }

  // A row turned into a kept line, checked as a kept row is.
  void ReadRow(std::size_t number, const std::vector<std::string>& cells,
               const std::vector<std::string>& titles) {
    const std::string line = FormatInt(static_cast<int>(number));
    const auto fail = [&](std::string_view why, std::size_t column) {
      Skip(Fill(T(why), {line, Quotable(Trimmed(cells[column])), titles[column]}));
    };
    const bool new_table = cells.size() == kColumns;
    const std::size_t program_column = new_table ? 10 : 7;
    // U, I, B, the angle, d, the program's d and, in a new table, the row's
    // own Δd.
    std::optional<std::string> numbers[7];
    std::vector<std::size_t> columns = {0, 1, 2, 3, 4, program_column};
    if (new_table) columns.push_back(kDiameterUncertaintyColumn);
    for (std::size_t k = 0; k < columns.size(); ++k) {
      const std::size_t column = columns[k];
      // The field may be left out where the row's tube gives it (a test
      // that hides the coils' data writes none).
      const bool optional = k >= 4 || (k == 2 && new_table);
      std::optional<std::string>& number = numbers[k];
      if (optional && Trimmed(cells[column]).empty()) {
        number = "-";
        continue;
      }
      number = Plain(cells[column]);
      if (!number) return fail(kNotANumber, column);
    }
    // The current and the angle as their sliders count them.
    const auto steps = [&](std::size_t column, double per_unit) -> std::optional<long> {
      const double scaled = *ParseGeneral(*numbers[column]) * per_unit;
      // Far beyond every slider: no step, and no whole number to round to.
      if (!(std::fabs(scaled) < 1e9)) return std::nullopt;
      const long whole = std::lround(scaled);
      if (std::fabs(scaled - static_cast<double>(whole)) > 1e-6) return std::nullopt;
      return whole;
    };
    const std::optional<long> milliamps = steps(1, 1000);
    if (!milliamps) return fail(kNotAStep, 1);
    const std::optional<long> tenths = steps(3, 10);
    if (!tenths) return fail(kNotAStep, 3);
    // The tube and its physics where the file names them; else the designed
    // ones, with the field as the file gives it.
    std::string tube(TubePresets().front().id), physics = "-";
    const bool field_given = *numbers[2] != "-";
    double tesla = field_given ? *ParseGeneral(*numbers[2]) / 1000 : 0;
    if (new_table) {
      const std::string setup = Trimmed(cells[12]);
      const std::size_t space = setup.find(' ');
      tube = setup.substr(0, space);
      if (space != std::string::npos) physics = setup.substr(space + 1);
      const std::optional<Apparatus> apparatus = TubeApparatus(tube);
      if (!apparatus || physics.empty()) return fail(kNoSetup, 12);
      const std::optional<double> field =
          FieldOfCurrent(*apparatus, static_cast<int>(*milliamps), tesla);
      if (field_given && !field)
        return Skip(Fill(T(kFieldMismatch), {line, Trimmed(cells[2]), Trimmed(cells[1])}));
      if (!field_given)
        tesla = static_cast<double>(FluxDensity(*apparatus, Amperes(static_cast<int>(*milliamps))));
    }
    const std::string kept = *numbers[0] + " " + FormatInt(static_cast<int>(*milliamps)) + " " +
                             FormatInt(static_cast<int>(*tenths)) + " " + FormatGeneral(tesla, 17) +
                             " " + *numbers[4] + " " + *numbers[5] + " " + tube + " " + physics +
                             (numbers[6] && *numbers[6] != "-" ? " - " + *numbers[6] : "");
    std::optional<Measurement> row = KeptRow(kept);
    if (!row) return Skip(Fill(T(kImpossible), {line}));
    file_.rows.push_back(std::move(*row));
  }

  const Catalogue& texts_;
  char separator_ = ';';
  LogFile file_;
};

}  // namespace

LogFile ReadLogFile(std::string_view text, const Catalogue& texts) {
  return Reader(texts).Read(text);
}

std::string SkippedRowsText(const LogFile& file, const Catalogue& texts) {
  if (file.skipped.empty()) return {};
  const std::size_t all = file.rows.size() + file.skipped.size();
  return Fill(texts.Translate("Log", FSR_TR_NOOP("Log",
                                                 "%1 von %2 Zeilen ausgewertet; weggelassen, weil "
                                                 "sie keine Messung sein können: %3.")),
              {FormatInt(static_cast<int>(file.rows.size())), FormatInt(static_cast<int>(all)),
               FormatInt(static_cast<int>(file.skipped.size()))});
}

}  // namespace fsr::app
