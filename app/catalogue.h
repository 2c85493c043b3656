// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Marks a German text for the translators' catalogue where it is written
// down (a table, a constant); it is translated where it is shown. The
// translation tools look for this name.
#define FSR_TR_NOOP(context, text) text

namespace fsr::app {

// The languages the program speaks. German is the language it was written
// in; a German classroom machine never sees anything else.
enum class Language { German, English };

// Whether a language tag or locale ("en-GB", "de_AT.UTF-8", "de_CH@euro")
// names `language` ("en", "de"), in any case.
bool IsLanguage(std::string_view tag, std::string_view language);

// English when the user's first language is English ("en", "en-GB",
// "en_US.UTF-8"), German otherwise.
Language LanguageFor(std::string_view first_language);

// The texts the program shows, by context and German source text.
class Catalogue {
 public:
  virtual ~Catalogue() = default;
  virtual Language language() const = 0;
  // The text in the catalogue's language; the source where it has none.
  virtual std::string Translate(std::string_view context, std::string_view source) const = 0;
};

// The German texts as they are written in the program.
class GermanTexts final : public Catalogue {
 public:
  Language language() const override { return Language::German; }
  std::string Translate(std::string_view, std::string_view source) const override {
    return std::string(source);
  }
};
const Catalogue& German();

// A catalogue filled with pairs of source and translation (the browser
// edition's, from the same translation file as the window's).
class TableCatalogue final : public Catalogue {
 public:
  explicit TableCatalogue(Language language) : language_(language) {}
  void Add(std::string context, std::string source, std::string translation);
  Language language() const override { return language_; }
  std::string Translate(std::string_view context, std::string_view source) const override;
  std::size_t size() const { return texts_.size(); }

 private:
  Language language_;
  std::map<std::pair<std::string, std::string>, std::string, std::less<>> texts_;
};

// `pattern` with %1 ... %9 replaced by the arguments in order (a translated
// sentence may put them elsewhere); "%%" is a percent sign.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args);
std::string Fill(std::string_view pattern, const std::vector<std::string>& args);
std::string Fill(std::string_view pattern, std::span<const std::string_view> args);

// "a, b und c": the items with commas, the last joined by `last` ("%1 und
// %2", translated).
std::string Listed(const std::vector<std::string>& items, std::string_view last);

// Text from outside (a typed entry, a link's parameter) as a message may
// quote it: at most `longest` characters of it, then "…"; control
// characters, invisible ones that change the text around them (direction
// overrides, zero-width characters) and bytes that are not UTF-8 shown as
// "?", so that a quotation can neither run over a window, nor steer a
// terminal, nor turn the rest of its line round.
std::string Quotable(std::string_view text, std::size_t longest = 40);

// The decimal separator of the catalogue's language: "," in German.
std::string_view DecimalSign(const Catalogue& texts);

}  // namespace fsr::app
