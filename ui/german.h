// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

namespace fsr::ui {

// Every text of the program is German, Qt's own too (the context menus of
// the text fields and scroll bars): installs Qt's German translation on
// `app`. Returns false when the translation is not installed; the texts
// then stay Qt's English ones.
bool InstallGermanQtTexts(QCoreApplication& app);

}  // namespace fsr::ui
