// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/apply_settings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/form1_model.h"
#include "app/number_format.h"

namespace fsr::app {

namespace {

// A designed control set as a user would: a slider moved, a box ticked, a
// beam-width button chosen.
void SetControl(Form1Model& m, const Setting& setting, const SettingValue& value) {
  switch (setting.kind) {
    case SettingKind::kSlider:
      m.MoveScrollBar(*setting.control, std::get<int>(value));
      break;
    case SettingKind::kBeamWidth:
      m.Select(BeamWidthButton(std::get<int>(value)));
      break;
    case SettingKind::kSwitch:
      m.SetTicked(*setting.control, std::get<bool>(value) == setting.tick);
      break;
    default:
      break;
  }
}

}  // namespace

void ApplySettings(Form1Model& model, const GivenSettings& given) {
  const auto settings = Settings();
  const auto each = [&](auto&& apply) {
    for (std::size_t i = 0; i < settings.size(); ++i)
      if (given.values[i]) apply(settings[i], *given.values[i]);
  };
  each([&](const Setting& s, const SettingValue& v) {
    if (s.control || s.kind == SettingKind::kBeamWidth) SetControl(model, s, v);
    if (s.write && !s.on_path) s.write(model, v);
  });
  // The set-up as a whole, so that the path is computed once for it.
  Setup setup = model.experiment().setup();
  each([&](const Setting& s, const SettingValue& v) {
    if (s.put) s.put(setup, v);
  });
  model.experiment().SetSetup(setup);
  each([&](const Setting& s, const SettingValue& v) {
    if (s.write && s.on_path) s.write(model, v);
  });
}

bool SetSetting(Form1Model& model, const Setting& setting, std::string_view typed) {
  if (setting.get && !Enabled(setting, model.experiment().setup(), model.world().apparatus))
    return false;
  std::optional<SettingValue> value;
  const std::string text(typed);
  switch (setting.kind) {
    case SettingKind::kSwitch:
      if (text == "1" || text == "0") value = text == "1";
      break;
    case SettingKind::kWords:
    case SettingKind::kTube:
      value = text;
      break;
    case SettingKind::kSlider:
    case SettingKind::kBeamWidth:
    case SettingKind::kNumber: {
      // Either decimal sign, whatever the locale, and a plain decimal only;
      // rounded to a step, clamped before it becomes an integer (a typed
      // 4294967386 is not 90).
      std::string number = text;
      std::replace(number.begin(), number.end(), ',', '.');
      const bool negative = !number.empty() && number.front() == '-';
      const std::optional<double> magnitude =
          ParseDecimal(std::string_view(number).substr(negative ? 1 : 0));
      if (!magnitude) break;
      const double read = negative ? -*magnitude : *magnitude;
      const StepRange range = RangeOf(setting);
      const double steps = read * std::pow(10.0, setting.places);
      value =
          static_cast<int>(std::lround(std::clamp(steps, double(range.min), double(range.max))));
      break;
    }
    default:
      break;
  }
  if (!value) return false;
  if (setting.kind == SettingKind::kWords && std::get<std::string>(*value) != setting.words[0] &&
      std::get<std::string>(*value) != setting.words[1]) {
    return false;
  }
  if (setting.put) {
    Setup setup = model.experiment().setup();
    setting.put(setup, *value);
    model.experiment().SetSetup(setup);
  } else if (setting.write) {
    setting.write(model, *value);
  } else if (setting.control) {
    SetControl(model, setting, *value);
  } else {
    return false;
  }
  return true;
}

}  // namespace fsr::app
