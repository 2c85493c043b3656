// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/bridge.h"

#include <cmath>

#include "app/accessible_texts.h"
#include "app/electron_motion.h"
#include "app/form_design.h"
#include "app/link_query.h"
#include "app/setup_choices.h"
#include "web/json.h"

// The model's state after every event: the controls, the set-up, the
// electron, what a screen reader says.

namespace fsr::web {

namespace {

// What a screen reader says of the sliders' values and of the picture.
void AppendSpoken(std::string& out, const app::Form1Model& model) {
  out.push_back('{');
  bool first = true;
  for (const app::Spoken& spoken : app::SpokenTexts(model)) {
    if (!first) out.push_back(',');
    first = false;
    AppendJsonString(out, app::NameOf(spoken.control));
    out.push_back(':');
    AppendJsonString(out, spoken.text);
  }
  out.push_back('}');
}

// A setting's value as the page's controls take it: a switch true or
// false, a number in its units, a word as a string.
void AppendSettingValue(std::string& out, const app::Setting& setting,
                        const app::SettingValue& value) {
  if (const bool* on = std::get_if<bool>(&value)) {
    out.append(Flag(*on));
  } else if (const int* steps = std::get_if<int>(&value)) {
    out.append(app::Decimal(*steps, setting.places));
  } else {
    AppendJsonString(out, std::get<std::string>(value));
  }
}

// The set-up as it stands: each row's value, whether it may be changed
// now and its remark, by the row's name; the tube's index in the list and,
// for a tube of one's own, its numbers and why they were refused.
void AppendSetupState(std::string& out, const app::Form1Model& model) {
  const app::Setup setup = model.experiment().setup();
  const Apparatus& apparatus = model.world().apparatus;
  const std::vector<const app::Setting*> rows = app::SetupRows();
  const auto each = [&](const char* key, auto&& append) {
    out.append(key).push_back('{');
    bool first = true;
    for (const app::Setting* s : rows) {
      if (!first) out.push_back(',');
      first = false;
      AppendJsonString(out, s->name);
      out.push_back(':');
      append(*s);
    }
    out.push_back('}');
  };
  each("{\"values\":", [&](const app::Setting& s) { AppendSettingValue(out, s, s.get(setup)); });
  each(",\"enabled\":",
       [&](const app::Setting& s) { out.append(Flag(app::Enabled(s, setup, apparatus))); });
  each(",\"notes\":",
       [&](const app::Setting& s) { AppendJsonString(out, s.note ? s.note(model) : ""); });
  // A preset's numbers are not typed in: only one's own tube's are sent.
  const bool own = model.experiment().own_tube();
  out.append(",\"tube\":");
  AppendInt(out, app::TubeIndex(model.experiment().tube()));
  out.append(",\"word\":");
  AppendJsonString(out, model.experiment().tube());
  out.append(",\"own\":").append(Flag(own));
  out.append(",\"ownFields\":");
  if (own) {
    AppendJsonStrings(
        out, app::TubeFields(DimensionsOf(model.world().apparatus), model.decimal_separator()));
  } else {
    out.append("[]");
  }
  out.append(",\"ownMessage\":");
  AppendJsonString(out, model.experiment().own_tube_message());
  out.push_back('}');
}

}  // namespace

// The moving electron as it stands: shown, playing, the speed's index,
// the arrows' bits, the numbers beside it and what the arrows show.
void Bridge::AppendElectronState(std::string& out) const {
  const app::Form1Model& m = *model_;
  // Hidden, it has nothing to say (and a slider's move costs nothing more).
  const bool shown = m.electron().shown();
  out.append("{\"shown\":").append(Flag(shown));
  out.append(",\"playing\":").append(Flag(m.electron().playing()));
  out.append(",\"canPlay\":").append(Flag(m.electron().CanPlay()));
  out.append(",\"speed\":");
  AppendInt(out, m.electron().speed());
  out.append(",\"arrows\":");
  AppendInt(out, m.electron().arrows());
  out.append(",\"numbers\":");
  if (shown && !m.hidden().electron) {
    AppendJsonStrings(
        out, app::ElectronNumbers(m.world(), m.electron().ns(), texts_, m.decimal_separator()));
  } else {
    out.append("[]");
  }
  out.append(",\"spoken\":");
  AppendJsonString(out, shown ? app::ElectronSpoken(m.world(), texts_) : std::string());
  out.push_back('}');
}

std::string Bridge::StateJson() const {
  const app::FormState& s = model_->state();
  std::string out;
  out.reserve(2048);
  // One array of all controls, in design order.
  const auto list = [&](const char* key, const auto& item) {
    out.append(key).append(":[");
    for (std::size_t i = 0; i < s.value.size(); ++i) {
      if (i > 0) out.push_back(',');
      item(i);
    }
    out.append("],");
  };
  out.push_back('{');
  list("\"value\"", [&](std::size_t i) { AppendInt(out, s.value[i]); });
  list("\"min\"", [&](std::size_t i) { AppendInt(out, s.minimum[i]); });
  list("\"max\"", [&](std::size_t i) { AppendInt(out, s.maximum[i]); });
  list("\"visible\"", [&](std::size_t i) { out.append(Flag(s.visible[i])); });
  list("\"text\"", [&](std::size_t i) { AppendJsonString(out, s.text[i]); });
  const char* pages[] = {"simulation", "info", "coils"};
  out.append("\"closed\":").append(Flag(s.closed));
  out.append(",\"page\":\"").append(pages[static_cast<int>(model_->page())]).append("\"");
  out.append(",\"link\":");
  AppendJsonString(out, app::LinkQuery(*model_, chosen_));
  out.append(",\"frames\":");
  AppendInt(out, model_->frames_drawn());
  out.append(",\"runs\":");
  AppendInt(out, model_->trajectory_runs());
  out.append(",\"log_open\":").append(Flag(s.log_open));
  out.append(",\"asking\":").append(Flag(s.asking_to_discard));
  // Moves where the rows to keep may have: the page asks for them only then.
  out.append(",\"keptRevision\":").append(std::to_string(model_->RowsToKeepRevision()));
  // What the question says is lost, as the model words it.
  if (s.asking_to_discard)
    out.append(",\"discardDetail\":")
        .append(JsonString(texts_.Translate("Log", model_->DiscardDetail())));
  out.append(",\"unsaved\":").append(Flag(model_->log().unsaved()));
  out.append(",\"high_contrast\":").append(Flag(s.high_contrast));
  // What a test hides beyond the log: the tube's choice with the coils' data.
  out.append(",\"hide_coils\":").append(Flag(model_->hidden().coils));
  out.append(",\"setup\":");
  AppendSetupState(out, *model_);
  out.append(",\"electron\":");
  AppendElectronState(out);
  out.append(",\"spoken\":");
  AppendSpoken(out, *model_);
  out.push_back('}');
  return out;
}

}  // namespace fsr::web
