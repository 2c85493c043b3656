// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace fsr::ui {

// A login session names a private runtime folder; a root shell or a
// container often has none, and Qt then warns at every start before it
// makes /tmp/runtime-<user> itself. Call before the application is made: the
// same folder is made here (in `temp`), quietly, and only used when it is a real folder
// of this user's, closed to others.
void EnsureRuntimeFolder(const std::string& temp = "/tmp");

}  // namespace fsr::ui
