// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/texts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "ui/german.h"

// The translations are linked into the ui library; this keeps the linker
// from dropping them.
static void InitTranslations() {
  Q_INIT_RESOURCE(translations);
}

namespace fsr::ui {

std::string QtCatalogue::Translate(std::string_view context, std::string_view source) const {
  if (language_ == app::Language::German) return std::string(source);
  const std::string c(context), s(source);
  if (!own_) return QCoreApplication::translate(c.c_str(), s.c_str()).toStdString();
  const QString translated = own_->translate(c.c_str(), s.c_str());
  return translated.isEmpty() ? s : translated.toStdString();
}

app::Language SystemLanguage() {
  const QStringList languages = QLocale::system().uiLanguages();
  return app::LanguageFor(languages.isEmpty() ? std::string() : languages.first().toStdString());
}

QTranslator* LoadEnglishTexts(QObject* parent) {
  InitTranslations();
  auto* translator = new QTranslator(parent);
  if (!translator->load(QStringLiteral(":/i18n/fadenstrahlrohr_en.qm"))) {
    delete translator;
    return nullptr;
  }
  return translator;
}

bool InstallTexts(QCoreApplication& app, app::Language language) {
  if (language == app::Language::German) return InstallGermanQtTexts(app);
  QTranslator* translator = LoadEnglishTexts(&app);  // lives as long as the application
  return translator && QCoreApplication::installTranslator(translator);
}

}  // namespace fsr::ui
