#include "app/file_writer.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace fsr::app {

namespace {

std::string T(const Catalogue& texts, const char* source) { return texts.Translate("Log", source); }

// What went wrong, in the user's language: the system's own words are
// English and would stand inside a German sentence.
std::string WriteFailure(const std::string& path, int error, const Catalogue& texts) {
  std::string reason;
  switch (error) {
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

// The file a save really goes to: through symbolic links (each relative to
// its own folder) to the name at their end, which need not exist yet.
// Returns the error ELOOP for a circle of links.
std::string Resolved(const std::string& path, int* error) {
  std::string at = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat seen {};
    if (::lstat(at.c_str(), &seen) != 0 || !S_ISLNK(seen.st_mode)) return at;
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(at.c_str(), target.data(), target.size());
    if (length <= 0) return at;
    target.resize(static_cast<std::size_t>(length));
    if (target.front() != '/') {
      const std::size_t slash = at.rfind('/');
      if (slash != std::string::npos) target = at.substr(0, slash + 1) + target;
    }
    at = target;
  }
  *error = ELOOP;
  return at;
}

}  // namespace

std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes,
                                               const Catalogue& texts) {
  int loop = 0;
  const std::string target = Resolved(path, &loop);
  if (loop != 0) return WriteFailure(path, loop, texts);
  // A short temporary name in the same folder (so that the rename stays on
  // one file system), whatever the length of the target's name.
  const std::size_t slash = target.rfind('/');
  std::string temporary =
      (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + ".fsr-XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return WriteFailure(path, errno, texts);
  const auto fail = [&](int error, bool open) {
    if (open) ::close(fd);
    ::unlink(temporary.c_str());
    return WriteFailure(path, error, texts);
  };
  for (std::size_t written = 0; written < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(errno, true);
    }
    written += static_cast<std::size_t>(n);
  }
  // mkstemp makes the file its owner's alone. A file that is replaced keeps
  // its permissions (and, where allowed, its owner); a new one is an
  // ordinary document.
  struct stat old {};
  mode_t mode = 0;
  if (::stat(target.c_str(), &old) == 0) {
    mode = old.st_mode & 07777;
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
      [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);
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

std::string WithExtension(const std::string& path, std::string_view extension) {
  const std::size_t slash = path.rfind('/');
  const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
  if (path.find('.', name) != std::string::npos) return path;
  return path + std::string(extension);
}

}  // namespace fsr::app
