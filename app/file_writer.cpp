// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/file_writer.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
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

// Why a write failed, in the user's language: the system's own words are
// English and would stand inside a German sentence.
std::string Reason(int error, const Catalogue& texts) {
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
    case EPIPE:
      reason =
          T(texts, FSR_TR_NOOP("Log", "Das Programm, das die Ausgabe lesen sollte, ist beendet."));
      break;
    default:
      reason = Fill(T(texts, FSR_TR_NOOP("Log", "Das System meldet den Fehler Nummer %1.")),
                    {std::to_string(error)});
  }
  return reason;
}

std::string WriteFailure(const std::string& path, int error, const Catalogue& texts) {
  if (error == kNoName) {
    return T(texts,
             FSR_TR_NOOP("Log", "Es wurde nichts gespeichert: Es ist kein Dateiname angegeben."));
  }
  return Fill(T(texts, FSR_TR_NOOP("Log", "Die Datei „%1“ wurde nicht gespeichert. %2")),
              {Quotable(path, 120), Reason(error, texts)});
}

// A test's hook at `step`: the error it makes the save fail with, or 0.
int Stop(const SaveHooks& hooks, SaveStep step) {
  return hooks.at ? hooks.at(step) : 0;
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

// The name of the temporary file a save of `target` goes through in its
// folder: short (the longest name a folder takes can still be saved) and
// the same for every save of that file, so that one left behind by a save
// that was killed is taken away by the next.
std::string TemporaryName(const std::string& target) {
  const std::size_t slash = target.rfind('/');
  const std::string folder =
      slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  std::uint64_t hash = 14695981039346656037u;  // FNV-1a of the file's name
  for (const char c : target.substr(folder.size())) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211u;
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return folder + ".fsr-" + hex;
}

// A file without a name in the folder of `target` (where the system makes
// such files), else one under its temporary name, new; the descriptor, or
// -1 with errno. `named` says which.
int OpenTemporary(const std::string& target, const std::string& temporary, bool* named) {
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  *named = false;
  const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return fd;
  *named = true;
  ::unlink(temporary.c_str());  // what a killed save left
  return ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
}

// Gives the finished temporary file `fd` the name `target`: through its
// temporary name (a file without a name is linked there first), replaced
// whole by a rename. A name taken by a save that was killed is freed.
int Publish(int fd, bool named, const std::string& temporary, const std::string& target) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (!named) {
      const std::string handle = "/proc/self/fd/" + std::to_string(fd);
      if (::linkat(AT_FDCWD, handle.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) != 0) {
        if (errno != EEXIST) return errno;
        ::unlink(temporary.c_str());
        continue;
      }
    }
    if (std::rename(temporary.c_str(), target.c_str()) == 0) return 0;
    // Another save of the same new file freed the name in between: again.
    if (errno != ENOENT || named) return errno;
  }
  return EEXIST;
}

// `bytes` under `target` by a temporary file renamed over it; `old` is the
// file replaced, if there is one, and `shown` the name the user gave.
std::optional<std::string> Replace(const std::string& target, const std::string& shown,
                                   const struct stat* old, std::string_view bytes,
                                   const Catalogue& texts, const SaveHooks& hooks) {
  const std::string temporary = TemporaryName(target);
  bool named = false;
  const int fd = OpenTemporary(target, temporary, &named);
  if (fd < 0) return WriteFailure(shown, errno, texts);
  const auto fail = [&](int error, bool open) {
    if (open) ::close(fd);
    if (named) ::unlink(temporary.c_str());
    return WriteFailure(shown, error, texts);
  };
  if (const int error = WriteAll(fd, bytes)) return fail(error, true);
  // The temporary file is its owner's alone. A file that is replaced keeps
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
  if (const int error = Stop(hooks, SaveStep::kWritten)) return fail(error, true);
  if (const int error = Publish(fd, named, temporary, target)) {
    if (!named) ::unlink(temporary.c_str());
    return fail(error, true);
  }
  if (::close(fd) != 0) return WriteFailure(shown, errno, texts);
  return std::nullopt;
}

