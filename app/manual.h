// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/catalogue.h"

namespace fsr::app {

// The snapshot command's manual pages, as far as the settings table writes
// them: the OPTIONS section, one entry per option of the command with its
// range, in the catalogue's language, as roff. tools/make_manuals puts it
// into docs/; a test keeps the pages in step with the table.
std::string ManualOptions(const Catalogue& texts);
// The SYNOPSIS section: the command with every option and its value's name.
std::string ManualSynopsis(const Catalogue& texts);

// A paragraph of the table's light markup as roff: *bold* and _italic_
// words, a minus where a sign or an option's dashes stand, German letters
// and quotation marks as roff names them, lines of at most 78 characters.
std::string Roff(std::string_view marked);

// `page` with the lines between its line `heading` and the next section
// replaced by `body`; nothing where the page has no such heading.
std::optional<std::string> WithSection(std::string_view page, std::string_view heading,
                                       std::string_view body);

}  // namespace fsr::app
