// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The functions the page calls, for WebAssembly: a thin C layer over the
// bridge. The page keeps the bridge's address and passes it back.
#include <emscripten/emscripten.h>

#include <optional>
#include <string>

#include "app/apply_settings.h"
#include "app/link_query.h"
#include "web/bridge.h"
#include "web/json.h"

using fsr::web::Bridge;

namespace {

// A returned string lives in the bridge until the next call that returns one.
const char* Keep(Bridge* bridge, std::string text) {
  bridge->scratch = std::move(text);
  return bridge->scratch.c_str();
}

// Why an action on the control named `name` was refused, empty when taken.
const char* Refused(Bridge* bridge, fsr::app::Refusal refusal, const char* name) {
  if (refusal == fsr::app::Refusal::None) return "";
  return Keep(bridge, fsr::app::Explain(refusal, name));
}

// A row number the page passes is checked before the model sees it.
bool IsRow(const Bridge* b, int row) {
  return row >= 0 && static_cast<std::size_t>(row) < b->model().log().rows().size();
}

}  // namespace

extern "C" {

// The language and view a link chooses, read as the link's settings are,
// before there is a bridge: {"lang":"en","contrast":""}, empty where the link
// chooses none. Kept in a buffer of its own until the next call.
EMSCRIPTEN_KEEPALIVE const char* fsr_link_choices(const char* query) {
  static std::string kept;
  const fsr::app::ParsedLink link = fsr::app::ParseLinkQuery(query);
  kept = "{\"lang\":" + fsr::web::JsonString(link.language) +
         ",\"contrast\":" + fsr::web::JsonString(link.contrast) + "}";
  return kept.c_str();
}
EMSCRIPTEN_KEEPALIVE Bridge* fsr_create(const char* decimal_separator, int english) {
  return new Bridge(decimal_separator, english != 0);
}
EMSCRIPTEN_KEEPALIVE void fsr_add_text(Bridge* b, const char* context, const char* source,
                                       const char* translation) {
  b->AddText(context, source, translation);
}
EMSCRIPTEN_KEEPALIVE const char* fsr_design(Bridge* b) {
  return Keep(b, b->DesignJson());
}
EMSCRIPTEN_KEEPALIVE const char* fsr_page_texts(Bridge* b) {
  return Keep(b, b->PageTextsJson());
}
EMSCRIPTEN_KEEPALIVE const char* fsr_teacher_notes(Bridge* b) {
  return Keep(b, b->TeacherNotesJson());
}
EMSCRIPTEN_KEEPALIVE const char* fsr_state(Bridge* b) {
  return Keep(b, b->StateJson());
}
EMSCRIPTEN_KEEPALIVE void fsr_start(Bridge* b) {
  b->Start();
}
EMSCRIPTEN_KEEPALIVE const char* fsr_apply_link(Bridge* b, const char* query) {
  return Keep(b, b->ApplyLink(query));
}
EMSCRIPTEN_KEEPALIVE void fsr_restart(Bridge* b) {
  b->Restart();
}
// The user's actions on a control named by the page. Each returns why it was
// refused (an unknown name, a control of another kind), empty when taken;
// the page reports a refusal on its console.
EMSCRIPTEN_KEEPALIVE const char* fsr_move(Bridge* b, const char* bar, int position) {
  return Refused(b, b->model().MoveScrollBar(bar, position), bar);
}
// 1 where `key` (a KeyboardEvent.key) is one that moves a slider; the page
// leaves the others to the browser.
EMSCRIPTEN_KEEPALIVE int fsr_is_slider_key(const char* key) {
  return fsr::app::SliderKeyNamed(key) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE const char* fsr_slider_key(Bridge* b, const char* bar, const char* key) {
  const std::optional<fsr::app::SliderKey> k = fsr::app::SliderKeyNamed(key);
  if (!k) return Keep(b, "not a key that moves a slider: " + std::string(key));
  return Refused(b, b->model().PressSliderKey(bar, *k), bar);
}
EMSCRIPTEN_KEEPALIVE const char* fsr_tick(Bridge* b, const char* box, int ticked) {
  return Refused(b, b->model().SetTicked(box, ticked != 0), box);
}
EMSCRIPTEN_KEEPALIVE const char* fsr_select(Bridge* b, const char* radio) {
  return Refused(b, b->model().Select(radio), radio);
}
EMSCRIPTEN_KEEPALIVE const char* fsr_click(Bridge* b, const char* button) {
  return Refused(b, b->model().Click(button), button);
}
EMSCRIPTEN_KEEPALIVE void fsr_escape(Bridge* b) {
  b->model().EscapePressed();
}
// The control that takes the keyboard after `control` hid itself.
EMSCRIPTEN_KEEPALIVE const char* fsr_focus_after_hidden(Bridge* b, const char* control) {
  return Keep(b, std::string(b->model().FocusAfterHidden(control)));
}
EMSCRIPTEN_KEEPALIVE void fsr_set_high_contrast(Bridge* b, int on) {
  b->model().SetHighContrast(on != 0);
}
EMSCRIPTEN_KEEPALIVE void fsr_request_close(Bridge* b) {
  b->model().RequestClose();
}
EMSCRIPTEN_KEEPALIVE void fsr_answer_discard(Bridge* b, int discard) {
  b->model().AnswerDiscard(discard != 0);
}

// The measurement log.
EMSCRIPTEN_KEEPALIVE const char* fsr_log_texts(Bridge* b) {
  return Keep(b, b->LogTextsJson());
}
EMSCRIPTEN_KEEPALIVE const char* fsr_log(Bridge* b) {
  return Keep(b, b->LogJson());
}
EMSCRIPTEN_KEEPALIVE const char* fsr_log_if_changed(Bridge* b) {
  return Keep(b, b->LogJsonIfChanged());
}
EMSCRIPTEN_KEEPALIVE const char* fsr_log_csv(Bridge* b) {
  return Keep(b, b->LogCsv());
}
EMSCRIPTEN_KEEPALIVE const char* fsr_log_tab_separated(Bridge* b) {
  return Keep(b, b->LogTabSeparated());
}
EMSCRIPTEN_KEEPALIVE void fsr_log_take(Bridge* b) {
  b->model().TakeMeasurement();
}
EMSCRIPTEN_KEEPALIVE void fsr_log_measure(Bridge* b) {
  b->model().MeasureDiameter();
}
EMSCRIPTEN_KEEPALIVE int fsr_log_diameter(Bridge* b, int row, const char* text) {
  return IsRow(b, row) && b->model().SetDiameter(static_cast<std::size_t>(row), text) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int fsr_log_diameter_uncertainty(Bridge* b, int row, const char* text) {
  return IsRow(b, row) && b->model().SetDiameterUncertainty(static_cast<std::size_t>(row), text)
             ? 1
             : 0;
}
EMSCRIPTEN_KEEPALIVE void fsr_log_delete(Bridge* b, int row) {
  if (IsRow(b, row)) b->model().DeleteMeasurement(static_cast<std::size_t>(row));
}
EMSCRIPTEN_KEEPALIVE void fsr_log_saved(Bridge* b) {
  b->model().LogSaved();
}
// The rows as text to keep in the browser's storage, and such text added
// back after a reload (Bridge::AddKeptRows).
EMSCRIPTEN_KEEPALIVE const char* fsr_log_kept(Bridge* b) {
  return Keep(b, b->model().RowsToKeep());
}
EMSCRIPTEN_KEEPALIVE const char* fsr_log_add_kept(Bridge* b, const char* kept) {
  return Keep(b, b->AddKeptRows(kept));
}
EMSCRIPTEN_KEEPALIVE void fsr_log_close(Bridge* b) {
  b->model().CloseLog();
}

// The set-up beside the log: its texts and rows, and the tube by its index
// in the list of tubes (out of range: nothing changes).
EMSCRIPTEN_KEEPALIVE const char* fsr_setup_texts(Bridge* b) {
  return Keep(b, b->SetupJson());
}
EMSCRIPTEN_KEEPALIVE void fsr_set_tube(Bridge* b, int index) {
  b->model().experiment().ChooseTube(index);
}
// A tube of one's own from its four fields as typed, one per line; why it
// was refused shows in the state's set-up.
EMSCRIPTEN_KEEPALIVE void fsr_set_own_tube(Bridge* b, const char* typed) {
  std::vector<std::string> fields;
  std::string_view rest(typed);
  while (fields.size() < std::size(fsr::kTubeParts)) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    fields.emplace_back(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  b->model().experiment().SetOwnTube(fields);
}
// One setting of the set-up by its name, as its control gives it (a
// switch "1" or "0", a word, a number as typed); 0 where nothing changed.
EMSCRIPTEN_KEEPALIVE int fsr_set_setting(Bridge* b, const char* name, const char* typed) {
  const fsr::app::Setting* setting = fsr::app::FindSetting(name);
  return setting && fsr::app::SetSetting(b->model(), *setting, typed) ? 1 : 0;
}
// The moving electron: its texts, shown or hidden, played or paused, a
// step (direction -1 or 1), the slow motion's index, the arrows' bits, and
// the wall clock's milliseconds since the last frame.
EMSCRIPTEN_KEEPALIVE const char* fsr_electron_texts(Bridge* b) {
  return Keep(b, b->ElectronTextsJson());
}
EMSCRIPTEN_KEEPALIVE void fsr_show_electron(Bridge* b, int on) {
  if (on)
    b->model().electron().ShowAt(b->model().electron().asked_ns());
  else
    b->model().electron().Hide();
}
EMSCRIPTEN_KEEPALIVE void fsr_play_electron(Bridge* b, int on) {
  b->model().electron().Play(on != 0);
}
EMSCRIPTEN_KEEPALIVE void fsr_set_reduced_motion(Bridge* b, int on) {
  b->model().electron().SetReducedMotion(on != 0);
}
EMSCRIPTEN_KEEPALIVE void fsr_step_electron(Bridge* b, int direction) {
  b->model().electron().Step(direction);
}
EMSCRIPTEN_KEEPALIVE void fsr_set_motion_speed(Bridge* b, int index) {
  b->model().electron().SetSpeed(index);
}
EMSCRIPTEN_KEEPALIVE void fsr_set_arrows(Bridge* b, int arrows) {
  b->model().electron().SetArrows(static_cast<std::uint8_t>(arrows));
}
EMSCRIPTEN_KEEPALIVE void fsr_advance_electron(Bridge* b, double wall_ms) {
  b->model().electron().Advance(wall_ms);
}
// The path as a CSV table in the page's number format.
EMSCRIPTEN_KEEPALIVE const char* fsr_path_csv(Bridge* b) {
  return Keep(b, b->model().experiment().PathTable());
}

// The frame at `size` x `size` pixels (0: its own size).
EMSCRIPTEN_KEEPALIVE const std::uint8_t* fsr_frame_rgba(Bridge* b, int size) {
  return b->FrameRgba(size);
}

}  // extern "C"
