#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/catalogue.h"

namespace fsr::app {

// Writes `bytes` to `path` completely or not at all, for every file the
// program saves (the log's table and plot, the snapshot command's picture):
// a temporary file with a short name in the target's folder, every write,
// the flush to disk and the close checked, then renamed over the target. An
// existing target keeps its permissions; a symbolic link is written
// through to the file it names. Returns a message in the catalogue's
// language on failure (the old file is then untouched), none on success.
std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes,
                                               const Catalogue& texts = German());

// `path` with `extension` (".csv") added when its file name has none: a
// name typed into a save dialog without one.
std::string WithExtension(const std::string& path, std::string_view extension);

}  // namespace fsr::app
