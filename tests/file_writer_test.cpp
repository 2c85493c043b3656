// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one file writer of the program: complete or nothing, the old file
// kept on a full disk, links followed only as the kernel allows,
// permissions, write protection and hard links kept, streams streamed.
#include "app/file_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace fsr::app {
namespace {

// What `save` says under a limit on the size of the files this process
// writes (ulimit -f), where a write fails as on a full disk.
std::optional<std::string> WithSizeLimit(rlim_t bytes,
                                         const std::function<std::optional<std::string>()>& save) {
  rlimit before{};
  ::getrlimit(RLIMIT_FSIZE, &before);
  const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  small.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &small);
  std::optional<std::string> said = save();
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, ignored);
  return said;
}

class WriteFile : public ::testing::Test {
 protected:
  WriteFile()
      : folder(std::filesystem::temp_directory_path() / ("fsr-log-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder);
  }
  ~WriteFile() override { std::filesystem::remove_all(folder); }
  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::filesystem::path folder;
};

TEST_F(WriteFile, ReplacesTheFileWholeAndLeavesNothingElse) {
  const auto path = folder / "messung.csv";
  ASSERT_FALSE(SaveFile(path.string(), "alt\n"));
  ASSERT_FALSE(SaveFile(path.string(), "neu;1,5\n"));
  EXPECT_EQ(Read(path), "neu;1,5\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
  // An ordinary document, not one only its owner may read.
  EXPECT_NE(std::filesystem::status(path).permissions() & std::filesystem::perms::group_read,
            std::filesystem::perms::none);
}

TEST_F(WriteFile, AFailureIsReportedInGermanAndWritesNothing) {
  const auto missing = folder / "gibt-es-nicht" / "messung.csv";
  const std::optional<std::string> message = SaveFile(missing.string(), "x");
  ASSERT_TRUE(message);
  EXPECT_NE(message->find("wurde nicht gespeichert"), std::string::npos) << *message;
  EXPECT_NE(message->find("Ordner"), std::string::npos) << *message;
  // A folder where the file should go: the folder stays as it was.
  const auto taken = folder / "ordner.csv";
  std::filesystem::create_directory(taken);
  EXPECT_TRUE(SaveFile(taken.string(), "x"));
  EXPECT_TRUE(std::filesystem::is_directory(taken));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(WriteFile, WritesThroughALinkToTheFileItNames) {
  const auto real = folder / "real.csv";
  ASSERT_FALSE(SaveFile(real.string(), "alt\n"));
  std::filesystem::create_directory(folder / "links");
  const auto link = folder / "links" / "messung.csv";
  std::filesystem::create_symlink("../real.csv", link);
  ASSERT_FALSE(SaveFile(link.string(), "neu\n"));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(Read(real), "neu\n");
  // A link in a circle is refused with a message, not followed for ever.
  std::filesystem::create_symlink("b", folder / "a");
  std::filesystem::create_symlink("a", folder / "b");
  const auto message = SaveFile((folder / "a").string(), "x");
  ASSERT_TRUE(message);
  EXPECT_NE(message->find("im Kreis"), std::string::npos) << *message;
}

TEST_F(WriteFile, KeepsThePermissionsOfTheFileItReplaces) {
  const auto path = folder / "privat.csv";
  ASSERT_FALSE(SaveFile(path.string(), "alt\n"));
  std::filesystem::permissions(
      path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  ASSERT_FALSE(SaveFile(path.string(), "neu\n"));
  EXPECT_EQ(std::filesystem::status(path).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// The temporary file's name is short, so the longest name a folder takes
// (255 bytes) can be saved.
TEST_F(WriteFile, SavesUnderTheLongestNameAFolderTakes) {
  const auto path = folder / (std::string(251, 'm') + ".csv");
  EXPECT_FALSE(SaveFile(path.string(), "x"));
  EXPECT_EQ(Read(path), "x");
}

// A full disk, made by a limit on the size of files this process writes
// (the write then fails as on a full disk): the old file stays whole, no
// temporary file is left, and the failure is said in German.
TEST_F(WriteFile, AFullDiskKeepsTheOldFileAndSaysSo) {
  const auto path = folder / "keep.png";
  const std::string old(6000, 'o');
  ASSERT_FALSE(SaveFile(path.string(), old));
  const auto message =
      WithSizeLimit(4096, [&] { return SaveFile(path.string(), std::string(54606, 'n')); });
  ASSERT_TRUE(message);
  EXPECT_NE(message->find("kein Platz"), std::string::npos) << *message;
  EXPECT_EQ(Read(path), old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

// Runs `save` as a pupil would: in a child process under the ordinary
// user `uid` when the tests run as root (so that the kernel checks rights
// as it does for a pupil), else directly. Returns the message of the
// failure, "" for success.
std::string AsUser(uid_t uid, const std::function<std::optional<std::string>()>& save) {
  if (::geteuid() != 0) return save().value_or("");
  int channel[2];
  if (::pipe(channel) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    if (::setgid(uid) != 0 || ::setuid(uid) != 0) ::_exit(2);
    const std::string message = save().value_or("");
    [[maybe_unused]] const ssize_t n = ::write(channel[1], message.data(), message.size());
    ::_exit(0);
  }
  ::close(channel[1]);
  std::string message;
  char buffer[512];
  for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
    message.append(buffer, n);
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  return message;
}

constexpr uid_t kPupil = 65534;     // nobody
constexpr uid_t kStranger = 65533;  // another ordinary user

// A write-protected file stays as it is and the message says why, for its
// owner (who could rename over it, as the folder is theirs) and for an
// administrator (whom the kernel would let write it).
TEST_F(WriteFile, RefusesAWriteProtectedFile) {
  const auto own = folder / "eigen";
  std::filesystem::create_directory(own);
  const auto path = own / "ro.csv";
  ASSERT_FALSE(SaveFile(path.string(), "alt\n"));
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  if (::geteuid() == 0) {
    const auto message = SaveFile(path.string(), "neu\n");
    ASSERT_TRUE(message);
    EXPECT_NE(message->find("schreibgeschützt"), std::string::npos) << *message;
    ASSERT_EQ(::chown(own.c_str(), kPupil, kPupil), 0);
    ASSERT_EQ(::chown(path.c_str(), kPupil, kPupil), 0);
  }
  const std::string message = AsUser(kPupil, [&] { return SaveFile(path.string(), "neu\n"); });
  EXPECT_NE(message.find("Die Datei ist schreibgeschützt."), std::string::npos) << message;
  EXPECT_EQ(Read(path), "alt\n");
  EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0444));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(own), {}), 1);
}

// A FIFO, a device and standard output take the bytes as a stream and stay
// what they are; so does a link to a device.
TEST_F(WriteFile, StreamsIntoAFifoADeviceAndStandardOutput) {
  const auto fifo = folder / "rohr";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The reader is there first (as the shell's would be), so the writer's
  // open does not wait; a writer that replaced the FIFO leaves it nothing.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_FALSE(SaveFile(fifo.string(), "t;x\n0;1\n"));
  char received[64] = {};
  EXPECT_EQ(::read(reader, received, sizeof received - 1), 8);
  ::close(reader);
  EXPECT_STREQ(received, "t;x\n0;1\n");
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));

  const auto link = folder / "nichts.png";
  std::filesystem::create_symlink("/dev/null", link);
  // As a pupil: a writer that replaced devices could not harm the system's.
  for (const std::string& device : {std::string("/dev/null"), link.string()}) {
    EXPECT_EQ(AsUser(kPupil, [&] { return SaveFile(device, "x"); }), "") << device;
  }
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  EXPECT_TRUE(std::filesystem::is_symlink(link));

  int channel[2];
  ASSERT_EQ(::pipe(channel), 0);
  const int saved = ::dup(STDOUT_FILENO);
  ::dup2(channel[1], STDOUT_FILENO);
  const auto streamed = SaveFile("-", "bild");
  const auto named = SaveFile("/dev/stdout", "+tabelle");
  ::dup2(saved, STDOUT_FILENO);
  ::close(saved);
  ::close(channel[1]);
  char buffer[64] = {};
  const ssize_t n = ::read(channel[0], buffer, sizeof buffer - 1);
  ::close(channel[0]);
  EXPECT_FALSE(streamed);
  EXPECT_FALSE(named) << named.value_or("");
  EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0), "bild+tabelle");
}

// Every name of a file with several keeps showing it; and nothing is left.
TEST_F(WriteFile, KeepsAHardLink) {
  const auto first = folder / "a.csv";
  const auto second = folder / "b.csv";
  ASSERT_FALSE(SaveFile(first.string(), std::string(5000, 'a')));
  std::filesystem::create_hard_link(first, second);
  ASSERT_FALSE(SaveFile(second.string(), "kurz\n"));
  EXPECT_EQ(Read(first), "kurz\n");
  EXPECT_EQ(std::filesystem::hard_link_count(first), 2u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2);
}

// A pupil may change a shared file in a folder they may not change: it is
// written in place.
TEST_F(WriteFile, WritesASharedFileInAFolderThePupilMayNotChange) {
  const auto shared = folder / "geteilt";
  std::filesystem::create_directory(shared);
  const auto path = shared / "klasse.csv";
  ASSERT_FALSE(SaveFile(path.string(), "alt\n"));
  ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
  ASSERT_EQ(::chmod(shared.c_str(), 0555), 0);
  EXPECT_EQ(AsUser(kPupil, [&] { return SaveFile(path.string(), "neu\n"); }), "");
  // Too large for the pupil's limit on a file's size: refused before the
  // file is touched.
  const std::string refused = AsUser(kPupil, [&] {
    return WithSizeLimit(1024, [&] { return SaveFile(path.string(), std::string(4096, 'x')); });
  });
  EXPECT_NE(refused.find("Ihr bisheriger Inhalt ist unverändert."), std::string::npos) << refused;
  ::chmod(shared.c_str(), 0755);
  EXPECT_EQ(Read(path), "neu\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shared), {}), 1);
}

// Runs `save` in a child process, which ends as killed where `save`'s hook
// kills it; returns whether it was killed.
bool KilledWhile(const std::function<void()>& save) {
  const pid_t child = ::fork();
  if (child == 0) {
    save();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// The hook that kills the save at `step`.
SaveHooks KillAt(SaveStep step) {
  return {.at = [step](SaveStep now) {
    if (now == step) ::raise(SIGKILL);
    return 0;
  }};
}

// Written in place (a hard link), a save is complete or leaves the old
// content, every name alike: over a size limit (ulimit -f) it is refused
// before anything changes; a failure after the file was changed writes the
// old content back and says so; killed before the bytes, the old content
// stays; killed after them, the new is there whole, no old byte behind it.
TEST_F(WriteFile, InPlaceIsCompleteOrNothing) {
  const auto first = folder / "old.pdf";
  const auto second = folder / "b.pdf";
  const std::string old = "%PDF-alt\n" + std::string(20000, 'o') + "\n%%EOF\n";
  const std::string shorter = "%PDF-neu\n" + std::string(9000, 'n') + "\n%%EOF\n";
  const auto reset = [&] {
    std::filesystem::remove(second);
    ASSERT_FALSE(SaveFile(first.string(), old));
    std::filesystem::create_hard_link(first, second);
  };
  const auto both = [&](const std::string& content, const char* what) {
    EXPECT_EQ(Read(first), content) << what;
    EXPECT_EQ(Read(second), content) << what;
    EXPECT_EQ(std::filesystem::hard_link_count(first), 2u) << what;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2) << what;
  };

  reset();
  const auto limited =
      WithSizeLimit(20 * 1024,  // ulimit -f 20
                    [&] { return SaveFile(second.string(), std::string(54606, 'n')); });
  ASSERT_TRUE(limited);
  EXPECT_NE(limited->find("kein Platz"), std::string::npos) << *limited;
  EXPECT_NE(limited->find("Ihr bisheriger Inhalt ist unverändert."), std::string::npos) << *limited;
  both(old, "over the size limit");

  // A disk that fails once the new bytes are in: the old come back.
  const auto failing =
      SaveFile(second.string(), shorter, German(),
               {.at = [](SaveStep step) { return step == SaveStep::kWritten ? EIO : 0; }});
  ASSERT_TRUE(failing);
  EXPECT_NE(failing->find("Ihr bisheriger Inhalt ist unverändert."), std::string::npos) << *failing;
  both(old, "a failure after the bytes");

  EXPECT_TRUE(KilledWhile(
      [&] { SaveFile(second.string(), shorter, German(), KillAt(SaveStep::kReserved)); }));
  both(old, "killed before the bytes");
  EXPECT_TRUE(KilledWhile(
      [&] { SaveFile(second.string(), shorter, German(), KillAt(SaveStep::kWritten)); }));
  both(shorter, "killed after the bytes");
}

// Killed between writing its temporary file and renaming it, a save leaves
// the old file and nothing beside it.
TEST_F(WriteFile, AKilledSaveLeavesNoTemporaryFile) {
  const auto path = folder / "messung.csv";
  ASSERT_FALSE(SaveFile(path.string(), "alt\n"));
  EXPECT_TRUE(
      KilledWhile([&] { SaveFile(path.string(), "neu\n", German(), KillAt(SaveStep::kWritten)); }));
  EXPECT_EQ(Read(path), "alt\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
  ASSERT_FALSE(SaveFile(path.string(), "neu\n"));
  EXPECT_EQ(Read(path), "neu\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

// Two programs saving one file at once, each its own content (of another
// length): it holds one of them whole, in place (a hard link) and by
// replacing, time after time.
TEST_F(WriteFile, TwoSavesAtOnceLeaveOneCompleteFile) {
  const auto path = folder / "klasse.pdf";
  const std::string a = "%PDF-a\n" + std::string(300000, 'a') + "\n%%EOF\n";
  const std::string b = "%PDF-b\n" + std::string(100000, 'b') + "\n%%EOF\n";
  for (const bool linked : {true, false}) {
    ASSERT_FALSE(SaveFile(path.string(), "alt\n"));
    if (linked) std::filesystem::create_hard_link(path, folder / "link.pdf");
    for (int pair = 0; pair < 40; ++pair) {
      pid_t children[2];
      for (int k = 0; k < 2; ++k) {
        children[k] = ::fork();
        if (children[k] == 0) ::_exit(SaveFile(path.string(), k == 0 ? a : b) ? 1 : 0);
      }
      for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << pair;
      }
      const std::string now = Read(path);
      ASSERT_TRUE(now == a || now == b) << (linked ? "in place" : "replaced") << ", pair " << pair
                                        << ": " << now.size() << " bytes";
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), linked ? 2 : 1);
    std::filesystem::remove(folder / "link.pdf");
  }
}

TEST_F(WriteFile, RefusesAnEmptyName) {
  const auto message = SaveFile("", "x");
  ASSERT_TRUE(message);
  EXPECT_EQ(*message, "Es wurde nichts gespeichert: Es ist kein Dateiname angegeben.");
}

// A link another user put into a shared folder with the sticky bit (as
// /tmp is) is not followed, when the kernel protects such links: neither
// by an administrator nor by a pupil; one's own link is.
TEST_F(WriteFile, AnotherUsersLinkInASharedFolderIsRefused) {
  std::ifstream setting("/proc/sys/fs/protected_symlinks");
  int protected_symlinks = 0;
  setting >> protected_symlinks;
  if (protected_symlinks != 1) GTEST_SKIP() << "fs.protected_symlinks is off on this machine";
  if (::geteuid() != 0) GTEST_SKIP() << "another user's link needs an administrator to plant it";
  const auto shared = folder / "tmp";
  std::filesystem::create_directory(shared);
  ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  const auto secret = folder / "geheim";
  ASSERT_FALSE(SaveFile(secret.string(), "geheim\n"));
  ASSERT_EQ(::chmod(secret.c_str(), 0666), 0);  // so that only the link's check stands in the way
  const auto link = shared / "kreis.png";
  std::filesystem::create_symlink(secret, link);
  ASSERT_EQ(::lchown(link.c_str(), kStranger, kStranger), 0);
  for (const uid_t user : {uid_t{0}, kPupil}) {
    const std::string message = user == 0
                                    ? SaveFile(link.string(), "bild").value_or("")
                                    : AsUser(user, [&] { return SaveFile(link.string(), "bild"); });
    EXPECT_NE(message.find("Es fehlt das Recht"), std::string::npos) << user << ": " << message;
  }
  EXPECT_EQ(Read(secret), "geheim\n");
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  ASSERT_EQ(::lchown(link.c_str(), 0, 0), 0);
  EXPECT_FALSE(SaveFile(link.string(), "bild"));
  EXPECT_EQ(Read(secret), "bild");
}

TEST_F(WriteFile, SameFileSeesThroughSpellingsAndLinks) {
  ASSERT_FALSE(SaveFile((folder / "a.png").string(), "x"));
  std::filesystem::create_symlink("a.png", folder / "l.png");
  const std::string f = folder.string();
  const struct {
    std::string a, b;
    bool same;
  } cases[] = {
      {f + "/a.png", f + "/a.png", true},
      {f + "/a.png", f + "/./a.png", true},
      {f + "/a.png", f + "/l.png", true},
      {f + "/neu.png", f + "/x/../neu.png", true},
      {f + "/a.png", f + "/b.png", false},
      {f + "/neu.png", f + "/a.png", false},
      {"-", "-", true},
      {"-", f + "/a.png", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SameFile(c.a, c.b), c.same) << c.a << " " << c.b;
}

TEST(WithExtension, AddsTheExtensionOnlyToANameWithout) {
  const struct {
    const char* path;
    const char* expected;
  } cases[] = {
      {"/home/a/x1", "/home/a/x1.csv"},
      {"/home/a/15", "/home/a/15.csv"},
      {"/home/a/tabelle.csv", "/home/a/tabelle.csv"},
      {"/home/a/tabelle.txt", "/home/a/tabelle.txt"},
      {"/home/a.b/x", "/home/a.b/x.csv"},
      {"x", "x.csv"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WithExtension(c.path, ".csv"), c.expected) << c.path;
}

}  // namespace
}  // namespace fsr::app