// Every byte of `fd` from its start, or none with errno.
std::optional<std::string> ReadAll(int fd) {
  std::string content;
  char buffer[65536];
  for (off_t at = 0;;) {
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return content;
    content.append(buffer, static_cast<std::size_t>(n));
    at += n;
  }
}

// Every byte into `fd` from offset `at`; the error, or 0.
int WriteAllAt(int fd, std::string_view bytes, off_t at) {
  for (std::size_t written = 0; written < bytes.size();) {
    const ssize_t n = ::pwrite(fd, bytes.data() + written, bytes.size() - written,
                               at + static_cast<off_t>(written));
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    written += static_cast<std::size_t>(n);
  }
  return 0;
}

// What became of a file written in place.
struct InPlace {
  int error = 0;         // 0: written
  bool changed = false;  // the old content was touched (and then written back)
  bool intact = true;    // the old content is there as it was
};

// `old` back into `fd`, as it was.
bool Restore(int fd, std::string_view old) {
  return WriteAllAt(fd, old, 0) == 0 && ::ftruncate(fd, static_cast<off_t>(old.size())) == 0 &&
         ::fsync(fd) == 0;
}

// `bytes` into the open file `fd` in place of what it holds: the space
// reserved first, so that a full disk or a size limit is met before the old
// content is touched; the file's new length set before its bytes, so that
// no old byte is left behind the new ones; on any failure after that the
// old content written back.
InPlace WriteInPlace(int fd, std::string_view bytes, const SaveHooks& hooks) {
  InPlace result;
  // A file this user may write but not read cannot be given its old
  // content back.
  const std::optional<std::string> read = ReadAll(fd);
  if (!read && errno != EBADF) return {.error = errno};
  const std::string_view old = read ? std::string_view(*read) : std::string_view();
  const auto size = static_cast<off_t>(bytes.size());
  rlimit limit{};
  if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      bytes.size() > limit.rlim_cur) {
    return {.error = EFBIG};
  }
  const auto failed = [&](int error) {
    result.error = error;
    if (result.changed) result.intact = read && Restore(fd, old);
    return result;
  };
  if (size > 0 && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) != 0) {
    if (errno != EOPNOTSUPP && errno != ENOSYS) return {.error = errno};
    // Where the file system reserves nothing, the part beyond the old end is
    // written first: a disk too full for it is met before anything else.
    struct stat now {};
    if (::fstat(fd, &now) != 0) return {.error = errno};
    const auto end = static_cast<std::size_t>(now.st_size);
    if (bytes.size() > end) {
      result.changed = true;
      if (const int error = WriteAllAt(fd, bytes.substr(end), now.st_size)) return failed(error);
    }
  }
  if (const int error = Stop(hooks, SaveStep::kReserved)) return failed(error);
  result.changed = true;
  if (::ftruncate(fd, size) != 0) return failed(errno);
  if (const int error = WriteAllAt(fd, bytes, 0)) return failed(error);
  if (const int error = Stop(hooks, SaveStep::kWritten)) return failed(error);
  if (::fsync(fd) != 0) return failed(errno);
  return result;
}

// Closes `fd` and turns an error of the writing (or of the close) into the
// message.
std::optional<std::string> Closed(int fd, int error, const std::string& shown,
                                  const Catalogue& texts) {
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0) return std::nullopt;
  return WriteFailure(shown, error, texts);
}

// The same for a file written in place, with what became of its old content.
std::optional<std::string> Closed(int fd, const InPlace& written, const std::string& shown,
                                  const Catalogue& texts) {
  std::optional<std::string> failure = Closed(fd, written.error, shown, texts);
  if (failure) {
    failure->append(" ").append(
        written.intact
            ? T(texts, FSR_TR_NOOP("Log", "Ihr bisheriger Inhalt ist unverändert."))
            : T(texts, FSR_TR_NOOP("Log",
                                   "Ihr bisheriger Inhalt ließ sich nicht wiederherstellen: "
                                   "Die Datei ist unvollständig.")));
  }
  return failure;
}

}  // namespace

