// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "app/form1_model.h"
#include "app/form_design.h"
#include "app/measurement_log.h"
#include "scene/electron.h"
#include "sim/apparatus.h"
#include "sim/sim_state.h"
#include "tests/run_process.h"
#include "ui/form1.h"

namespace fsr {
namespace {

using SnapshotRun = ProcessRun;

// Runs the real fadenstrahlrohr-snapshot in `locale`; relative --out paths
// land in `dir`.
SnapshotRun Snapshot(const QTemporaryDir& dir, const QStringList& args,
                     const QString& locale = QStringLiteral("C.UTF-8")) {
  // FSR_SNAPSHOT_PATH has to expand to a string literal, since QStringLiteral accepts nothing
  // else. The locale is handed over for each run, so one test can compare the output of several
  // locales.
  return RunProcess(QStringLiteral(FSR_SNAPSHOT_PATH), args, dir.path(), locale);
}

// The picture without its one-pixel outline, whose colour depends on how many
// frames came before (the pen colour the previous frame ended with).
QImage Inside(const QImage& image) {
  // A 600 x 600 picture becomes 598 x 598, and its pixel (0, 0) is the picture's (1, 1). Two
  // cropped pictures stay comparable with each other, but not with an uncropped one.
  return image.copy(1, 1, image.width() - 2, image.height() - 2);
}

// The comparison takes in the alpha byte, and qRgb() makes opaque colours, so a translucent pixel
// does not count. A null image has no rows and gives 0; a count of 0 therefore says something only
// together with the exit status that Take checks.
int CountColor(const QImage& image, QRgb color) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      n += image.pixel(x, y) == color;
  return n;
}

// Every test gets its own fixture and so its own empty directory, removed with it. Pictures taken
// within one test share that directory.
class SnapshotTest : public ::testing::Test {
 protected:
  // Returns a value, so it cannot use ASSERT_EQ, which leaves a function by a plain return. A
  // failed run is recorded with the program's message, and the test goes on with whatever image
  // could be loaded, possibly a null one.
  QImage Take(const QStringList& args, const char* file = "shot.png") {
    const SnapshotRun run = Snapshot(dir, QStringList{"--out", QString::fromUtf8(file)} + args);
    EXPECT_EQ(run.status, 0) << run.err;
    // The pixels are loaded into memory here, so a later Take under the same file name overwrites
    // the file but not an image already returned.
    return QImage(dir.filePath(file));
  }
  QTemporaryDir dir;
};

// Compares two ways to the same picture: a window in this process and the command in a process of
// its own. The outline takes part in the comparison, so both must have drawn the same number of
// frames.
TEST_F(SnapshotTest, StartUpPictureEqualsTheWindowsFirstFrame) {
  TForm1 form;
  form.show();
  // show() leaves events in the queue; they have to be handled before the frame is read.
  QApplication::processEvents();
  const Raster& frame = form.frame();
  // This QImage only wraps the raster's memory, so the form must outlive it and must not draw
  // again before the comparison. The line length is passed on because QImage would otherwise work
  // it out from the width.
  const QImage window(reinterpret_cast<const uchar*>(frame.data()), frame.width(), frame.height(),
                      static_cast<qsizetype>(frame.bytes_per_line()), QImage::Format_RGB32);
  const QImage shot = Take({});
  ASSERT_EQ(shot.size(), QSize(600, 600));
  // QImage's == finds images of different formats unequal whatever their pixels, and the loader
  // chooses the format of the shot, so it is converted first.
  EXPECT_EQ(shot.convertToFormat(QImage::Format_RGB32), window);
  // The current as a decimal comma is the same setting.
  EXPECT_EQ(Take({"--current", "1,1"}, "comma.png"), shot);
  // Trailing zeros do not put a value off the step: 1.100 is the same 1.1 A as the start value.
  EXPECT_EQ(Take({"--current", "1.100"}, "point.png"), shot);
}

TEST_F(SnapshotTest, SettingsShowInThePicture) {
  // These are the exact colours of the drawing. The counts below rely on PNG being lossless.
  const QRgb pink = qRgb(255, 170, 170), black = qRgb(0, 0, 0), red = qRgb(255, 0, 0);
  const QImage start = Inside(Take({}, "start.png"));
  EXPECT_GT(CountColor(start, pink), 0);
  EXPECT_EQ(CountColor(Take({"--current", "0"}, "zero.png"), pink), 0);
  // The start picture already has black pixels, so the axes must add to that number. The margins,
  // 100 here and 1000 for the coils' red, keep a few changed pixels from passing as a drawn axis
  // or coil.
  EXPECT_GT(CountColor(Inside(Take({"--axes"}, "axes.png")), black),
            CountColor(start, black) + 100);
  // With each of the three axes switched off, --axes must leave no trace: the picture has to equal
  // the start picture pixel for pixel inside the outline.
  EXPECT_EQ(Inside(Take({"--axes", "--no-x-axis", "--no-y-axis", "--no-z-axis"}, "none.png")),
            start);
  EXPECT_GT(CountColor(Inside(Take({"--coils"}, "coils.png")), red), CountColor(start, red) + 1000);
  // This asks only that something changes. Its other use is that Take expects status 0, so a
  // negative fraction and values at the end of their range, such as 180 degrees and 5 pixels, have
  // to be accepted.
  EXPECT_NE(Inside(Take({"--voltage", "100", "--angle", "-30.5", "--rot-x", "-90", "--rot-y", "180",
                         "--beam-width", "5", "--no-cube"},
                        "many.png")),
            start);
}

TEST_F(SnapshotTest, WindowAndPagesAndFormats) {
  const QImage window = Take({"--window"}, "window.png");
  EXPECT_EQ(window.size(), QSize(1018, 763));
  const QImage page = Take({"--page", "coils"}, "page.png");
  EXPECT_EQ(page.size(), QSize(1018, 763));
  // Both images show the whole window, so the same coordinates mean the same place in each.
  EXPECT_NE(page.pixel(308, 300), window.pixel(308, 300));  // the page covers the picture
  EXPECT_EQ(Take({}, "shot.jpg").size(), QSize(600, 600));
  // The file name's ending chooses the format, in capitals too. JPEG is lossy, so only the size is
  // checked; the BMP below keeps exact colours and can be checked by a pixel.
  EXPECT_EQ(Take({}, "shot.JPEG").size(), QSize(600, 600));
  const QImage bmp = Take({}, "shot.bmp");
  EXPECT_EQ(bmp.size(), QSize(600, 600));
  EXPECT_EQ(bmp.pixel(300, 300), qRgb(255, 170, 170));
}

// The path as a table, as a class would analyse it: with the exact stepping
// in the homogeneous field every point lies on the circle of radius
// m v / (e B) about the centre the force points to, to 1e-9, for more than
// ten turns. A German locale writes the same numbers with decimal commas,
// columns separated by ';'.
TEST_F(SnapshotTest, ThePathTableIsTheCircleOfRadiusMvOverEB) {
  // The expected circle is worked out here in double from the apparatus data alone, independently
  // of the stepping that produced the table.
  const Apparatus a = DesignedApparatus();
  const double e = static_cast<double>(a.charge), m = static_cast<double>(a.mass);
  const double B = static_cast<double>(FluxDensity(a, FSR_REAL(2.0)));
  // From e U = m v^2 / 2 with U = 250 V. The arguments set no voltage, so this must stay equal to
  // the start value, just as the 2.0 above must match --current.
  const double v = std::sqrt(2 * e * 250 / m);
  // The electron starts at x = gun_exit_x, y = 0, and the centre lies r further along x. The first
  // point is thus at distance |gun_exit_x - centre| = r, as every later one must be.
  const double r = m * v / (e * B), centre = static_cast<double>(a.gun_exit_x) + r;
  const QStringList args{"--integrator", "exact", "--field", "homogeneous", "--current", "2"};
  std::vector<std::string> tables;
  // The order matters: the code below takes tables[0] as the English table and tables[1] as the
  // German one.
  for (const auto& [locale, file] :
       {std::pair{"C.UTF-8", "path.csv"}, {"de_DE.UTF-8", "pfad.csv"}}) {
    const SnapshotRun run = Snapshot(
        dir, QStringList{"--out", "shot.png", "--path-csv", QString::fromUtf8(file)} + args,
        QString::fromUtf8(locale));
    ASSERT_EQ(run.status, 0) << run.err;
    QFile table(dir.filePath(QString::fromUtf8(file)));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    tables.push_back(table.readAll().toStdString());
  }
  std::string german = tables[1];
  // rfind with position 0 looks at the very start only, so this means "begins with". The file was
  // opened without QIODevice::Text, which keeps the carriage returns visible.
  ASSERT_EQ(german.rfind("t/s;x/m;y/m;z/m\r\n", 0), 0u);
  // Both replacements happen in one pass, because each character may change only once: "0,5;1"
  // becomes "0.5,1". Changing ';' first and ',' afterwards would turn the separators into points
  // as well.
  for (char& c : german)
    c = c == ',' ? '.' : c == ';' ? ',' : c;
  EXPECT_EQ(german, tables[0]);

  std::istringstream rows(tables[0]);
  std::string line;
  std::getline(rows, line);
  // getline removes the line feed but leaves the carriage return.
  EXPECT_EQ(line, "t/s,x/m,y/m,z/m\r");
  int points = 0;
  double worst = 0, last_t = 0;
  while (std::getline(rows, line)) {
    double t, x, y, z;
    char c1, c2, c3;
    std::istringstream row(line);
    ASSERT_TRUE(row >> t >> c1 >> x >> c2 >> y >> c3 >> z) << line;
    // The deviation is relative to the radius: a point at 1.000000002 r counts as 2e-9 and would
    // fail the limit below. Only the worst point is kept, so one stray point is enough.
    worst = std::max(worst, std::abs(std::hypot(x - centre, y) / r - 1));
    EXPECT_EQ(z, 0);
    last_t = t;
    ++points;
  }
  // Without a lower limit on the points, an empty table would pass, since worst would still be 0.
  EXPECT_GT(points, 6000);
  // One turn takes 2 pi m / (e B), whatever the speed, so the last time tells how many turns the
  // table covers.
  EXPECT_GT(last_t, 10 * 2 * std::numbers::pi * m / (e * B));
  EXPECT_LT(worst, 1e-9);
}

// A disk that fills up while the picture is written (a limit on the size of
// the files the command may write stands in for it): the old file stays
// whole, and the exit status and the message say that nothing was saved.
TEST(SnapshotOnAFullDisk, KeepsTheOldFileAndSaysSo) {
  QTemporaryDir dir;
  // The first run has no limit and makes the file that the second run must not damage.
  ASSERT_EQ(Snapshot(dir, {"--out", "keep.png"}).status, 0);
  QFile kept(dir.filePath(QStringLiteral("keep.png")));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  const QByteArray before = kept.readAll();
  kept.close();
  QProcess process;
  process.setWorkingDirectory(dir.path());
  // After -c and its script, sh takes the next argument as $0 and the rest as $@, so the program
  // path and its options need no quoting of their own. exec puts the program in the shell's place,
  // and the exit status read below is its own. The limit counts blocks, 512 bytes each by POSIX,
  // so 16 of them are 8 KB.
  process.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("ulimit -f 16 && exec \"$0\" \"$@\""),
                 QStringLiteral(FSR_SNAPSHOT_PATH), QStringLiteral("--window"),
                 QStringLiteral("--out"), QStringLiteral("keep.png")});
  ASSERT_TRUE(process.waitForFinished(30000));
  // Writing past the limit raises SIGXFSZ, which by default kills the process. A normal exit shows
  // that the program lived on to report the failed write.
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(process.exitCode(), 1);
  EXPECT_TRUE(process.readAllStandardError().contains("keep.png"));
  // QFile opens by name again, so this reads whatever file now bears the name, even if the old one
  // had been replaced.
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), before);
  // Hidden files are listed too, so a temporary file left behind would make the number 2.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// One refused command line. The name becomes part of the test's name, so it must be unique and
