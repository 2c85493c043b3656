// SPDX-FileCopyrightText: 2027 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheets' PDF as the command writes it, read back by Poppler's tools
// rather than trusted to the writer: its pages and fonts, its text, and its
// picture printed to scale.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <variant>

#include "app/number_format.h"
#include "app/settings.h"
#include "app/worksheet.h"
#include "tests/run_process.h"

namespace fsr {
namespace {

using ToolRun = ProcessRun;

ToolRun Start(const QString& program, const QStringList& args, const QString& dir,
              const QString& locale = QStringLiteral("de_DE.UTF-8")) {
  return RunProcess(program, args, dir, locale);
}

// Text with every run of white space one space: a PDF's lines break where
// its layout broke them.
std::string Flat(const std::string& text) {
  std::string out;
  bool space = false;
  for (const char c : text) {
    const bool white = c == ' ' || c == '\n' || c == '\t' || c == '\f' || c == '\r';
    if (white && !out.empty()) space = true;
    if (white) continue;
    if (space) out += ' ';
    space = false;
    out += c;
  }
  return out;
}

app::WorksheetRequest SchoolSet(int variants, std::uint32_t seed) {
  app::WorksheetRequest r;
  r.variants = variants;
  r.seed = seed;
  r.settings.Set(*app::FindSetting("tube"), std::string("r150-n130"));
  r.settings.Set(*app::FindSetting("integrator"), std::string("exact"));
  return r;
}

// pdffonts lists every font of the file, each embedded ("emb": yes).
void ExpectEveryFontEmbedded(const ToolRun& fonts) {
  ASSERT_EQ(fonts.status, 0) << fonts.err;
  std::istringstream lines(fonts.out);
  std::string line;
  int listed = 0;
  for (int n = 0; std::getline(lines, line); ++n) {
    if (n < 2) continue;  // the header and its rule
    ++listed;
    // name, type (two words), encoding, then "emb"
    std::istringstream words(line);
    std::string name, type1, type2, encoding, embedded;
    words >> name >> type1 >> type2 >> encoding >> embedded;
    EXPECT_EQ(embedded, "yes") << line;
  }
  EXPECT_GE(listed, 2) << fonts.out;
}

class WorksheetPdf : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = std::make_unique<QTemporaryDir>();
    sheets_ = Start(QStringLiteral(FSR_SNAPSHOT_PATH),
                    {"--worksheet", "blatt.pdf", "--tube", "r150-n130", "--integrator", "exact",
                     "--variants", "3", "--seed", "11"},
                    dir_->path());
  }
  static void TearDownTestSuite() { dir_.reset(); }
  static QString Path(const char* name) { return dir_->filePath(QString::fromUtf8(name)); }
  static ToolRun Tool(const char* program, QStringList args) {
    return Start(QString::fromUtf8(program), args, dir_->path());
  }

  static std::unique_ptr<QTemporaryDir> dir_;
  static ToolRun sheets_;
};
std::unique_ptr<QTemporaryDir> WorksheetPdf::dir_;
ToolRun WorksheetPdf::sheets_;

