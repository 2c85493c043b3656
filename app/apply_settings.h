// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "app/settings.h"

namespace fsr::app {

class Form1Model;

// Applies given settings to a model in its start-up state, as a user would
// set the controls: the designed controls in the order of the table, then
// the set-up as a whole (one path for it), then the electron on that path.
void ApplySettings(Form1Model& model, const GivenSettings& given);

// A face's change of one setting, as its control gives it: a switch "1" or
// "0", a word, a number as typed (either decimal sign; rounded to the
// setting's step and put back within its range). What cannot be read, and
// a setting the face may not change now, changes nothing (false).
bool SetSetting(Form1Model& model, const Setting& setting, std::string_view typed);

}  // namespace fsr::app
