// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "app/file_writer.h"
#include "app/hidden_parts.h"
#include "app/number_format.h"
#include "app/setup_choices.h"
#include "app/worksheet.h"
#include "render/frame.h"
#include "scene/electron.h"

namespace fsr::app {

namespace {

// The setting a command-line flag ("--voltage") names, or none.
const Setting* ForFlag(std::string_view flag) {
  // A flag shorter than two characters simply compares unequal here, so substr(2) below is reached
  // only with both dashes present.
  if (flag.substr(0, 2) != "--") return nullptr;
  const Setting* setting = FindSetting(flag.substr(2));
  // A setting that exists but is not offered on the command line is treated like an unknown name,
  // and the parser reports it as such.
  return setting && setting->command_line ? setting : nullptr;
}

std::string FlagOf(const Setting& s) {
  return std::string("--").append(s.name);
}

// A text of the command in the catalogue's language; nothing stays nothing.
std::string Said(const Catalogue& texts, const char* source) {
  return *source ? texts.Translate("Snapshot", source) : std::string();
}

// Parses `value` for `setting`; on failure returns nothing and the message.
std::optional<int> ParseRanged(const Setting& setting, const std::string& value,
                               const Catalogue& texts, std::string* error) {
  NumberFault fault = NumberFault::kNone;
  const std::optional<int> steps = ReadNumber(setting, value, &fault);
  // The sentence is picked before the result is tested and goes unused when the number was read. A
  // fault other than the two named ones is reported as out of range.
  const char* sentence =
      fault == NumberFault::kOffStep
          ? FSR_TR_NOOP("Snapshot",
                        "%1: „%2“ liegt zwischen zwei Schritten des Reglers; erlaubt: %3")
      : fault == NumberFault::kNotANumber
          ? FSR_TR_NOOP("Snapshot", "%1: „%2“ ist keine Zahl; erlaubt: %3")
          : FSR_TR_NOOP("Snapshot", "%1: „%2“ liegt außerhalb des Bereichs; erlaubt: %3");
  if (!steps) {
    *error =
        Fill(Said(texts, sentence), {FlagOf(setting), Quotable(value),
                                     RangeText(setting, texts) + Said(texts, setting.example)});
  }
  return steps;
}

// The pictures the command writes: each extension with the format it means.
constexpr struct {
  // Two extensions may share one format, as jpg and jpeg do. The order of the rows is the order in
  // which messages list them.
  std::string_view extension, format;
} kPictureFormats[] = {{"png", "png"}, {"jpg", "jpg"}, {"jpeg", "jpg"}, {"bmp", "bmp"}};

// ".png, .jpg, .jpeg oder .bmp" in the catalogue's language.
std::string Extensions(const Catalogue& texts) {
  std::vector<std::string> extensions;
  for (const auto& f : kPictureFormats)
    extensions.push_back(std::string(".").append(f.extension));
  // The joining phrase belongs to the context "Setup", so it cannot go through Said, which looks
  // in "Snapshot".
  return Listed(extensions, texts.Translate("Setup", FSR_TR_NOOP("Setup", "%1 oder %2")));
}

std::string Lower(std::string s) {
  // The lambda takes an unsigned char because tolower is undefined for negative values, which a
  // plain char of a UTF-8 name can have.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string Padded(std::string text, std::size_t width) {
  // At least one space always follows the text, even where it already fills the width: at width
  // 19, a text of 18 characters grows to 19 and one of 25 to 26.
  text.resize(std::max(width, text.size() + 1), ' ');
  return text;
}

// Why a PDF's file name given with --`option` will not do: it does not end
// in .pdf (standard output, "-", will).
std::optional<std::string> PdfNameFault(std::string_view option, const std::string& name,
                                        const Catalogue& texts) {
  // The last dot decides, in either case of letters: "blatt.PDF" passes, while "blatt.pdf.txt" and
  // a name without a dot do not.
  const std::size_t dot = name.rfind('.');
  if (name == "-" || (dot != std::string::npos && Lower(name.substr(dot + 1)) == "pdf"))
    return std::nullopt;
  return Fill(Said(texts, FSR_TR_NOOP("Snapshot", "--%1: „%2“ endet nicht auf .pdf")),
              {option, Quotable(name)});
}

// "circle, series, helix oder earth-field" in the catalogue's language.
std::string TaskList(const Catalogue& texts) {
  std::vector<std::string> words(kTaskWords.begin(), kTaskWords.end());
  return Listed(words, texts.Translate("Setup", FSR_TR_NOOP("Setup", "%1 oder %2")));
}

// The value of one option with a value, or why it cannot be taken.
std::string TakeValue(const Setting& setting, const std::string& value, const Catalogue& texts,
                      SnapshotOptions& o) {
  const auto T = [&texts](const char* source) { return Said(texts, source); };
  // Numbers are stored as whole steps of the setting, not as typed. The error stays empty on
  // success, and an empty string is this function's sign that the value was taken.
  if (Ranged(setting)) {
    std::string error;
    if (const std::optional<int> steps = ParseRanged(setting, value, texts, &error))
      o.settings.Set(setting, *steps);
    return error;
  }
  // The word cases below check a value with its parser but store the word itself, so whoever uses
  // the setting parses it again.
  switch (setting.kind) {
    case SettingKind::kTube: {
      const std::string fault = TubeWordFault(value, texts, ".");
      if (!fault.empty()) return FlagOf(setting) + ": " + fault;
      o.settings.Set(setting, value);
      return {};
    }
    case SettingKind::kHide:
      if (!HiddenFromWord(value)) {
        return Fill(
            T(FSR_TR_NOOP("Snapshot",
                          "%1: „%2“ ist nicht erlaubt; erlaubt ist eine Liste aus "
                          "evaluation, measure, electron und coils, etwa evaluation,measure")),
            {FlagOf(setting), Quotable(value)});
      }
      o.settings.Set(setting, value);
      return {};
    case SettingKind::kTask:
      if (!TaskOfWord(value)) {
        return Fill(T(FSR_TR_NOOP("Snapshot", "%1: „%2“ ist nicht erlaubt; erlaubt: %3")),
                    {FlagOf(setting), Quotable(value), TaskList(texts)});
      }
      o.settings.Set(setting, value);
      return {};
    case SettingKind::kArrows:
      if (!ArrowsFromWord(value)) {
        return Fill(T(FSR_TR_NOOP("Snapshot",
                                  "%1: „%2“ ist nicht erlaubt; erlaubt ist eine "
                                  "Liste aus v, F, B, split und scale, etwa v,F")),
                    {FlagOf(setting), Quotable(value)});
      }
      o.settings.Set(setting, value);
      return {};
    case SettingKind::kWords:
      // The comparison is exact, so a word in other letter case is refused.
      if (value != setting.words[0] && value != setting.words[1]) {
        return Fill(T(FSR_TR_NOOP("Snapshot",
                                  "%1: „%2“ ist nicht erlaubt; erlaubt: %3 "
                                  "oder %4")),
                    {FlagOf(setting), Quotable(value), std::string(setting.words[0]),
                     std::string(setting.words[1])});
      }
      o.settings.Set(setting, value);
      return {};
    default:
      // What remains are the options that name an output file. The chain of conditions yields a
      // reference to one field of the options, so a single assignment serves them all; a kind not
      // listed in it lands in the picture's name. Switches and the window option never get here,
      // because the parser handles them before it takes a value.
      if (value.empty()) {
        return Fill(T(FSR_TR_NOOP("Snapshot",
                                  "%1: der Name ist leer; eine Datei nennen oder - "
                                  "für die Standardausgabe")),
                    {FlagOf(setting)});
      }
      (setting.kind == SettingKind::kPathCsv     ? o.path_csv
       : setting.kind == SettingKind::kEvaluate  ? o.evaluate
       : setting.kind == SettingKind::kWorksheet ? o.worksheet
       : setting.kind == SettingKind::kNotes     ? o.teacher_notes
                                                 : o.out) = value;
      return {};
  }
}

// The options that only worksheets take.
constexpr std::string_view kWorksheetOnly[] = {"variants", "seed", "task", "lang"};

// Whether worksheets take the option: their own, the tube, its physics and
// the log's uncertainties.
bool TakenByWorksheets(std::string_view name) {
  constexpr std::string_view kTaken[] = {"tube",   "field", "integrator", "earth-field", "heading",
                                         "method", "du",    "di",         "dd",          "dk"};
  // Names are matched as plain text against the settings table. A setting added there stays
  // refused with --worksheet until it is listed in one of these two arrays.
  return std::find(std::begin(kTaken), std::end(kTaken), name) != std::end(kTaken) ||
         std::find(std::begin(kWorksheetOnly), std::end(kWorksheetOnly), name) !=
             std::end(kWorksheetOnly);
}

}  // namespace

std::string SnapshotUsage(const Catalogue& texts) {
  const auto T = [&texts](const char* source) { return Said(texts, source); };
  // The pattern uses %2 twice for width and height; Fill puts the same argument in both places.
  std::string usage =
      Fill(T(FSR_TR_NOOP("Snapshot",
                         "Aufruf: fadenstrahlrohr-snapshot --out DATEI [Optionen]\n"
                         "\n"
                         "Zeichnet, was das Fenster des Fadenstrahlrohrs zeigt, vom Zustand beim "
                         "Start aus, und\n"
                         "schreibt es in DATEI (%1; - für die Standardausgabe als PNG):\n"
                         "das Bild der Röhre mit %2 x %2 Pixeln oder, mit --window oder --page, "
                         "das ganze\n"
                         "Fenster.\n"
                         "\n")),
           {Extensions(texts), std::to_string(kFrameSize)});
  // One line for each option of the command, "--name VALUE" padded to a
  // column; a slider's line with its range and start value.
  for (const Setting& s : Settings()) {
    // An option without a help text is still accepted by the parser but does not appear in the
    // usage.
    if (!s.command_line || !*s.help) continue;
    std::string flag = FlagOf(s);
    if (*s.metavar) flag.append(" ").append(T(s.metavar));
    // A flag too long for the column puts its help on the next line.
    const std::string column = flag.size() < 19 ? Padded(flag, 19) : flag + "\n" + Padded("", 21);
    std::string line = std::string("  ").append(column).append(HelpText(s, texts));
    if (Ranged(s)) {
      // The start value is held in whole steps, and the setting's decimal places turn it back into
      // a number: 11 with one place reads 1.1, or 1,1 in German.
      const std::string start = Decimal(RangeOf(s).start, s.places, DecimalSign(texts));
      line += ", " + RangeText(s, texts) + T(s.help_tail) + " (" + start + ")";
    }
    usage += line + "\n";
  }
  return usage;
}

Language CommandLanguage(std::string_view locale) {
  // The fallback is the reverse of LanguageFor's: an empty locale or "C" gives English here, but
  // German there.
  return IsLanguage(locale, "de") ? Language::German : Language::English;
}

// Works in two stages: the loop reads the options one by one, then the checks after it decide
// which combinations go together. These take the modes in a fixed order, notes, evaluation,
// worksheet and picture, and each mode returns before the next is looked at. The first fault ends
// the parse with no options and a message; success gives options and an empty message. The
// arguments must not include the program's name, since reading starts at index 0.
ParsedSnapshot ParseSnapshotArguments(const std::vector<std::string>& args,
                                      const Catalogue& texts) {
  SnapshotOptions o;
  std::set<std::string> seen;
  const auto fail = [](std::string message) { return ParsedSnapshot{std::nullopt, message}; };
  const auto T = [&texts](const char* source) { return Said(texts, source); };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    // Help ends the parse at once with fresh options, so values read before it are dropped and
    // arguments after it are not examined. A fault in an earlier argument is still reported first.
    if (flag == "--help") {
      SnapshotOptions help;
      help.help = true;
      return {help, ""};
    }
    // Only words in a flag's place enter the set, since the loop steps over values. In "--out
    // a.png --out b.png" the second --out is caught, and "a.png" is never recorded.
    if (!seen.insert(flag).second && flag.rfind("--", 0) == 0) {
      return fail(
          Fill(T(FSR_TR_NOOP("Snapshot", "%1: zweimal angegeben; jede Option nur einmal angeben")),
               {Quotable(flag)}));
    }
    const Setting* setting = ForFlag(flag);
    // Switches and the window option take no value, so they must be dealt with before the test for
    // a missing one; otherwise a switch at the end of the line would be refused.
    if (setting && setting->kind == SettingKind::kSwitch) {
      o.settings.Set(*setting, true);
      continue;
    }
    if (setting && setting->kind == SettingKind::kWindow) {
      // The window flag has its own field outside the settings, which is why the checks below test
      // it separately from their loops over the table.
      o.window = true;
      continue;
    }
    // A stray word ends here too, such as a value written after a switch.
    if (!setting) {
      return fail(Fill(T(FSR_TR_NOOP("Snapshot", "%1: unbekannte Option; siehe --help")),
                       {Quotable(flag)}));
    }
    if (i + 1 >= args.size())
      return fail(Fill(T(FSR_TR_NOOP("Snapshot", "%1: Wert fehlt")), {Quotable(flag)}));
    // Advancing the index here consumes the value, so it is never read as a flag; a negative
    // number or a lone "-" needs no special form.
    const std::string error = TakeValue(*setting, args[++i], texts, o);
    if (!error.empty()) return fail(error);
  }
  // This waits until the loop is done because it judges the settings together, whatever order they
  // were given in. It comes before the modes part, so it holds for each of them.
  if (const auto beyond = BeyondTheRating(o.settings, texts, "."))
    return fail("--" + std::string(beyond->name) + ": " + beyond->why);
  // The teacher's notes take their language and nothing else.
  if (!o.teacher_notes.empty()) {
    const auto other = [&](std::string_view name) {
      return Fill(T(FSR_TR_NOOP("Snapshot", "--%1 gilt nicht mit --teacher-notes")), {name});
    };
    if (!o.out.empty()) return fail(other("out"));
    if (!o.path_csv.empty()) return fail(other("path-csv"));
    if (!o.evaluate.empty()) return fail(other("evaluate"));
    if (!o.worksheet.empty()) return fail(other("worksheet"));
    if (o.window) return fail(other("window"));
    // The values run parallel to the settings table: entry i belongs to setting i and is empty if
    // it was not given. File names are not stored there, hence the separate tests above.
    for (std::size_t i = 0; i < Settings().size(); ++i) {
      const std::string_view name = Settings()[i].name;
      if (o.settings.values[i] && name != "lang") return fail(other(name));
    }
    if (const auto fault = PdfNameFault("teacher-notes", o.teacher_notes, texts))
      return fail(*fault);
    // Returning here keeps the language option allowed with the notes; the check that follows
    // would refuse it without --worksheet.
    return {o, ""};
  }
  // The worksheets' own options mean nothing to a picture or an evaluation.
  if (o.worksheet.empty()) {
    // This runs before the evaluation's own checks, so --evaluate with --seed is told that --seed
    // needs --worksheet.
    for (const std::string_view name : kWorksheetOnly) {
      if (o.settings.Of(name)) {
        return fail(Fill(T(FSR_TR_NOOP("Snapshot", "--%1 gilt nur mit --worksheet")), {name}));
      }
    }
  }
  if (!o.evaluate.empty()) {
    // The evaluation takes the log's uncertainties and nothing of a picture.
    const auto other = [&](std::string_view name) {
      return Fill(
          T(FSR_TR_NOOP("Snapshot", "--%1 gilt nicht mit --evaluate, das kein Bild schreibt")),
          {name});
    };
    if (!o.out.empty()) return fail(other("out"));
    if (!o.path_csv.empty()) return fail(other("path-csv"));
    if (!o.worksheet.empty()) return fail(other("worksheet"));
    if (o.window) return fail(other("window"));
    for (std::size_t i = 0; i < Settings().size(); ++i) {
      const std::string_view name = Settings()[i].name;
      // With --evaluate, --du passes as an uncertainty while --tube is refused.
      const bool uncertainty =
          name == "method" || name == "du" || name == "di" || name == "dd" || name == "dk";
      if (o.settings.values[i] && !uncertainty) return fail(other(name));
    }
    return {o, ""};
  }
  if (!o.worksheet.empty()) {
    // The sheets take the tube, its physics and the log's uncertainties;
    // they draw their own pictures and write their own file.
    const auto other = [&](std::string_view name) {
      return Fill(T(FSR_TR_NOOP("Snapshot", "--%1 gilt nicht mit --worksheet")), {name});
    };
    if (!o.out.empty()) return fail(other("out"));
    if (!o.path_csv.empty()) return fail(other("path-csv"));
    if (o.window) return fail(other("window"));
    for (std::size_t i = 0; i < Settings().size(); ++i) {
      const std::string_view name = Settings()[i].name;
      if (o.settings.values[i] && !TakenByWorksheets(name)) return fail(other(name));
    }
    // The name's ending is checked last, so a conflicting option is reported before a wrong file
    // name.
    if (const auto fault = PdfNameFault("worksheet", o.worksheet, texts)) return fail(*fault);
    return {o, ""};
  }
  // Only a picture is left to be written from here on, so its name is required; --path-csv alone
  // is not enough.
  if (o.out.empty()) {
    return fail(Fill(T(FSR_TR_NOOP("Snapshot",
                                   "--out: fehlt; die Datei nennen, die geschrieben werden soll "
                                   "(%1)")),
                     {Extensions(texts)}));
  }
  // Two outputs sent to one file would destroy each other, so this is refused before anything is
  // written.
  if (!o.path_csv.empty() && SameFile(o.out, o.path_csv)) {
    return fail(Fill(T(FSR_TR_NOOP("Snapshot",
                                   "--out und --path-csv nennen dieselbe Datei „%1“; "
                                   "jede Ausgabe braucht ihre eigene")),
                     {Quotable(o.path_csv)}));
  }
  const std::size_t dot = o.out.rfind('.');
  // "bild.JPEG" gives "jpeg" and so the format jpg. A name without a dot gives an empty extension,
  // which matches no row and leaves the format empty.
  const std::string extension = dot == std::string::npos ? "" : Lower(o.out.substr(dot + 1));
  for (const auto& f : kPictureFormats)
    if (extension == f.extension) o.format = f.format;
  // Standard output has no extension to go by, so its format is set here, ahead of the test for an
  // unknown one.
  if (o.out == "-") o.format = "png";
  if (o.format.empty()) {
    return fail(
        Fill(T(FSR_TR_NOOP("Snapshot", "--out: „%1“ hat keine bekannte Endung; erlaubt: %2")),
             {Quotable(o.out), Extensions(texts)}));
  }
  return {o, ""};
}

}  // namespace fsr::app
