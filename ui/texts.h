// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "app/catalogue.h"

class QCoreApplication;
class QObject;
class QTranslator;

namespace fsr::ui {

// The program's texts through Qt's translation system: the German sources,
// or what the installed translation makes of them.
class QtCatalogue final : public app::Catalogue {
 public:
  explicit QtCatalogue(app::Language language) : language_(language) {}
  // English from `english` alone, which need not be installed: the snapshot
  // command speaks the user's language beside the designed German window.
  explicit QtCatalogue(const QTranslator& english)
      : language_(app::Language::English), own_(&english) {}
  app::Language language() const override { return language_; }
  std::string Translate(std::string_view context, std::string_view source) const override;

 private:
  app::Language language_;
  const QTranslator* own_ = nullptr;
};

// The language of the user's first UI language (English or German).
app::Language SystemLanguage();

// The program's English texts, loaded (null if they could not be).
QTranslator* LoadEnglishTexts(QObject* parent);

// Installs the program's texts in `language` on `app`: in English the
// program's English translation (Qt's own texts are English already), in
// German Qt's German translation. Returns false when a translation could
// not be loaded.
bool InstallTexts(QCoreApplication& app, app::Language language);

}  // namespace fsr::ui