// hold only letters and digits; the message is a part of the expected error text. Status 2 stands
// for arguments that are refused, 1 for a file that cannot be read or written.
struct BadCase {
  const char* name;
  std::vector<const char*> args;
  int status;
  const char* message;
  friend void PrintTo(const BadCase& c, std::ostream* out) { *out << c.name; }
};

class BadInputTest : public ::testing::TestWithParam<BadCase> {};

// Each case runs in an empty directory of its own. Files such as reihe.csv do not exist there, so
// a case that names one and expects status 2 also shows that the options are checked before the
// file is opened.
TEST_P(BadInputTest, SaysWhatIsWrongInOneLine) {
  const BadCase& c = GetParam();
  QTemporaryDir dir;
  QStringList args;
  for (const char* a : c.args)
    args << QString::fromUtf8(a);
  const SnapshotRun run = Snapshot(dir, args);
  EXPECT_EQ(run.status, c.status);
  EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  EXPECT_EQ(run.err.rfind("fadenstrahlrohr-snapshot: ", 0), 0u) << run.err;
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());  // nothing written
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BadInputTest,
    ::testing::Values(
        BadCase{"UnknownFlag", {"--out", "a.png", "--colour"}, 2, "--colour: unknown option"},
        BadCase{"MissingValue", {"--out", "a.png", "--voltage"}, 2, "--voltage: missing value"},
        BadCase{"VoltageTooHigh",
                {"--out", "a.png", "--voltage", "401"},
                2,
                "'401' is out of range; allowed: 10 to 400 volts"},
        BadCase{"VoltageNotWhole",
                {"--out", "a.png", "--voltage", "250.5"},
                2,
                "'250.5' is off the slider's step"},
        BadCase{"CurrentMalformed",
                {"--out", "a.png", "--current", "1.1A"},
                2,
                "--current: '1.1A' is not a number"},
        BadCase{"CurrentOffStep", {"--out", "a.png", "--current", "0.0005"}, 2, "steps of 0.001"},
        BadCase{"CurrentTooLarge", {"--out", "a.png", "--current", "-5,001"}, 2, "out of range"},
        BadCase{"AngleOffStep", {"--out", "a.png", "--angle", "1.05"}, 2, "steps of 0.1"},
        BadCase{"RotationNotWhole",
                {"--out", "a.png", "--rot-x", "1.5"},
                2,
                "-180 to 180 whole degrees"},
        BadCase{"BeamWidthZero", {"--out", "a.png", "--beam-width", "0"}, 2, "1 to 5 pixels"},
        BadCase{"RepeatedFlag", {"--out", "a.png", "--axes", "--axes"}, 2, "--axes: given twice"},
        BadCase{"UnknownPage", {"--out", "a.png", "--page", "help"}, 2, "allowed: info or coils"},
        BadCase{"UnknownIntegrator",
                {"--out", "a.png", "--integrator", "rk4"},
                2,
                "--integrator: 'rk4' is not allowed; allowed: designed or exact"},
        BadCase{"HeadingOutOfRange",
                {"--out", "a.png", "--heading", "360"},
                2,
                "allowed: 0 to 359 whole degrees"},
        BadCase{"UnknownTube",
                {"--out", "a.png", "--tube", "r999"},
                2,
                // The presets follow, whatever they are.
                "--tube: \u201cr999\u201d is not a known tube; allowed: designed, "},
        BadCase{"OwnTubeOutOfRange",
                {"--out", "a.png", "--tube", "r150-n130-b160-g75.5"},
                2,
                "--tube: The gun must be 10 to 70 mm from the centre in this bulb."},
        BadCase{"AboveTheTubesRating",
                {"--out", "a.png", "--tube", "r150-n130", "--current", "-4"},
                2,
                "--current: the tube r150-n130 is rated for at most 3.5 A"},
        BadCase{"UnknownExtension", {"--out", "a.gif"}, 2, "no known extension"},
        BadCase{"NoOut", {"--voltage", "300"}, 2, "--out: missing"},
        BadCase{"EvaluateWithAPicture",
                {"--evaluate", "reihe.csv", "--out", "a.png"},
                2,
                "--out does not apply with --evaluate, which writes no picture"},
        BadCase{"EvaluateWithASlider",
                {"--evaluate", "reihe.csv", "--voltage", "300"},
                2,
                "--voltage does not apply with --evaluate, which writes no picture"},
        BadCase{"EvaluateAnEndlessFile",
                {"--evaluate", "/dev/zero"},
                1,
                "/dev/zero is too large for a series (at most 1 MB)"},
        BadCase{"EvaluateAMissingFile",
                {"--evaluate", "reihe.csv"},
                1,
                "reihe.csv cannot be read: No such file or directory"},
        BadCase{"WorksheetWithAPicture",
                {"--worksheet", "blatt.pdf", "--out", "a.png"},
                2,
                "--out does not apply with --worksheet"},
        BadCase{"WorksheetWithAView",
                {"--worksheet", "blatt.pdf", "--rot-x", "30"},
                2,
                "--rot-x does not apply with --worksheet"},
        BadCase{"WorksheetNotAPdf", {"--worksheet", "blatt.png"}, 2, "does not end in .pdf"},
        BadCase{"TooManyVariants",
                {"--worksheet", "blatt.pdf", "--variants", "41"},
                2,
                "--variants: '41' is out of range; allowed: 1 to 40"},
        BadCase{"UnknownTask",
                {"--worksheet", "blatt.pdf", "--task", "quiz"},
                2,
                "--task: \u201cquiz\u201d is not allowed; allowed: circle, series, helix or "
                "earth-field"},
        BadCase{"SeedWithoutWorksheet",
                {"--out", "a.png", "--seed", "3"},
                2,
                "--seed applies only with --worksheet"},
        BadCase{
            "MissingDirectory",
            {"--out", "no/such/dir/a.png"},
            1,
            "The file \u201cno/such/dir/a.png\u201d was not saved. The folder does not exist."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Snapshot, WritingOntoADirectoryFailsAndLeavesItAlone) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("taken.png"));
  const SnapshotRun run = Snapshot(dir, {"--out", "taken.png"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("\u201ctaken.png\u201d was not saved. There is a folder of that name."),
            std::string::npos)
      << run.err;
  EXPECT_TRUE(QFileInfo(dir.filePath("taken.png")).isDir());
}

