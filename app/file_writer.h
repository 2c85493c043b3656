// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/catalogue.h"

namespace fsr::app {

// Saves `bytes` under `path`, for every file the program writes (the log's
// table and plot, the snapshot command's picture and table). The name is
// opened as the shell's `>` opens it, so the kernel alone follows symbolic
// links and applies its protections (a link another user planted in a
// shared folder is refused as it is for the shell). Then:
// - a new name or an ordinary file is written completely or not at all: a
//   temporary file in the same folder (without a name where the system
//   makes such files, else under a short one that the next save of the
//   file takes away if a killed save left it), every write, the flush to
//   disk and the close checked, then renamed over the file, which keeps its
//   permissions (and, where allowed, its owner);
// - a file with more than one name (a hard link), or in a folder this user
//   may not change, is written in place, so that every name keeps showing
//   it: its space reserved (and a size limit checked) before it is touched,
//   its length set before its bytes, and on any failure its old content
//   written back (the message says whether that succeeded);
// - two saves of one file, by this program or another copy of it, take
//   turns (an advisory lock on the file);
// - a FIFO, a character device and "-" (standard output) take the bytes as
//   a stream and are never replaced;
// - a write-protected file, a folder, a drive and an empty name are
//   refused.
// Returns a message in the catalogue's language on failure (the old file is
// then untouched), none on success.
// The steps of a save at which a test may stop it (as a kill would) or
// make it fail (as a disk may).
enum class SaveStep {
  kReserved,  // in place: the space reserved, the old content untouched
  kWritten,   // every byte written: in place before it is flushed, else
              // before the temporary file takes the name
};
struct SaveHooks {
  // Called at each step; a system error number returned fails the save
  // there, 0 lets it go on. None: a save runs through.
  std::function<int(SaveStep)> at;
};
std::optional<std::string> SaveFile(const std::string& path, std::string_view bytes,
                                    const Catalogue& texts = German(), const SaveHooks& hooks = {});

// Why nothing (or not everything) went to standard output, in the
// catalogue's language, for the system's error `error`: a closed stream
// ("Die Standardausgabe ist geschlossen."), a full disk behind it.
std::string StandardOutputFailure(int error, const Catalogue& texts = German());

// Whether the two names lead to the same file: the same text, or the file
// one of them names reached by the other (through links or another
// spelling of the folder). Standard output ("-") is one file.
bool SameFile(const std::string& a, const std::string& b);

// `path` with `extension` (".csv") added when its file name has none: a
// name typed into a save dialog without one.
std::string WithExtension(const std::string& path, std::string_view extension);

}  // namespace fsr::app
