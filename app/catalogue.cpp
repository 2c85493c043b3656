// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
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
  return Fill(pattern, std::span<const std::string_view>(args.begin(), args.size()));
}

std::string Fill(std::string_view pattern, const std::vector<std::string>& args) {
  const std::vector<std::string_view> values(args.begin(), args.end());
  return Fill(pattern, std::span<const std::string_view>(values));
}

std::string Listed(const std::vector<std::string>& items, std::string_view last) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0 && i + 1 == items.size()) {
      text = Fill(last, {text, items[i]});
    } else {
      text += (i > 0 ? ", " : "") + items[i];
    }
  }
  return text;
}

std::string Fill(std::string_view pattern, std::span<const std::string_view> values) {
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

namespace {

// The length of the UTF-8 sequence that starts `text` (1 to 4), or 0 where
// it is not one: a stray continuation byte, a cut or overlong sequence, a
// surrogate or a value beyond U+10FFFF.
std::size_t Utf8Length(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned int value = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    value = value << 6 | (byte(i) & 0x3F);
  }
  const unsigned int smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
    return 0;
  return length;
}

}  // namespace

namespace {

// The code point of a whole UTF-8 character of `length` bytes.
char32_t CodePoint(std::string_view character, std::size_t length) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(character[i]); };
  if (length == 1) return byte(0);
  char32_t c = byte(0) & (0xFF >> (length + 1));
  for (std::size_t i = 1; i < length; ++i)
    c = (c << 6) | (byte(i) & 0x3F);
  return c;
}

// Characters that show nothing themselves but change what a reader sees
// around them: the marks and overrides of the writing direction (U+202E
// turns the rest of a line round), the zero-width ones, the soft hyphen.
bool Invisible(char32_t c) {
  return c == 0x00AD || c == 0x061C || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF;
}

}  // namespace

std::string Quotable(std::string_view text, std::size_t longest) {
  std::string out;
  std::size_t characters = 0;
  while (!text.empty()) {
    if (characters == longest) return out + "…";
    const std::size_t length = Utf8Length(text);
    const unsigned char lead = static_cast<unsigned char>(text.front());
    // C0 and C1 controls and DEL: nothing a reader should see raw.
    const bool control =
        lead < 0x20 || lead == 0x7F ||
        (length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0);
    if (length == 0 || control || Invisible(CodePoint(text, length))) {
      out += '?';
      text.remove_prefix(length == 0 ? 1 : length);
    } else {
      out.append(text.substr(0, length));
      text.remove_prefix(length);
    }
    ++characters;
  }
  return out;
}

std::string_view DecimalSign(const Catalogue& texts) {
  return texts.language() == Language::German ? "," : ".";
}

}  // namespace fsr::app