// "-" is standard output, where a pipe takes the picture; a table that
// cannot be written after the picture says that the picture is there.
TEST(Snapshot, WritesToStandardOutputAndSaysWhatWasWritten) {
  QTemporaryDir dir;
  const SnapshotRun piped = Snapshot(dir, {"--out", "-"});
  EXPECT_EQ(piped.status, 0) << piped.err;
  // The eight bytes are the PNG signature. It contains no zero byte, so comparing with a C string
  // covers all of it.
  EXPECT_EQ(piped.out.substr(0, 8), "\x89PNG\r\n\x1a\n");
  const SnapshotRun half = Snapshot(dir, {"--out", "kreis.png", "--path-csv", "fehlt/bahn.csv"});
  EXPECT_EQ(half.status, 1);
  EXPECT_NE(half.err.find("\u201cfehlt/bahn.csv\u201d was not saved. The folder does not exist. "
                          "The picture \u201ckreis.png\u201d has been written."),
            std::string::npos)
      << half.err;
  EXPECT_TRUE(QFileInfo::exists(dir.filePath("kreis.png")));
}

// A series saved by the log is evaluated as the log evaluates it, in the
// user's language and number format, with the uncertainties of the file or
// of the options; a file that is not such a series is refused by its line.
TEST(Snapshot, EvaluatesASavedSeriesAsTheLogDoes) {
  // The log is filled through the same model the window uses. The current stays fixed, so the
  // square of the diameter should grow with the voltage: 14.1^2 / 250, 12.6^2 / 200 and 15.4^2 /
  // 300 are all about 0.79, and the three rows agree on e/m.
  app::Form1Model model(",");
  model.WindowActivated();
  for (const auto& [volts, diameter] : {std::pair{250, "14,1"}, {200, "12,6"}, {300, "15,4"}}) {
    model.MoveScrollBar(app::Id::VoltageSlider, volts);
    model.TakeMeasurement();
    // The new measurement is the last row, so its index is the size less one, read after it was
    // taken.
    model.SetDiameter(model.log().rows().size() - 1, diameter);
  }
  QTemporaryDir dir;
  QFile file(dir.filePath("reihe.csv"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      app::TableCsv(model.log().rows(), model.world().apparatus, model.log().uncertainty(), ",")
          .c_str());
  file.close();
  const SnapshotRun german =
      Snapshot(dir, {"--evaluate", "reihe.csv", "--method", "worst-case", "--dd", "0,2"},
               QStringLiteral("de_DE.UTF-8"));
  EXPECT_EQ(german.status, 0) << german.err;
  // The same set-up as the options give: the worst-case method and 0.2 cm for the diameter, with
  // the other reading uncertainties left at their defaults.
  app::UncertaintySetup worst{app::UncertaintyMethod::kWorstCase, {}};
  worst.reading.diameter_cm = 0.2;
  std::string expected;
  for (const std::string& line :
       app::EvaluationLines(model.log().rows(), model.world().apparatus, worst, ","))
    expected += line + "\n";
  EXPECT_EQ(german.out, expected);
  // The file has decimal commas and the locale decimal points, so the numbers must be read in the
  // file's format, not the locale's.
  const SnapshotRun english = Snapshot(dir, {"--evaluate", "reihe.csv"});
  EXPECT_EQ(english.status, 0) << english.err;
  EXPECT_EQ(english.out.rfind("Mean of 3 rows (1\u20133): e/m = (1.", 0), 0u) << english.out;

  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  // The replacement is as long as the original, and reading has moved the position to the end.
  // After seek(0) the new bytes therefore cover the old ones exactly, with nothing appended and no
  // old tail left.
  const QByteArray bytes = file.readAll().replace("14,1", "14,x");
  file.seek(0);
  file.write(bytes);
  file.close();
  // A row that is no measurement is named and left out; the others are
  // evaluated, and the reader is told how many.
  const SnapshotRun bad = Snapshot(dir, {"--evaluate", "reihe.csv"});
  EXPECT_EQ(bad.status, 0) << bad.err;
  EXPECT_EQ(bad.err,
            "fadenstrahlrohr-snapshot: reihe.csv: Line 7: \u201c14,x\u201d in the column "
            "\u201cd (cm)\u201d is not a number.\nfadenstrahlrohr-snapshot: reihe.csv: 2 of 3 "
            "rows evaluated; left out because they cannot be a measurement: 1.\n");
  // The two rows that remain are numbered 1 and 2 in the result.
  EXPECT_EQ(bad.out.rfind("Mean of 2 rows (1, 2): e/m = (1.", 0), 0u) << bad.out;

  // From standard input ("-"), as a pipe hands it over; a closed standard
  // output is said in a sentence, and the command fails.
  const auto shell = [&dir](const QString& line) {
    return RunProcess(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), line}, dir.path(),
                      QStringLiteral("C.UTF-8"));
  };
  const QString program = QStringLiteral(FSR_SNAPSHOT_PATH);
  const ProcessRun piped = shell(program + " --evaluate - < reihe.csv");
  EXPECT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(piped.out, bad.out);
  // ">&-" closes descriptor 1 before the program starts, so its first write there fails.
  const ProcessRun closed = shell(program + " --evaluate reihe.csv >&-");
  const std::string said =
      "fadenstrahlrohr-snapshot: The output is incomplete. Standard output is closed.\n";
  EXPECT_EQ(closed.status, 1);
  // The remarks on the left-out row come first and are unchanged; the sentence on the closed
  // output follows them.
  EXPECT_EQ(closed.err, bad.err + said);
  const ProcessRun picture = shell(program + " --out - >&-");
  EXPECT_EQ(picture.status, 1);
  EXPECT_EQ(picture.err, said);
}

