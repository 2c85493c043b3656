// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/file_writer.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace fsr::app {

namespace {

// Reasons of this writer's own, beside the system's error numbers.
constexpr int kNoName = -1;
constexpr int kWriteProtected = -2;
constexpr int kDrive = -3;

std::string T(const Catalogue& texts, const char* source) {
  return texts.Translate("Log", source);
}

// What went wrong, in the user's language: the system's own words are
// English and would stand inside a German sentence.
std::string WriteFailure(const std::string& path, int error, const Catalogue& texts) {
  if (error == kNoName) {
    return T(texts,
             FSR_TR_NOOP("Log", "Es wurde nichts gespeichert: Es ist kein Dateiname angegeben."));
  }
  std::string reason;
  switch (error) {
    case kWriteProtected:
      reason = T(texts, FSR_TR_NOOP("Log", "Die Datei ist schreibgeschützt."));
      break;
    case kDrive:
      reason =
          T(texts, FSR_TR_NOOP("Log", "Unter diesem Namen gibt es ein Laufwerk, keine Datei."));
      break;
    case EACCES:
    case EPERM:
      reason = T(texts, FSR_TR_NOOP("Log", "Es fehlt das Recht, dort zu schreiben."));
      break;
    case ENOENT:
    case ENOTDIR:
      reason = T(texts, FSR_TR_NOOP("Log", "Den Ordner gibt es nicht."));
      break;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      reason = T(texts, FSR_TR_NOOP("Log", "Auf dem Datenträger ist kein Platz mehr."));
      break;
    case EROFS:
      reason = T(texts, FSR_TR_NOOP("Log", "Der Datenträger ist schreibgeschützt."));
      break;
    case EISDIR:
      reason = T(texts, FSR_TR_NOOP("Log", "Unter diesem Namen gibt es einen Ordner."));
      break;
    case ENAMETOOLONG:
      reason = T(texts, FSR_TR_NOOP("Log", "Der Name ist zu lang."));
      break;
    case ELOOP:
      reason = T(texts, FSR_TR_NOOP("Log", "Der Name führt über Verknüpfungen im Kreis."));
      break;
    default:
      reason = Fill(T(texts, FSR_TR_NOOP("Log", "Das System meldet den Fehler Nummer %1.")),
                    {std::to_string(error)});
  }
  return Fill(T(texts, FSR_TR_NOOP("Log", "Die Datei „%1“ wurde nicht gespeichert. %2")),
              {Quotable(path, 120), reason});
}

// Every byte into `fd` at its current position; the error, or 0.
int WriteAll(int fd, std::string_view bytes) {
  for (std::size_t written = 0; written < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    written += static_cast<std::size_t>(n);
  }
  return 0;
}

// The name under which the kernel found the open file `fd` (its links
// followed), or none where the system cannot say or the name no longer
// leads to that file.
std::optional<std::string> NameOf(int fd, const struct stat& opened) {
  std::string name(PATH_MAX, '\0');
  const std::string handle = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t length = ::readlink(handle.c_str(), name.data(), name.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= name.size()) return std::nullopt;
  name.resize(static_cast<std::size_t>(length));
  struct stat seen {};
  if (name.front() != '/' || ::lstat(name.c_str(), &seen) != 0 || seen.st_dev != opened.st_dev ||
      seen.st_ino != opened.st_ino) {
    return std::nullopt;
  }
  return name;
}

// `bytes` under `target` by a temporary file renamed over it; `old` is the
// file replaced, if there is one, and `shown` the name the user gave.
std::optional<std::string> Replace(const std::string& target, const std::string& shown,
                                   const struct stat* old, std::string_view bytes,
                                   const Catalogue& texts) {
  // A short temporary name in the same folder (so that the rename stays on
  // one file system), whatever the length of the target's name.
  const std::size_t slash = target.rfind('/');
  std::string temporary =
      (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + ".fsr-XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return WriteFailure(shown, errno, texts);
  const auto fail = [&](int error, bool open) {
    if (open) ::close(fd);
    ::unlink(temporary.c_str());
    return WriteFailure(shown, error, texts);
  };
  if (const int error = WriteAll(fd, bytes)) return fail(error, true);
  // mkstemp makes the file its owner's alone. A file that is replaced keeps
  // its permissions (and, where allowed, its owner); a new one is an
  // ordinary document.
  mode_t mode = 0;
  if (old) {
    mode = old->st_mode & 07777;
    if (old->st_uid != ::geteuid() || old->st_gid != ::getegid()) {
      [[maybe_unused]] const int ignored = ::fchown(fd, old->st_uid, old->st_gid);
    }
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) return fail(errno, true);
  if (::close(fd) != 0) return fail(errno, false);
  if (std::rename(temporary.c_str(), target.c_str()) != 0) return fail(errno, false);
  return std::nullopt;
}

// `bytes` into the open file `fd` from its start, its space reserved first
// so that a full disk is found before the old contents are touched.
int WriteInPlace(int fd, std::string_view bytes) {
  const auto size = static_cast<off_t>(bytes.size());
  if (size > 0 && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) != 0 && errno != EOPNOTSUPP &&
      errno != ENOSYS) {
    return errno;
  }
  if (::lseek(fd, 0, SEEK_SET) != 0) return errno;
  if (const int error = WriteAll(fd, bytes)) return error;
  if (::ftruncate(fd, size) != 0 || ::fsync(fd) != 0) return errno;
  return 0;
}

// Closes `fd` and turns an error of the writing (or of the close) into the
// message.
std::optional<std::string> Closed(int fd, int error, const std::string& shown,
                                  const Catalogue& texts) {
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0) return std::nullopt;
  return WriteFailure(shown, error, texts);
}

}  // namespace

