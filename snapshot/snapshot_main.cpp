// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// fadenstrahlrohr-snapshot: the picture of the tube, or the whole window, for
// given settings, written to a file. It starts from the program's start-up
// state and applies each setting through the window's own handlers: on the
// model alone for the picture, on the Qt window for --window and --page.
#include <fcntl.h>
#include <unistd.h>
#include <QApplication>
#include <QBuffer>
#include <QHashFunctions>
#include <QImage>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/apply_settings.h"
#include "app/command_line.h"
#include "app/file_writer.h"
#include "app/form1_model.h"
#include "app/log_file.h"
#include "app/path_table.h"
#include "app/teacher_notes.h"
#include "app/worksheet.h"
#include "snapshot/worksheet_pdf.h"
#include "ui/form1.h"
#include "ui/texts.h"
#include "ui/widgets.h"

namespace {

// A command keeps its error output for its own one-line messages: Qt's
// notes and warnings (a missing runtime directory, say) are dropped.
void QuietQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "fadenstrahlrohr-snapshot: %s\n", message.toLocal8Bit().constData());
  }
}

// The locale that messages follow, as the C library chooses it.
std::string MessagesLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return "C";
}

int Fail(int status, const std::string& message) {
  std::fprintf(stderr, "fadenstrahlrohr-snapshot: %s\n", message.c_str());
  return status;
}

std::string CannotWrite(const fsr::app::Catalogue& texts, const std::string& file,
                        const std::string& why) {
  return fsr::app::Fill(
      texts.Translate("Snapshot", FSR_TR_NOOP("Snapshot", "%1 lässt sich nicht schreiben: %2")),
      {file, why});
}

// The frame of the tube: the model brought up as the window would be
// (created, then activated), with the options applied.
QImage Picture(const fsr::app::SnapshotOptions& options) {
  fsr::app::Form1Model model(QLocale().decimalPoint().toStdString());
  model.WindowActivated();
  fsr::app::ApplySettings(model, options.settings);
  const fsr::Raster& frame = model.frame();
  return QImage(reinterpret_cast<const uchar*>(frame.data()), frame.width(), frame.height(),
                static_cast<qsizetype>(frame.bytes_per_line()), QImage::Format_RGB32)
      .copy();
}

// The path of the settings as a table, with the decimal sign of the user's
// locale (and so ';' between the columns in a German one).
std::string PathTable(const fsr::app::SnapshotOptions& options) {
  fsr::app::Form1Model model(QLocale().decimalPoint().toStdString());
  model.WindowActivated();
  fsr::app::ApplySettings(model, options.settings);
  return fsr::app::PathCsv(model.experiment().Path(), model.decimal_separator());
}

// A saved series evaluated as the log does, in the messages' language and
// the user's number format; the method and the reading uncertainties from
// the file, those given as options over them. The evaluation on standard
// output, or why the file cannot be read.
int Evaluate(const fsr::app::SnapshotOptions& options, const fsr::app::Catalogue& texts) {
  // "-" is standard input, where a pipe hands the series over.
  const bool piped = options.evaluate == "-";
  const std::string name =
      piped ? texts.Translate("Snapshot", FSR_TR_NOOP("Snapshot", "Die Standardeingabe"))
            : fsr::app::Quotable(options.evaluate, 120);
  std::ifstream named;
  if (!piped) named.open(options.evaluate, std::ios::binary);
  std::istream& in = piped ? std::cin : named;
  // At most one byte more than a series' file may hold: a larger file (or an
  // endless one, a device) is refused without being read on.
  std::string text(fsr::app::kLargestLogFile + 1, '\0');
  if (in) in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (!in && !in.eof()) {
    const std::string why = std::strerror(errno);
    return Fail(
        1, fsr::app::Fill(texts.Translate("Snapshot",
                                          FSR_TR_NOOP("Snapshot", "%1 lässt sich nicht lesen: %2")),
                          {name, why}));
  }
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > fsr::app::kLargestLogFile) {
    return Fail(1, fsr::app::Fill(
                       texts.Translate("Snapshot", FSR_TR_NOOP("Snapshot",
                                                               "%1 ist zu groß für eine Messreihe "
                                                               "(höchstens %2 MB)")),
                       {name, std::to_string(fsr::app::kLargestLogFile >> 20)}));
  }
  const fsr::app::LogFile file = fsr::app::ReadLogFile(text, texts);
  if (!file.error.empty()) return Fail(1, name + ": " + file.error);
  // A row that is no measurement costs that row, not the series: it is
  // named, and the evaluation says how many rows it used.
  for (const std::string& skipped : file.skipped)
    Fail(0, name + ": " + skipped);
  if (!file.skipped.empty()) Fail(0, name + ": " + fsr::app::SkippedRowsText(file, texts));
  fsr::app::Setup setup;
  setup.uncertainty = file.uncertainty;
  for (std::size_t i = 0; i < fsr::app::Settings().size(); ++i) {
    const fsr::app::Setting& s = fsr::app::Settings()[i];
    if (options.settings.values[i] && s.put) s.put(setup, *options.settings.values[i]);
  }
  const std::string separator = QLocale().decimalPoint().toStdString();
  for (const std::string& line : fsr::app::EvaluationLines(file.rows, fsr::DesignedApparatus(),
                                                           setup.uncertainty, separator, texts))
    std::printf("%s\n", line.c_str());
  if (std::fflush(stdout) != 0 || std::ferror(stdout))
    return Fail(1, fsr::app::StandardOutputFailure(errno, texts));
  return 0;
}

