// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The bridge's JSON writer: every piece is appended to one string, since the
// page asks for the state after every event and a string made per number
// and text cost more than the rest of the state.
#include <charconv>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/catalogue.h"
#include "render/frame.h"

namespace fsr::web {

// A string as a JSON string literal, quotes included.
std::string JsonString(std::string_view text);
void AppendJsonString(std::string& out, std::string_view text);
void AppendJsonStrings(std::string& out, const std::vector<std::string>& texts);
std::string JsonStrings(const std::vector<std::string>& texts);

template <typename Int>
void AppendInt(std::string& out, Int value) {
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

const char* Flag(bool on);
// A number with six significant digits.
std::string Number(double value);
// A colour as CSS writes it: "#a03c00".
std::string CssColour(Rgb colour);
// "{key: text, ..." (left open for more members): each text of `context`
// in the catalogue's language.
std::string TextsJson(std::span<const std::pair<const char*, std::string_view>> texts,
                      const char* context, const app::Catalogue& catalogue);

}  // namespace fsr::web
