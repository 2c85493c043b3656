#include "ui/german.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace fsr::ui {

bool InstallGermanQtTexts(QCoreApplication& app) {
  auto* translator = new QTranslator(&app);  // lives as long as the application
  if (!translator->load(QStringLiteral("qtbase_de"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace fsr::ui
