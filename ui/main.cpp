// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program body: the application, the one window, the message loop.
#include <QApplication>
#include <QStyleFactory>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/catalogue.h"
#include "ui/form1.h"
#include "ui/runtime_folder.h"
#include "ui/texts.h"
#include "ui/widgets.h"

int main(int argc, char** argv) {
  fsr::ui::EnsureRuntimeFolder();
  // Over a file-size limit (ulimit -f) a save fails and says so; the signal
  // would end the program and lose the measurements.
  std::signal(SIGXFSZ, SIG_IGN);
  QApplication app(argc, argv);
  // English where the user's first language is English, German otherwise.
  const fsr::app::Language language = fsr::ui::SystemLanguage();
  fsr::ui::InstallTexts(app, language);
  const fsr::ui::QtCatalogue texts(language);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // The layout is made for the metrics of Liberation Sans; say so where a
  // stand-in would cut captions.
  if (const std::optional<QString> stand_in = fsr::ui::DesignFontStandIn()) {
    const std::string message =
        stand_in->isEmpty()
            ? texts.Translate("main", FSR_TR_NOOP("main",
                                                  "Die Schrift Liberation Sans fehlt (Paket "
                                                  "fonts-liberation), und keine andere ist da: "
                                                  "Beschriftungen fehlen."))
            : fsr::app::Fill(
                  texts.Translate("main", FSR_TR_NOOP("main",
                                                      "Die Schrift Liberation Sans fehlt (Paket "
                                                      "fonts-liberation); an ihrer Stelle steht "
                                                      "%1, Beschriftungen können abgeschnitten "
                                                      "sein.")),
                  {stand_in->toStdString()});
    std::fprintf(stderr, "fadenstrahlrohr: %s\n", message.c_str());
  }
  fsr::TForm1 Form1(nullptr, texts);
  // The high-contrast view where the desktop asks for it; Ctrl+K switches.
  if (fsr::ui::SystemWantsHighContrast())
    Form1.Act([](fsr::app::Form1Model& m) { m.SetHighContrast(true); });
  // Less motion where the desktop asks for it: the electron is stepped.
  if (fsr::ui::SystemWantsReducedMotion())
    Form1.Act([](fsr::app::Form1Model& m) { m.electron().SetReducedMotion(true); });
  // Unsaved rows are kept in the user's state folder at every change; those
  // of a window that crashed or was killed are offered once this one shows.
  Form1.KeepRowsIn(fsr::app::KeptRowsFolder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")));
  Form1.showMaximized();
  QTimer::singleShot(0, &Form1, [&Form1] { Form1.OfferKeptRows(); });
  return app.exec();
}
