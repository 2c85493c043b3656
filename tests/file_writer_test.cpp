// The one file writer of the program: complete or nothing, the old file
// kept on a full disk, links written through, permissions kept.
#include "app/file_writer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fsr::app {
namespace {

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
  ASSERT_FALSE(WriteFileAtomically(path.string(), "alt\n"));
  ASSERT_FALSE(WriteFileAtomically(path.string(), "neu;1,5\n"));
  EXPECT_EQ(Read(path), "neu;1,5\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
  // An ordinary document, not one only its owner may read.
  EXPECT_NE(std::filesystem::status(path).permissions() & std::filesystem::perms::group_read,
            std::filesystem::perms::none);
}

TEST_F(WriteFile, AFailureIsReportedInGermanAndWritesNothing) {
  const auto missing = folder / "gibt-es-nicht" / "messung.csv";
  const std::optional<std::string> message = WriteFileAtomically(missing.string(), "x");
  ASSERT_TRUE(message);
  EXPECT_NE(message->find("wurde nicht gespeichert"), std::string::npos) << *message;
  EXPECT_NE(message->find("Ordner"), std::string::npos) << *message;
  // A folder where the file should go: the folder stays as it was.
  const auto taken = folder / "ordner.csv";
  std::filesystem::create_directory(taken);
  EXPECT_TRUE(WriteFileAtomically(taken.string(), "x"));
  EXPECT_TRUE(std::filesystem::is_directory(taken));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(WriteFile, WritesThroughALinkToTheFileItNames) {
  const auto real = folder / "real.csv";
  ASSERT_FALSE(WriteFileAtomically(real.string(), "alt\n"));
  std::filesystem::create_directory(folder / "links");
  const auto link = folder / "links" / "messung.csv";
  std::filesystem::create_symlink("../real.csv", link);
  ASSERT_FALSE(WriteFileAtomically(link.string(), "neu\n"));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(Read(real), "neu\n");
  // A link in a circle is refused with a message, not followed for ever.
  std::filesystem::create_symlink("b", folder / "a");
  std::filesystem::create_symlink("a", folder / "b");
  const auto message = WriteFileAtomically((folder / "a").string(), "x");
  ASSERT_TRUE(message);
  EXPECT_NE(message->find("im Kreis"), std::string::npos) << *message;
}

TEST_F(WriteFile, KeepsThePermissionsOfTheFileItReplaces) {
  const auto path = folder / "privat.csv";
  ASSERT_FALSE(WriteFileAtomically(path.string(), "alt\n"));
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  ASSERT_FALSE(WriteFileAtomically(path.string(), "neu\n"));
  EXPECT_EQ(std::filesystem::status(path).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// The temporary file's name is short, so the longest name a folder takes
// (255 bytes) can be saved.
TEST_F(WriteFile, SavesUnderTheLongestNameAFolderTakes) {
  const auto path = folder / (std::string(251, 'm') + ".csv");
  EXPECT_FALSE(WriteFileAtomically(path.string(), "x"));
  EXPECT_EQ(Read(path), "x");
}

// A full disk, made by a limit on the size of files this process writes
// (the write then fails as on a full disk): the old file stays whole, no
// temporary file is left, and the failure is said in German.
TEST_F(WriteFile, AFullDiskKeepsTheOldFileAndSaysSo) {
  const auto path = folder / "keep.png";
  const std::string old(6000, 'o');
  ASSERT_FALSE(WriteFileAtomically(path.string(), old));
  rlimit before {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const auto message = WriteFileAtomically(path.string(), std::string(54606, 'n'));
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, ignored);
  ASSERT_TRUE(message);
  EXPECT_NE(message->find("kein Platz"), std::string::npos) << *message;
  EXPECT_EQ(Read(path), old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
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
  for (const auto& c : cases) EXPECT_EQ(WithExtension(c.path, ".csv"), c.expected) << c.path;
}

}  // namespace
}  // namespace fsr::app
