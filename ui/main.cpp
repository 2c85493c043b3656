// The program body: the application, the one window, the message loop.
#include <QApplication>
#include <QStyleFactory>

#include "ui/form1.h"
#include "ui/german.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  fsr::ui::InstallGermanQtTexts(app);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  fsr::TForm1 Form1;
  Form1.showMaximized();
  return app.exec();
}