// The printed pages are set in Liberation Sans: where it is missing (fonts
// without it, or none at all), the worksheet and the notes commands refuse
// and name the package, and write no file, instead of another font's
// layout or bars in place of the text.
TEST(Snapshot, PagesWithoutTheirFontAreRefused) {
  QTemporaryDir dir;
  QDir(dir.path()).mkdir("serif");
  QDir(dir.path()).mkdir("none");
  // "serif" offers a font, but the wrong one, while "none" stays empty. The test needs Liberation
  // Serif installed at this path.
  ASSERT_TRUE(QFile::copy("/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf",
                          dir.filePath("serif/LiberationSerif-Regular.ttf")));
  for (const char* fonts : {"serif", "none"}) {
    QFile config(dir.filePath(QString::fromLatin1(fonts) + ".conf"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    // FONTCONFIG_FILE takes the place of the system's configuration, so the program sees only the
    // fonts in this one directory. The cache goes into the temporary directory too, away from the
    // user's own.
    config.write(
        QStringLiteral("<?xml version=\"1.0\"?><fontconfig><dir>%1</dir><cachedir>%2</cachedir>"
                       "</fontconfig>\n")
            .arg(dir.filePath(QString::fromLatin1(fonts)), dir.filePath("cache"))
            .toUtf8());
    config.close();
    for (const char* option : {"--worksheet", "--teacher-notes"}) {
      QProcess process;
      // Starts from the full environment, so that only the fonts and the language differ from a
      // usual run. LC_ALL outranks the other locale variables and fixes the English message
      // expected below.
      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
      environment.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());
      environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
      process.setProcessEnvironment(environment);
      process.setWorkingDirectory(dir.path());
      process.start(QStringLiteral(FSR_SNAPSHOT_PATH), {QString::fromLatin1(option), "blatt.pdf"});
      ASSERT_TRUE(process.waitForFinished(60000));
      EXPECT_EQ(process.exitCode(), 1) << fonts << " " << option;
      // The whole error output is compared, so any further warning would fail the test as well.
      EXPECT_EQ(process.readAllStandardError().toStdString(),
                "fadenstrahlrohr-snapshot: The font Liberation Sans is missing (package "
                "fonts-liberation); without it no worksheets or notes are made.\n")
          << fonts << " " << option;
      EXPECT_FALSE(QFileInfo::exists(dir.filePath("blatt.pdf"))) << fonts << " " << option;
    }
  }
}

TEST(Snapshot, HelpListsTheUnits) {
  QTemporaryDir dir;
  const SnapshotRun run = Snapshot(dir, {"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("usage: fadenstrahlrohr-snapshot --out FILE"), std::string::npos);
  EXPECT_NE(run.out.find("-5 to 5 amperes in steps of 0.001"), std::string::npos);
  // The velocity drawn to scale is the way of as many ns as the picture takes.
  EXPECT_NE(run.out.find("way in " + std::to_string(static_cast<int>(kArrowScaleNs)) + " ns"),
            std::string::npos);
}

// Help and messages in German in a German locale, in English in every other.
TEST(Snapshot, SpeaksGermanInAGermanLocaleOnly) {
  QTemporaryDir dir;
  const struct {
    const char* locale;
    const char* help;
    const char* error;
  } cases[] = {
      {"de_DE.UTF-8", "Aufruf: fadenstrahlrohr-snapshot --out DATEI",
       "--voltage: „401“ liegt außerhalb des Bereichs; erlaubt: 10 bis 400 Volt in ganzen Volt"},
      {"de_AT", "-5 bis 5 Ampere in Schritten von 0,001", "--voltage: „401“"},
      {"en_GB.UTF-8", "usage: fadenstrahlrohr-snapshot --out FILE",
       "--voltage: '401' is out of range; allowed: 10 to 400 volts in whole volts"},
      {"fr_FR.UTF-8", "-5 to 5 amperes in steps of 0.001", "'401' is out of range"},
      {"C", "  --angle DEG        gun angle", "is out of range"},
  };
  // Each locale runs twice, once for the help on standard output and once for a refused voltage on
  // standard error. de_AT shows that the language decides, not the country, and that the name
  // needs no ".UTF-8"; French and "C" fall back to English.
  for (const auto& c : cases) {
    const QString locale = QString::fromUtf8(c.locale);
    EXPECT_NE(Snapshot(dir, {"--help"}, locale).out.find(c.help), std::string::npos) << c.locale;
    const std::string error = Snapshot(dir, {"--out", "a.png", "--voltage", "401"}, locale).err;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  // A file that cannot be written, in German throughout.
  const std::string failed =
      Snapshot(dir, {"--out", "no/such/dir/a.png"}, QStringLiteral("de_DE.UTF-8")).err;
  EXPECT_NE(failed.find(
                "Die Datei „no/such/dir/a.png“ wurde nicht gespeichert. Den Ordner gibt es nicht."),
            std::string::npos)
      << failed;
}

}  // namespace
}  // namespace fsr
