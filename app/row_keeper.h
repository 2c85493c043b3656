// SPDX-FileCopyrightText: 2027 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/catalogue.h"

namespace fsr::app {

// Where the desktop keeps a window's unsaved rows across a crash: the
// user's state folder, `$XDG_STATE_HOME/fadenstrahlrohr`, else
// `$HOME/.local/state/fadenstrahlrohr` (the XDG base directories; a
// relative XDG_STATE_HOME counts as none). Empty where neither is set.
std::string KeptRowsFolder(const char* xdg_state_home, const char* home);

// The unsaved rows of one running window, kept in a file of its own in the
// state folder (through the one file writer: complete or not at all) at
// every change, so that a crash, a kill or a lost display costs nothing;
// the rows windows that are gone left behind, offered to the next window.
// A window is alive while it holds the lock on its file's companion
// `.lock`: the kernel releases it however the window ends, so that rows
// whose lock can be taken belong to no running window, and a window that
// finds them holds their locks until it has been answered (two windows
// started at once do not both offer them).
class RowKeeper {
 public:
  // Nothing kept (a window of a test, a snapshot).
  RowKeeper() = default;
  // Keeps in `folder` (made where missing); empty (no home to keep in):
  // nowhere, which is said at the first rows.
  explicit RowKeeper(std::string folder);
  ~RowKeeper();
  RowKeeper(const RowKeeper&) = delete;
  RowKeeper& operator=(const RowKeeper&) = delete;

  // The rows of windows that are gone (MeasurementLog::Kept lines), until
  // Answered; and how many lines they are.
  const std::string& offered() const { return offered_; }
  std::size_t offered_lines() const;
  // The question was answered (the rows taken into this window's log or
  // not): the gone windows' files are removed.
  void Answered();

  // What this window keeps now: the unsaved rows (Form1Model::RowsToKeep),
  // or nothing, which removes its file. Written only where it changed. A
  // folder that cannot take the file is said once (the notice returned,
  // in the catalogue's language); the rows stay in the window.
  std::optional<std::string> Keep(std::string_view rows, const Catalogue& texts = German());

 private:
  struct Gone {
    std::string rows_file;
    int lock = -1;  // held until answered
  };
  bool wanted_ = false;  // a window that keeps its rows
  std::string folder_;
  std::string own_;  // this window's rows file, without its folder
  int lock_ = -1;    // the lock that says this window is alive
  std::vector<Gone> gone_;
  std::string offered_;
  std::string kept_;     // what the file holds
  bool failed_ = false;  // the folder refused once: said, not said again
};

}  // namespace fsr::app