// The printed pages are set in one font, whose metrics their layout is made
// for: without it they would come out in another (or, with no font at all,
// as bars), so none is made. The message, or none where it is there.
std::optional<std::string> MissingPageFont(const fsr::app::Catalogue& texts) {
  if (!fsr::ui::FontStandIn(QString::fromLatin1(fsr::ui::kPageFont))) return std::nullopt;
  return texts.Translate("Snapshot", FSR_TR_NOOP("Snapshot",
                                                 "Die Schrift Liberation Sans fehlt (Paket "
                                                 "fonts-liberation); ohne sie werden keine "
                                                 "Arbeitsblätter und Hinweise gesetzt."));
}

// The catalogue of the language --lang asks for, that of the messages
// otherwise; `english` keeps the English texts while it is in use.
fsr::ui::QtCatalogue SheetsLanguage(const fsr::app::SnapshotOptions& options,
                                    const fsr::app::Catalogue& messages,
                                    std::unique_ptr<QTranslator>& english) {
  const std::optional<std::string> lang = options.settings.Word("lang");
  const bool german = lang ? *lang == "de" : messages.language() == fsr::app::Language::German;
  if (!german) english.reset(fsr::ui::LoadEnglishTexts(nullptr));
  return english ? fsr::ui::QtCatalogue(*english)
                 : fsr::ui::QtCatalogue(fsr::app::Language::German);
}

int SavePdf(const std::string& file, const QByteArray& pdf, const fsr::app::Catalogue& messages) {
  if (const auto failure = fsr::app::SaveFile(
          file, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())),
          messages)) {
    return Fail(1, *failure);
  }
  return 0;
}

// Worksheets for a class as a PDF, written by the program's one file writer.
int WriteWorksheets(const fsr::app::SnapshotOptions& options, const fsr::app::Catalogue& messages) {
  if (const auto missing = MissingPageFont(messages)) return Fail(1, *missing);
  std::unique_ptr<QTranslator> english;
  const fsr::ui::QtCatalogue texts = SheetsLanguage(options, messages, english);
  fsr::app::WorksheetRequest request;
  request.task = fsr::app::TaskOfWord(options.settings.Word("task").value_or("circle"))
                     .value_or(fsr::app::WorksheetTask::kCircle);
  request.variants = options.settings.Number("variants").value_or(1);
  request.seed = static_cast<std::uint32_t>(options.settings.Number("seed").value_or(1));
  request.settings = options.settings;
  return SavePdf(options.worksheet,
                 fsr::snapshot::WorksheetPdf(fsr::app::MakeWorksheets(request, texts)), messages);
}

// The teacher's notes as a PDF.
int WriteTeacherNotes(const fsr::app::SnapshotOptions& options,
                      const fsr::app::Catalogue& messages) {
  if (const auto missing = MissingPageFont(messages)) return Fail(1, *missing);
  std::unique_ptr<QTranslator> english;
  const fsr::ui::QtCatalogue texts = SheetsLanguage(options, messages, english);
  return SavePdf(options.teacher_notes, fsr::snapshot::WorksheetPdf(fsr::app::TeacherNotes(texts)),
                 messages);
}