// Three variants and the key on A4, every font embedded, each variant's task
// and every figure of the key in the text, as the model makes them.
TEST_F(WorksheetPdf, HoldsEachTaskAndTheKeysFiguresInEmbeddedFonts) {
  ASSERT_EQ(sheets_.status, 0) << sheets_.err;
  const ToolRun info = Tool("pdfinfo", {"blatt.pdf"});
  ASSERT_EQ(info.status, 0) << info.err;
  EXPECT_NE(info.out.find("Pages:           4"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("595 x 842 pts (A4)"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("Title:           Fadenstrahlrohr: Arbeitsblätter"), std::string::npos);

  ExpectEveryFontEmbedded(Tool("pdffonts", {"blatt.pdf"}));

  const ToolRun text = Tool("pdftotext", {"-enc", "UTF-8", "blatt.pdf", "-"});
  ASSERT_EQ(text.status, 0) << text.err;
  const std::string flat = Flat(text.out);
  const app::Worksheets model = app::MakeWorksheets(SchoolSet(3, 11), app::German());
  ASSERT_EQ(model.keys.size(), 3u);
  for (int v = 1; v <= 3; ++v) {
    // (Appended, not added: GCC 12 warns, wrongly, of a long literal added
    // to a short string.)
    std::string heading = "Die Kreisbahn im Fadenstrahlrohr – Variante ";
    heading.append(std::to_string(v));
    EXPECT_NE(flat.find(heading), std::string::npos) << heading;
    const app::VariantKey& key = model.keys[static_cast<std::size_t>(v - 1)];
    const std::string diameter = app::FormatFixed(*key.rows.front().program_diameter_cm, 3, ",");
    EXPECT_NE(flat.find(diameter), std::string::npos) << diameter;
    EXPECT_NE(flat.find(Flat(key.evaluation.front())), std::string::npos) << key.evaluation.front();
  }
  EXPECT_NE(flat.find("Miss den Durchmesser d der Kreisbahn im Bild."), std::string::npos);
  EXPECT_NE(flat.find("Lösungen für die Lehrkraft"), std::string::npos);
}

// The first variant's page rendered back: the picture is 16,8 cm across, the
// school set's bulb at its true size, and its circle is as wide as the key
// says, within half a millimetre. (The sheets take the exact stepping,
// whose circle is one line; the designed stepping draws its widening
// revolutions over one another.)
TEST_F(WorksheetPdf, ThePrintedCircleHasTheKeysDiameterAtTrueSize) {
  ASSERT_EQ(sheets_.status, 0) << sheets_.err;
  // 254 dots to the inch: ten to the millimetre.
  const ToolRun render = Tool(
      "pdftoppm", {"-r", "254", "-f", "1", "-l", "1", "-png", "-singlefile", "blatt.pdf", "seite"});
  ASSERT_EQ(render.status, 0) << render.err;
  const QImage page(Path("seite.png"));
  ASSERT_FALSE(page.isNull());
  // The picture's rows: those with more than ten centimetres of the frame's
  // greys (the table's and the box's lines are black and darker).
  const auto grey = [](QRgb c) {
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    return std::abs(r - g) < 8 && std::abs(g - b) < 8 && r >= 175 && r <= 235;
  };
  int top = -1, bottom = -1, left = page.width(), right = -1;
  for (int y = 0; y < page.height(); ++y) {
    int count = 0, first = -1, last = -1;
    for (int x = 0; x < page.width(); ++x) {
      if (!grey(page.pixel(x, y))) continue;
      ++count;
      if (first < 0) first = x;
      last = x;
    }
    if (count < 1000) continue;
    if (top < 0) top = y;
    bottom = y;
    left = std::min(left, first);
    right = std::max(right, last);
  }
  ASSERT_GE(top, 0);
  EXPECT_NEAR(bottom - top + 1, 1680, 3);
  EXPECT_NEAR(right - left + 1, 1680, 3);
  // The circle's highest and lowest points, the middle of the beam's line
  // at each, down the column through the middle of the first row's blue:
  // the pen's width cancels out.
  const auto blue = [&page](int x, int y) {
    const QRgb c = page.pixel(x, y);
    return qBlue(c) > 150 && qRed(c) < 90 && qGreen(c) < 90;
  };
  int column = -1;
  for (int y = top; y <= bottom && column < 0; ++y) {
    int first = -1, last = -1;
    for (int x = left; x <= right; ++x) {
      if (!blue(x, y)) continue;
      if (first < 0) first = x;
      last = x;
    }
    if (first >= 0) column = (first + last) / 2;
  }
  ASSERT_GE(column, 0) << "no beam on the page";
  // The blue runs down that column: the line at the top and at the bottom.
  std::vector<std::pair<int, int>> runs;
  for (int y = top; y <= bottom; ++y) {
    if (!blue(column, y)) continue;
    if (runs.empty() || runs.back().second != y - 1) runs.emplace_back(y, y);
    runs.back().second = y;
  }
  ASSERT_EQ(runs.size(), 2u) << "the column crosses the circle twice";
  const auto middle = [](const std::pair<int, int>& run) { return (run.first + run.second) / 2.0; };
  const app::Worksheets model = app::MakeWorksheets(SchoolSet(3, 11), app::German());
  const double diameter_mm = *model.keys.front().rows.front().program_diameter_cm * 10;
  EXPECT_NEAR((middle(runs[1]) - middle(runs[0])) / 10, diameter_mm, 0.5);
}

// The same seed gives the same bytes (nothing of the moment in the file),
// another seed other sheets; English sheets speak English.
TEST_F(WorksheetPdf, TheSameSeedGivesTheSameBytesInEitherLanguage) {
  ASSERT_EQ(sheets_.status, 0) << sheets_.err;
  const ToolRun again = Start(QStringLiteral(FSR_SNAPSHOT_PATH),
                              {"--worksheet", "wieder.pdf", "--tube", "r150-n130", "--integrator",
                               "exact", "--variants", "3", "--seed", "11"},
                              dir_->path());
  ASSERT_EQ(again.status, 0) << again.err;
  QFile first(Path("blatt.pdf")), second(Path("wieder.pdf"));
  ASSERT_TRUE(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
  EXPECT_TRUE(first.readAll() == second.readAll());

  const ToolRun english = Start(QStringLiteral(FSR_SNAPSHOT_PATH),
                                {"--worksheet", "sheet.pdf", "--tube", "r150-n130", "--seed", "12",
                                 "--lang", "en", "--task", "series"},
                                dir_->path());
  ASSERT_EQ(english.status, 0) << english.err;
  const std::string text = Flat(Tool("pdftotext", {"-enc", "UTF-8", "sheet.pdf", "-"}).out);
  EXPECT_NE(text.find("A series of measurements of the specific charge – variant 1"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Key for the teacher"), std::string::npos);
  EXPECT_NE(text.find("ΔU = 1.0 V, ΔI = 0.010 A, Δd = 0.10 cm"), std::string::npos);
  EXPECT_EQ(text.find("Variante"), std::string::npos);
}

// Every task's variant is one page, also the designed tube's shrunk
// picture: with two variants the key begins on the third page.
TEST_F(WorksheetPdf, EachVariantIsOnePage) {
  for (const char* task : {"circle", "series", "helix", "earth-field"}) {
    const ToolRun run =
        Start(QStringLiteral(FSR_SNAPSHOT_PATH),
              {"--worksheet", "zwei.pdf", "--task", task, "--variants", "2"}, dir_->path());
    ASSERT_EQ(run.status, 0) << run.err;
    const auto page = [](int n) {
      return Tool("pdftotext",
                  {"-f", QString::number(n), "-l", QString::number(n), "zwei.pdf", "-"})
          .out;
    };
    EXPECT_NE(page(2).find("Variante 2"), std::string::npos) << task;
    EXPECT_EQ(page(2).find("Lösungen"), std::string::npos) << task;
    EXPECT_NE(page(3).find("Lösungen für die Lehrkraft"), std::string::npos) << task;
  }
}

// The teacher's notes as the command writes them, in either language: every
// parameter of the table in the text, the fonts embedded.
TEST_F(WorksheetPdf, TheTeachersNotesNameEveryParameter) {
  for (const char* lang : {"de", "en"}) {
    const std::string file = std::string("notes-") + lang + ".pdf";
    const ToolRun run =
        Start(QStringLiteral(FSR_SNAPSHOT_PATH),
              {"--teacher-notes", QString::fromStdString(file), "--lang", lang}, dir_->path());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text =
        Flat(Tool("pdftotext", {"-enc", "UTF-8", QString::fromStdString(file), "-"}).out);
    for (const app::Setting& s : app::Settings()) {
      if ((s.link || s.command_line) && s.kind != app::SettingKind::kHelp) {
        EXPECT_NE(text.find(std::string(s.name)), std::string::npos) << lang << ": " << s.name;
      }
    }
    EXPECT_NE(text.find(std::string(lang) == "de" ? "Was das Modell vereinfacht"
                                                  : "What the model simplifies"),
              std::string::npos)
        << text.substr(0, 300);
    ExpectEveryFontEmbedded(Tool("pdffonts", {QString::fromStdString(file)}));
  }
}

}  // namespace
}  // namespace fsr