std::optional<std::string> SaveFile(const std::string& path, std::string_view bytes,
                                    const Catalogue& texts) {
  if (path.empty()) return WriteFailure(path, kNoName, texts);
  if (path == "-") {
    const int error = WriteAll(STDOUT_FILENO, bytes);
    if (error == 0) return std::nullopt;
    return WriteFailure(path, error, texts);
  }
  struct stat seen {};
  const bool exists = ::stat(path.c_str(), &seen) == 0;
  if (!exists) {
    const int error = errno;
    if (error != ENOENT) return WriteFailure(path, error, texts);
    // A new name: nothing there to follow or to keep. (A link to a name
    // that does not exist yet goes on below: the file is created where it
    // points, as far as the kernel lets this user follow it.)
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0) return Replace(path, path, nullptr, bytes, texts);
  } else if (S_ISDIR(seen.st_mode)) {
    return WriteFailure(path, EISDIR, texts);
  } else if (S_ISBLK(seen.st_mode)) {
    return WriteFailure(path, kDrive, texts);
  }
  // The shell's `>` without emptying the file. A FIFO waits here for its
  // reader, as it does for the shell.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) {
    const int error = errno;
    const bool protected_file = exists && S_ISREG(seen.st_mode) && (seen.st_mode & 0222) == 0;
    return WriteFailure(path, error == EACCES && protected_file ? kWriteProtected : error, texts);
  }
  struct stat opened {};
  if (::fstat(fd, &opened) != 0) return Closed(fd, errno, path, texts);
  if (S_ISBLK(opened.st_mode)) return Closed(fd, kDrive, path, texts);
  if (!S_ISREG(opened.st_mode)) return Closed(fd, WriteAll(fd, bytes), path, texts);
  // Its owner said no to changes; an administrator, whom the kernel would
  // let through, is held to that as well.
  if ((opened.st_mode & 0222) == 0) return Closed(fd, kWriteProtected, path, texts);
  // In place where a rename would lose something: the file's other names,
  // or (in a folder this user may not change, a shared file's) the file.
  const std::optional<std::string> name = opened.st_nlink == 1 ? NameOf(fd, opened) : std::nullopt;
  if (!name || ::access(name->substr(0, name->rfind('/') + 1).c_str(), W_OK) != 0)
    return Closed(fd, WriteInPlace(fd, bytes), path, texts);
  ::close(fd);
  const auto failure = Replace(*name, path, &opened, bytes, texts);
  // The empty file this save created at a link's end does not stay.
  if (failure && !exists) ::unlink(name->c_str());
  return failure;
}

bool SameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  const auto found = [](const std::string& name, struct stat* into) {
    return name == "-" ? ::fstat(STDOUT_FILENO, into) == 0 : ::stat(name.c_str(), into) == 0;
  };
  struct stat first {};
  struct stat second {};
  const bool have_first = found(a, &first);
  const bool have_second = found(b, &second);
  if (have_first && have_second) {
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
  }
  if (have_first || have_second || a == "-" || b == "-") return false;
  // Neither exists yet: the same name spelt two ways.
  std::error_code ignored;
  const auto left =
      std::filesystem::weakly_canonical(std::filesystem::absolute(a, ignored), ignored);
  const auto right =
      std::filesystem::weakly_canonical(std::filesystem::absolute(b, ignored), ignored);
  return !left.empty() && left == right;
}

std::string WithExtension(const std::string& path, std::string_view extension) {
  const std::size_t slash = path.rfind('/');
  const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
  if (path.find('.', name) != std::string::npos) return path;
  return path + std::string(extension);
}

}  // namespace fsr::app
