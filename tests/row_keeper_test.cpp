// SPDX-FileCopyrightText: 2027 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's unsaved rows kept in the user's state folder: a window's
// own while it runs, offered to the next once it is gone, removed when it
// quits.
#include "app/row_keeper.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace fsr::app {
namespace {

TEST(KeptRowsFolder, TheStateFolderOfTheXdgBaseDirectories) {
  const struct {
    const char *state, *home, *folder;
  } cases[] = {
      {"/home/a/.state", "/home/a", "/home/a/.state/fadenstrahlrohr"},
      {nullptr, "/home/a", "/home/a/.local/state/fadenstrahlrohr"},
      {"", "/home/a", "/home/a/.local/state/fadenstrahlrohr"},
      {"relativ", "/home/a", "/home/a/.local/state/fadenstrahlrohr"},
      {nullptr, nullptr, ""},
      {nullptr, "", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(KeptRowsFolder(c.state, c.home), c.folder) << (c.state ? c.state : "(none)");
}

class Keeper : public ::testing::Test {
 protected:
  Keeper()
      : home(std::filesystem::temp_directory_path() / ("fsr-keep-" + std::to_string(::getpid()))),
        folder((home / ".local/state/fadenstrahlrohr").string()) {}
  ~Keeper() override { std::filesystem::remove_all(home); }
  std::size_t Files() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
  }
  std::filesystem::path home;
  std::string folder;
};

// A window keeps its rows while it runs; no other window takes them. Gone
// without quitting (its lock released, as a crash or a kill releases it),
// they are offered to the next window alone, and removed once answered.
TEST_F(Keeper, AGoneWindowsRowsAreOfferedToTheNextOnly) {
  auto first = std::make_unique<RowKeeper>(folder);  // the folder made
  EXPECT_EQ(first->Keep("250 1100 0 0.0007616 14.1 -\n"), std::nullopt);
  EXPECT_EQ(first->Keep("250 1100 0 0.0007616 14.1 -\n200 1100 0 0.0007616 12.6 -\n"),
            std::nullopt);
  EXPECT_EQ(RowKeeper(folder).offered(), "") << "a running window's rows";
  first.reset();  // gone, its rows kept

  RowKeeper second(folder);
  EXPECT_EQ(second.offered(), "250 1100 0 0.0007616 14.1 -\n200 1100 0 0.0007616 12.6 -\n");
  EXPECT_EQ(second.offered_lines(), 2u);
  EXPECT_EQ(RowKeeper(folder).offered(), "") << "offered by the window that found them";
  second.Answered();
  EXPECT_EQ(second.offered(), "");
  EXPECT_EQ(RowKeeper(folder).offered(), "") << "answered, they are gone";
}

// A window that quits keeps nothing: its rows are removed as it goes, and
// nothing of it is left.
TEST_F(Keeper, AWindowThatQuitsLeavesNothing) {
  {
    RowKeeper window(folder);
    window.Keep("250 1100 0 0.0007616 14.1 -\n");
    EXPECT_EQ(Files(), 2u);  // its rows and its lock
    window.Keep("");
  }
  EXPECT_EQ(Files(), 0u);
  EXPECT_EQ(RowKeeper(folder).offered(), "");
}

// Where the state folder cannot be made (a read-only or missing home), the
// window says so once, at its first rows, and goes on.
TEST_F(Keeper, AFolderThatCannotBeMadeIsSaidOnce) {
  std::filesystem::create_directories(home);
  std::ofstream(home / "datei") << "x";
  RowKeeper blocked((home / "datei/fadenstrahlrohr").string());
  const std::optional<std::string> notice = blocked.Keep("250 1100 0 0.0007616 14.1 -\n");
  ASSERT_TRUE(notice);
  EXPECT_NE(notice->find("nicht für den Fall eines Absturzes aufbewahren"), std::string::npos)
      << *notice;
  EXPECT_EQ(blocked.Keep("200 1100 0 0.0007616 12.6 -\n"), std::nullopt);
  // No home at all (HOME unset): said once as well.
  RowKeeper homeless{std::string()};
  EXPECT_TRUE(homeless.Keep("250 1100 0 0.0007616 14.1 -\n"));
  EXPECT_EQ(homeless.Keep("200 1100 0 0.0007616 12.6 -\n"), std::nullopt);
  // A window that keeps nothing (a test's, a snapshot's) says nothing.
  RowKeeper nowhere;
  EXPECT_EQ(nowhere.Keep("250 1100 0 0.0007616 14.1 -\n"), std::nullopt);
}

}  // namespace
}  // namespace fsr::app
