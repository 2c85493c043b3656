// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "app/apply_settings.h"
#include "app/form1_model.h"
#include "app/settings.h"

namespace fsr::test {

// A set-up setting changed as its control in a face changes it: by the
// setting's name and its text as a link writes it ("1", "coils", "90").
inline void ChangeSetting(app::Form1Model& model, std::string_view name, std::string_view text) {
  const app::Setting* setting = app::FindSetting(name);
  ASSERT_NE(setting, nullptr) << name;
  EXPECT_TRUE(app::SetSetting(model, *setting, text)) << name << "=" << text;
}

}  // namespace fsr::test
