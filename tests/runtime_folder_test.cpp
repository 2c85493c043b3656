// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's runtime folder where the session names none: made private,
// and never one that another user could have put there.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "ui/runtime_folder.h"

namespace {

// Each test starts with XDG_RUNTIME_DIR unset and gives back what it was.
class RuntimeFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* was = std::getenv("XDG_RUNTIME_DIR")) saved_ = was;
    unsetenv("XDG_RUNTIME_DIR");
    ASSERT_TRUE(temp_.isValid());
    folder_ = temp_.path().toStdString() + "/runtime-" + std::to_string(getuid());
  }
  void TearDown() override {
    if (saved_)
      setenv("XDG_RUNTIME_DIR", saved_->c_str(), 1);
    else
      unsetenv("XDG_RUNTIME_DIR");
  }
  static std::string Named() {
    const char* named = std::getenv("XDG_RUNTIME_DIR");
    return named ? named : "";
  }
  std::optional<std::string> saved_;
  QTemporaryDir temp_;
  std::string folder_;
};

TEST_F(RuntimeFolder, MakesAPrivateFolderAndNamesIt) {
  fsr::ui::EnsureRuntimeFolder(temp_.path().toStdString());
  EXPECT_EQ(Named(), folder_);
  struct stat seen {};
  ASSERT_EQ(lstat(folder_.c_str(), &seen), 0);
  EXPECT_TRUE(S_ISDIR(seen.st_mode));
  EXPECT_EQ(seen.st_mode & 0777, 0700u);
}

TEST_F(RuntimeFolder, ClosesAnOpenFolderOfItsOwn) {
  std::filesystem::create_directory(folder_);
  chmod(folder_.c_str(), 0777);
  fsr::ui::EnsureRuntimeFolder(temp_.path().toStdString());
  EXPECT_EQ(Named(), folder_);
  struct stat seen {};
  ASSERT_EQ(lstat(folder_.c_str(), &seen), 0);
  EXPECT_EQ(seen.st_mode & 0777, 0700u);
}

// A link planted where the folder belongs (by another user, in a shared
// /tmp) is not followed: the name stays unset and Qt decides as before.
TEST_F(RuntimeFolder, NeverTakesALink) {
  const std::string elsewhere = temp_.path().toStdString() + "/elsewhere";
  std::filesystem::create_directory(elsewhere);
  std::filesystem::create_directory_symlink(elsewhere, folder_);
  fsr::ui::EnsureRuntimeFolder(temp_.path().toStdString());
  EXPECT_EQ(Named(), "");
}

TEST_F(RuntimeFolder, LeavesANamedFolderAlone) {
  setenv("XDG_RUNTIME_DIR", "/run/user/4711", 1);
  fsr::ui::EnsureRuntimeFolder(temp_.path().toStdString());
  EXPECT_EQ(Named(), "/run/user/4711");
  EXPECT_FALSE(std::filesystem::exists(folder_));
}

}  // namespace
