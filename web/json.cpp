// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/json.h"

#include <cstdio>

#include "app/number_format.h"

namespace fsr::web {

// Writes strings, string lists, flags, numbers, colours and translated texts as pieces of JSON.
// The Append functions add to the end of the caller's string without clearing it; JsonString and
// JsonStrings run them on an empty one. All string escaping happens in AppendJsonString.
std::string JsonString(std::string_view text) {
  std::string out;
  AppendJsonString(out, text);
  return out;
}

void AppendJsonString(std::string& out, std::string_view text) {
  out.push_back('"');
  // Runs of characters that need no escape go over in one piece.
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Unsigned, so UTF-8 bytes from 0x80 up don't compare as negative and get escaped; they pass
    // through unchanged.
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text.substr(plain, i - plain));
    plain = i + 1;
    if (c == '"') {
      out.append("\\\"");
    } else if (c == '\\') {
      out.append("\\\\");
    } else if (c == '\n') {
      out.append("\\n");
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out.append(escaped);
    }
  }
  // After an escape at the very end, plain equals text.size() and substr gives an empty view.
  out.append(text.substr(plain));
  out.push_back('"');
}

void AppendJsonStrings(std::string& out, const std::vector<std::string>& texts) {
  out.push_back('[');
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) out.push_back(',');
    AppendJsonString(out, texts[i]);
  }
  out.push_back(']');
}

std::string JsonStrings(const std::vector<std::string>& texts) {
  std::string json;
  AppendJsonStrings(json, texts);
  return json;
}

const char* Flag(bool on) {
  return on ? "true" : "false";
}

std::string Number(double value) {
  return app::FormatGeneral(value, 6);
}

std::string CssColour(Rgb colour) {
  char css[8];
  std::snprintf(css, sizeof css, "#%02x%02x%02x", RedOf(colour), GreenOf(colour), BlueOf(colour));
  return css;
}

std::string TextsJson(std::span<const std::pair<const char*, std::string_view>> texts,
                      const char* context, const app::Catalogue& catalogue) {
  std::string json = "{";
  for (const auto& [key, text] : texts) {
    json.append(JsonString(key)).append(":").append(JsonString(catalogue.Translate(context, text)));
    // The comma follows every member, so the caller must append another before closing the brace.
    json.append(",");
  }
  return json;
}

}  // namespace fsr::web
