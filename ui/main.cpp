// The program body: the application, the one window, the message loop.
#include <QApplication>
#include <QStyleFactory>

#include "ui/form1.h"
#include "ui/texts.h"
#include "ui/widgets.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // English where the user's first language is English, German otherwise.
  const fsr::app::Language language = fsr::ui::SystemLanguage();
  fsr::ui::InstallTexts(app, language);
  const fsr::ui::QtCatalogue texts(language);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  fsr::TForm1 Form1(nullptr, texts);
  // The high-contrast view where the desktop asks for it; Ctrl+K switches.
  if (fsr::ui::SystemWantsHighContrast())
    Form1.Act([](fsr::app::Form1Model& m) { m.SetHighContrast(true); });
  Form1.showMaximized();
  return app.exec();
}
