#include "app/catalogue.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace fsr::app {

bool IsLanguage(std::string_view tag, std::string_view language) {
  const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
  if (tag.size() < language.size() ||
      !std::equal(language.begin(), language.end(), tag.begin(),
                  [&](char a, char b) { return lower(a) == lower(b); })) {
    return false;
  }
  if (tag.size() == language.size()) return true;
  const char next = tag[language.size()];
  return next == '-' || next == '_' || next == '.' || next == '@';
}

Language LanguageFor(std::string_view first_language) {
  return IsLanguage(first_language, "en") ? Language::English : Language::German;
}

const Catalogue& German() {
  static const GermanTexts texts;
  return texts;
}

void TableCatalogue::Add(std::string context, std::string source, std::string translation) {
  texts_.insert_or_assign({std::move(context), std::move(source)}, std::move(translation));
}

std::string TableCatalogue::Translate(std::string_view context, std::string_view source) const {
  const auto found = texts_.find(std::pair{std::string(context), std::string(source)});
  if (found == texts_.end() || found->second.empty()) return std::string(source);
  return found->second;
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
  const std::vector<std::string_view> values(args);
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size()) {
      const char next = pattern[i + 1];
      if (next == '%') {
        out += '%';
        ++i;
        continue;
      }
      if (next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < values.size()) {
        out += values[static_cast<std::size_t>(next - '1')];
        ++i;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

}  // namespace fsr::app
