// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/runtime_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace fsr::ui {

void EnsureRuntimeFolder(const std::string& temp) {
  if (std::getenv("XDG_RUNTIME_DIR") != nullptr) return;
  const std::string folder = temp + "/runtime-" + std::to_string(getuid());
  // An existing folder makes this fail; the checks below judge both cases.
  mkdir(folder.c_str(), 0700);
  struct stat seen {};
  // lstat does not follow links, so a symbolic link to a folder is refused too.
  if (lstat(folder.c_str(), &seen) != 0 || !S_ISDIR(seen.st_mode) || seen.st_uid != getuid())
    return;
  // A folder found at 0755 is narrowed to 0700 before it is used.
  if ((seen.st_mode & 0777) != 0700 && chmod(folder.c_str(), 0700) != 0) return;
  setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

}  // namespace fsr::ui