std::optional<std::string> SaveFile(const std::string& path, std::string_view bytes,
                                    const Catalogue& texts, const SaveHooks& hooks) {
  if (path.empty()) return WriteFailure(path, kNoName, texts);
  if (path == "-") {
    const int error = WriteAll(STDOUT_FILENO, bytes);
    if (error == 0) return std::nullopt;
    return StandardOutputFailure(error, texts);
  }
  // A save that waited for another's lock finds the file that one left: the
  // name may now lead to another file (it replaced the old one), which is
  // then opened anew.
  for (int attempt = 0;; ++attempt) {
    struct stat seen {};
    const bool exists = ::stat(path.c_str(), &seen) == 0;
    if (!exists) {
      const int error = errno;
      if (error != ENOENT) return WriteFailure(path, error, texts);
      // A new name: nothing there to follow or to keep. (A link to a name
      // that does not exist yet goes on below: the file is created where it
      // points, as far as the kernel lets this user follow it.)
      struct stat link {};
      if (::lstat(path.c_str(), &link) != 0)
        return Replace(path, path, nullptr, bytes, texts, hooks);
    } else if (S_ISDIR(seen.st_mode)) {
      return WriteFailure(path, EISDIR, texts);
    } else if (S_ISBLK(seen.st_mode)) {
      return WriteFailure(path, kDrive, texts);
    }
    // The shell's `>` without emptying the file. A FIFO waits here for its
    // reader, as it does for the shell.
    // An ordinary file is read too: written in place, its old content is
    // kept to be written back where the new cannot be (unless only
    // writing it is allowed).
    int fd = -1;
    if (exists && S_ISREG(seen.st_mode)) fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOCTTY | O_CLOEXEC, 0666);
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
    // One save of a file at a time, whichever program makes it: two at once
    // would mix their bytes (in place) or the second would write into the
    // file the first just replaced.
    while (::flock(fd, LOCK_EX) != 0) {
      if (errno != EINTR) return Closed(fd, errno, path, texts);
    }
    struct stat now {};
    if (::fstat(fd, &opened) != 0) return Closed(fd, errno, path, texts);
    if (attempt < 5 && (::stat(path.c_str(), &now) != 0 || now.st_dev != opened.st_dev ||
                        now.st_ino != opened.st_ino)) {
      ::close(fd);
      continue;
    }
    // In place where a rename would lose something: the file's other names,
    // or (in a folder this user may not change, a shared file's) the file.
    const std::optional<std::string> name =
        opened.st_nlink == 1 ? NameOf(fd, opened) : std::nullopt;
    if (!name || ::access(name->substr(0, name->rfind('/') + 1).c_str(), W_OK) != 0)
      return Closed(fd, WriteInPlace(fd, bytes, hooks), path, texts);
    const auto failure = Replace(*name, path, &opened, bytes, texts, hooks);
    // The empty file this save created at a link's end does not stay.
    if (failure && !exists) ::unlink(name->c_str());
    ::close(fd);  // and with it the lock, once the new file has the name
    return failure;
  }
}

std::string StandardOutputFailure(int error, const Catalogue& texts) {
  // A closed standard output (`>&-`) is held by a file that takes nothing
  // (EBADF); one that a file of another kind took over refuses the bytes so.
  const std::string reason =
      error == EBADF || error == EINVAL
          ? T(texts, FSR_TR_NOOP("Log", "Die Standardausgabe ist geschlossen."))
          : Reason(error, texts);
  return Fill(T(texts, FSR_TR_NOOP("Log", "Die Ausgabe ist unvollständig. %1")), {reason});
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
