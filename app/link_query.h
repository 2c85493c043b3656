// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/catalogue.h"
#include "app/settings.h"

namespace fsr::app {

class Form1Model;

// What a link to the browser edition asks for: the settings of the snapshot
// command's options given as query parameters, with the same ranges and
// steps ("?voltage=200&current=1,5&axes&no-z-axis&page=info"). A link is
// outside input: a parameter that cannot be used is left out, with a short
// notice (UTF-8, in the catalogue's language) that names it and what is
// allowed; the rest applies. "lang=de" or "lang=en" chooses the page's
// language, "contrast=high" or "contrast=normal" its view.
struct ParsedLink {
  GivenSettings settings;
  std::string language;  // "de", "en" or empty
  std::string contrast;  // "high", "normal" or empty
  std::vector<std::string> notices;
};
ParsedLink ParseLinkQuery(std::string_view query, const Catalogue& texts = German());

// The longest query a link may have: every real link is far shorter; a
// longer one is refused whole with one notice (the page too ignores its
// "lang" and "contrast").
inline constexpr std::size_t kLongestLinkQuery = 65536;

// The first `most` notices, and a last line that counts the rest ("… und
// 2997 weitere"), so that a link full of mistakes gives a short notice.
std::vector<std::string> FirstNotices(const std::vector<std::string>& notices, std::size_t most,
                                      const Catalogue& texts = German());

// The query (without '?') that brings a model from its start-up state to the
// settings `model` shows now: only what differs, so the start-up state is "";
// then the page's language and view where `page` chose them ("lang=en").
std::string LinkQuery(const Form1Model& model, const GivenSettings& page = {});

}  // namespace fsr::app