QImage Window(const fsr::app::SnapshotOptions& options) {
  fsr::TForm1 form;
  form.show();
  QApplication::processEvents();
  form.Act([&](fsr::app::Form1Model& model) { fsr::app::ApplySettings(model, options.settings); });
  QApplication::processEvents();
  return form.grab().toImage();
}

}  // namespace

// A standard stream the caller closed (`>&-`) would be taken by the next file
// the program opens, and what is meant for the stream would go there: the
// stream is held by a file that takes nothing, so that writing to it fails,
// and says so.
void HoldClosedStreams() {
  for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int held = ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
    if (held >= 0 && held != fd) {
      ::dup2(held, fd);
      ::close(held);
    }
  }
}

int main(int argc, char** argv) {
  HoldClosedStreams();
  // Over a file-size limit (ulimit -f) a write fails and is reported like a
  // full disk, instead of the signal ending the command in the middle.
  std::signal(SIGXFSZ, SIG_IGN);
  // Qt's hash tables in the same order in every run: the PDF writer lists
  // the fonts of worksheets in the order of one, and the same sheets are to
  // give the same bytes.
  QHashSeed::setDeterministicGlobalSeed();
  // No display needed, unless the user chose a platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietQt);
  int qt_argc = 1;  // our options are not Qt's
  QApplication app(qt_argc, argv);
  // Help and messages in German in a German locale, in English otherwise.
  // The window in the pictures stays the designed German one: the English
  // texts are asked directly, never installed. Qt's own texts (a file
  // error) follow the messages' language.
  const bool german = fsr::app::CommandLanguage(MessagesLocale()) == fsr::app::Language::German;
  if (german) fsr::ui::InstallTexts(app, fsr::app::Language::German);
  const std::unique_ptr<QTranslator> english(german ? nullptr : fsr::ui::LoadEnglishTexts(nullptr));
  const fsr::ui::QtCatalogue texts =
      english ? fsr::ui::QtCatalogue(*english) : fsr::ui::QtCatalogue(fsr::app::Language::German);

  const fsr::app::ParsedSnapshot parsed =
      fsr::app::ParseSnapshotArguments(std::vector<std::string>(argv + 1, argv + argc), texts);
  if (!parsed.options) return Fail(2, parsed.error);
  const fsr::app::SnapshotOptions& options = *parsed.options;
  if (options.help) {
    std::fputs(fsr::app::SnapshotUsage(texts).c_str(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
      return Fail(1, fsr::app::StandardOutputFailure(errno, texts));
    return 0;
  }

  if (!options.evaluate.empty()) return Evaluate(options, texts);
  if (!options.worksheet.empty()) return WriteWorksheets(options, texts);
  if (!options.teacher_notes.empty()) return WriteTeacherNotes(options, texts);

  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  const QImage picture =
      options.window || options.settings.Of("page") ? Window(options) : Picture(options);

  // Encoded in memory, then written by the program's one file writer:
  // complete or not at all, an existing file kept until then.
  QByteArray encoded;
  QBuffer buffer(&encoded);
  buffer.open(QIODevice::WriteOnly);
  const int quality = options.format == "jpg" ? 95 : -1;
  if (!picture.save(&buffer, options.format.c_str(), quality)) {
    return Fail(1, CannotWrite(texts, options.out,
                               texts.Translate("Snapshot",
                                               FSR_TR_NOOP("Snapshot", "Kodieren misslungen"))));
  }
  if (const auto failure = fsr::app::SaveFile(
          options.out,
          std::string_view(encoded.constData(), static_cast<std::size_t>(encoded.size())), texts)) {
    return Fail(1, *failure);
  }
  if (!options.path_csv.empty()) {
    if (const auto failure = fsr::app::SaveFile(options.path_csv, PathTable(options), texts)) {
      // The picture is there already: say so, so that nobody looks for it
      // in vain or thinks it old.
      return Fail(
          1, *failure + " " +
                 fsr::app::Fill(
                     texts.Translate("Snapshot",
                                     FSR_TR_NOOP("Snapshot", "Das Bild „%1“ ist geschrieben.")),
                     {fsr::app::Quotable(options.out, 120)}));
    }
  }
  return 0;
}
