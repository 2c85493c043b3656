// SPDX-FileCopyrightText: 2027 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/row_keeper.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fstream>

#include "app/file_writer.h"
#include "app/log_file.h"

namespace fsr::app {

namespace {

constexpr std::string_view kPrefix = "window-";
constexpr std::string_view kRows = ".rows";
constexpr std::string_view kLock = ".lock";

// `path` and the folders above it, as `mkdir -p` makes them: the user's
// alone.
bool MakeFolders(const std::string& path) {
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string part = path.substr(0, slash);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  struct stat seen {};
  return ::stat(path.c_str(), &seen) == 0 && S_ISDIR(seen.st_mode);
}

// The lock of a window's file, taken without waiting: the descriptor, or -1
// where another window holds it (or it cannot be had).
int TakeLock(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// A kept file's text, as far as a log's file may be long.
std::string ReadKept(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string text(kLargestLogFile, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (!text.empty() && text.back() != '\n') text += '\n';
  return text;
}

}  // namespace

std::string KeptRowsFolder(const char* xdg_state_home, const char* home) {
  if (xdg_state_home && xdg_state_home[0] == '/')
    return std::string(xdg_state_home) + "/fadenstrahlrohr";
  if (home && home[0] == '/') return std::string(home) + "/.local/state/fadenstrahlrohr";
  return {};
}

RowKeeper::RowKeeper(std::string folder) : wanted_(true), folder_(std::move(folder)) {
  if (folder_.empty()) return;
  // Without its folder nothing is kept; that is said at the first rows.
  if (!MakeFolders(folder_)) return;
  // The rows of windows that are gone, in the order of their names (the
  // time they started).
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(folder_.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      const std::string_view name = entry->d_name;
      if (name.starts_with(kPrefix) && (name.ends_with(kRows) || name.ends_with(kLock)))
        names.emplace_back(name.substr(0, name.size() - kRows.size()));
    }
    ::closedir(dir);
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  for (const std::string& base : names) {
    const std::string lock = folder_ + "/" + base + std::string(kLock);
    const int fd = TakeLock(lock);
    if (fd < 0) continue;  // a running window's
    const std::string rows = folder_ + "/" + base + std::string(kRows);
    const std::string text = ReadKept(rows);
    if (text.empty()) {
      // A window that kept nothing when it ended.
      ::unlink(rows.c_str());
      ::unlink(lock.c_str());
      ::close(fd);
      continue;
    }
    offered_ += text;
    gone_.push_back({rows, fd});
  }
  // This window's own name: its process and the moment it started, so that
  // a later process of the same number does not take an earlier one's.
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  own_ = std::string(kPrefix) + std::to_string(::getpid()) + "-" + std::to_string(now);
  lock_ = TakeLock(folder_ + "/" + own_ + std::string(kLock));
}

RowKeeper::~RowKeeper() {
  for (const Gone& gone : gone_)
    ::close(gone.lock);
  if (lock_ < 0) return;
  // Ended as a window ends: what it kept stays for the next one (a quit
  // keeps nothing, so nothing stays).
  if (kept_.empty()) ::unlink((folder_ + "/" + own_ + std::string(kLock)).c_str());
  ::close(lock_);
}

std::size_t RowKeeper::offered_lines() const {
  return static_cast<std::size_t>(std::count(offered_.begin(), offered_.end(), '\n'));
}

void RowKeeper::Answered() {
  for (const Gone& gone : gone_) {
    ::unlink(gone.rows_file.c_str());
    const std::string lock =
        gone.rows_file.substr(0, gone.rows_file.size() - kRows.size()) + std::string(kLock);
    ::unlink(lock.c_str());
    ::close(gone.lock);
  }
  gone_.clear();
  offered_.clear();
}

std::optional<std::string> RowKeeper::Keep(std::string_view rows, const Catalogue& texts) {
  if (!wanted_ || rows == kept_) return std::nullopt;
  const std::string file = folder_ + "/" + own_ + std::string(kRows);
  std::optional<std::string> failure;
  if (folder_.empty() || lock_ < 0) {
    failure = "";
  } else if (rows.empty()) {
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) failure = "";
  } else {
    failure = SaveFile(file, rows, texts);
  }
  if (!failure) {
    kept_ = rows;
    failed_ = false;
    return std::nullopt;
  }
  if (failed_) return std::nullopt;
  failed_ = true;
  return Fill(
      texts.Translate("Log", FSR_TR_NOOP("Log",
                                         "Die Zeilen lassen sich nicht für den Fall "
                                         "eines Absturzes aufbewahren (Ordner „%1“). "
                                         "Als CSV speichern, um sie zu sichern.")),
      {folder_.empty() ? std::string("~/.local/state/fadenstrahlrohr") : Quotable(folder_, 120)});
}

}  // namespace fsr::app
