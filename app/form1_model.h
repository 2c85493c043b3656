// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/apparatus_sliders.h"
#include "app/control_id.h"
#include "app/electron_player.h"
#include "app/experiment.h"
#include "app/hidden_parts.h"
#include "app/measurement_log.h"
#include "app/setup_choices.h"
#include "app/slider_keys.h"
#include "render/frame.h"
#include "scene/world.h"

namespace fsr::app {

enum class Page { Simulation, Information, CoilData };

// The window's state as plain values: what each control of the design shows,
// indexed like Form1Design(). A face mirrors these into its widgets.
struct FormState {
  std::vector<int> value;  // scroll bars: position; check boxes, radio buttons: 1 if ticked
  std::vector<int> minimum, maximum;  // scroll bars: the range they take now (a tube's ratings
                                      // narrow the designed one); other controls 0
  std::vector<char> visible;          // shown (as far as the control itself decides)
  std::vector<std::string> text;      // read-only fields: the text shown (UTF-8)
  bool closed = false;                // "ENDE": the window is to close
  bool log_open = false;              // the measurement log is shown
  bool asking_to_discard = false;     // "Messprotokoll verwerfen?" waits for an answer
  bool high_contrast = false;         // captions in the high-contrast view's colours
};

// The window's behaviour without any widget: its state, the simulation model
// and the offscreen frame, and every handler of the window under its own
// name. A face tells the model what the user did (MoveScrollBar, SetTicked,
// Select, Click, WindowActivated, PaintRequested), then mirrors the state.
// The experiment's set-up and the electron's player are objects of their own
// beside the form (experiment(), electron()); the model draws for them.
//
// As with real controls, setting a position or a tick from code raises the
// change handler only when the value actually changes; nested handlers
// (the "0" and "Null" buttons) run inside the handler that set the value.
class Form1Model {
 public:
  // `decimal_separator` is the user's locale's (UTF-8): "," in a German one;
  // `texts` the catalogue of the user's language, which outlives the model.
  explicit Form1Model(std::string decimal_separator = ".", const Catalogue& texts = German());
  ~Form1Model();
  Form1Model(const Form1Model&) = delete;
  Form1Model& operator=(const Form1Model&) = delete;

  // Where finished frames go (the face's paint box); none by default.
  void SetPaintTarget(PaintTarget* target);

  // What the user did, to the control of an id or, from a face, of a design
  // name. A name that is no control's, or a control that cannot take the
  // action (a tick on a slider, a click on a field), is refused: nothing
  // changes, and the result says why.
  Refusal MoveScrollBar(Id bar, int position);  // clamped to the bar's range
  Refusal MoveScrollBar(std::string_view bar, int position);
  // A key pressed on a focused slider moves it by SliderKeyTarget.
  Refusal PressSliderKey(Id bar, SliderKey key);
  Refusal PressSliderKey(std::string_view bar, SliderKey key);
  Refusal SetTicked(Id box, bool ticked);  // check boxes
  Refusal SetTicked(std::string_view box, bool ticked);
  Refusal Select(Id radio_button);  // the beam-width buttons
  Refusal Select(std::string_view radio_button);
  Refusal Click(Id button);
  Refusal Click(std::string_view button);
  // The window got the keyboard focus; the first time it builds the scene.
  void WindowActivated();
  // The system asks for the picture to be painted.
  void PaintRequested() { PaintBox1Paint(); }
  // Escape: an information page shown goes back to the simulation, as its
  // "Simulation" button does.
  void EscapePressed();
  // The high-contrast view (Ctrl+K, or the system's or browser's setting):
  // captions in TextColour(…, true); the picture and the behaviour stay.
  void SetHighContrast(bool on) { state_.high_contrast = on; }
  void ToggleHighContrast() { state_.high_contrast = !state_.high_contrast; }

  // The set-up: the tube, the physics, what the picture shows, the path.
  Experiment& experiment() { return experiment_; }
  const Experiment& experiment() const { return experiment_; }
  // The electron on its path and its slow motion.
  ElectronPlayer& electron() { return electron_; }
  const ElectronPlayer& electron() const { return electron_; }

  // The control that takes the keyboard focus when `control` hid itself
  // by its own action: the one now shown in its place ("Info" gives way to
  // "Simulation"), otherwise the view's first slider. By name, an unknown
  // one gives the first slider too.
  Id FocusAfterHidden(Id control) const;
  std::string_view FocusAfterHidden(std::string_view control) const;

  // The state, by id, or by a design name written in a face or a test.
  const FormState& state() const { return state_; }
  int Position(Id bar) const;
  ScrollRange Range(Id bar) const;  // the designed range, as far as the tube takes it
  bool Ticked(Id box) const;
  bool Visible(Id control) const;
  const std::string& Text(Id edit) const;
  int Position(std::string_view bar) const;
  bool Ticked(std::string_view box) const;
  bool Visible(std::string_view control) const;
  const std::string& Text(std::string_view edit) const;
  int SelectedBeamWidth() const;  // the selected beam-width button
  Page page() const;

  const std::string& decimal_separator() const { return decimal_separator_; }
  const Catalogue& texts() const { return *texts_; }
  const World& world() const { return *world_; }
  const Raster& frame() const { return offscreen_->raster(); }
  int trajectory_runs() const { return trajectory_runs_; }
  int frames_drawn() const { return frames_drawn_; }

  // The handlers.
  void FormCreate();
  void FormActivate();
  void RebuildScene();
  void DrawScene();
  void PaintBox1Paint();
  void ScrollBar1Change();
  void ScrollBar2Change();
  void Button3Click();
  void ScrollBar4Change();
  void ScrollBar3Change();
  void ScrollBar5Change();
  void Button5Click();
  void Button4Click();
  void CheckBox1Click();
  void CheckBox2Click();
  void CheckBox3Click();
  void CheckBox4Click();
  void CheckBox5Click();
  void CheckBox6Click();
  void RadioButtonClick(int beam_width);  // RadioButton1Click .. RadioButton5Click
  void Button1Click();
  void Button6Click();
  void Button7Click();
  void Button8Click();
  void Button2Click();
  void Button9Click();  // "Messprotokoll": opens the measurement log

  // The measurement log. Rows are taken at the present settings; the
  // program's own diameter works where the beam goes once round inside the
  // bulb (the last row taken at these settings gets it, wherever it is in
  // the log; where there is none, a new row).
  const MeasurementLog& log() const { return log_; }
  // What a test hides from the student (set by a link or the command, kept
  // in the address): without the measuring the program measures no
  // diameter, without the coils' data their page cannot be opened.
  const Hidden& hidden() const { return hidden_; }
  void SetHidden(const Hidden& hidden);
  // Closed, the log takes the electron's controls with it: playing stops
  // (the electron stays where it is).
  void CloseLog();
  void TakeMeasurement();
  bool CanMeasureDiameter() const;
  void MeasureDiameter();
  bool SetDiameter(std::size_t row,
                   std::string_view text);  // false: refused, see the row's message
  // The row's own uncertainty of its diameter (empty: the series').
  bool SetDiameterUncertainty(std::size_t row, std::string_view text);
  void DeleteMeasurement(std::size_t row);
  void LogSaved();  // the table was written to a file
  // Rows kept from an earlier run (MeasurementLog::Kept) added, unsaved.
  KeptRows AddKeptRows(std::string_view kept) { return log_.AddKept(kept); }
  // What a face keeps for a later run after every change (the page's
  // storage, the desktop's state folder): the rows while some are unsaved
  // and the window open, else nothing (saved, discarded or quit).
  std::string RowsToKeep() const {
    return log_.unsaved() && !state_.closed ? log_.Kept() : std::string();
  }
  // Moves wherever RowsToKeep() may have: a face asks for the rows again
  // only then (not at every slider step).
  std::uint64_t RowsToKeepRevision() const { return log_.revision() * 2 + state_.closed; }

  // The window is to close ("ENDE" or the window's own close button). With
  // rows that were never saved the model asks first (asking_to_discard) and
  // closes only when the answer is to discard them.
  void RequestClose();
  void AnswerDiscard(bool discard);
  // What the question before closing says is lost (a German source of the
  // context "Log"): the rows, or the changes since they were last saved.
  std::string_view DiscardDetail() const {
    return log_.saved_before() ? log_text::kDiscardChangesDetail : log_text::kDiscardDetail;
  }

 private:
  void Close();
  void SetPosition(Id bar, int position);  // from code, like a user's move
  void RateSliders();                      // the voltage and current sliders to the tube's ratings
  void ReadApparatusSliders();             // U, I and the gun's angle into the state and fields
  void NoteTube();                         // the coil page's note on the tube chosen
  void Show(Id control, bool shown);
  void SetText(Id edit, std::string text);
  void Raise(Id control);  // the change or click handler of `control`
  ApparatusSliders Sliders() const;
  // The last row of the log taken on the path shown now, if any.
  std::optional<std::size_t> RowOfThisPath() const;

  // Frames go nowhere until a face gives the model its paint box.
  class NoTarget : public PaintTarget {
   public:
    void ShowFrame(const Raster&) override {}
  };

  std::string decimal_separator_;
  const Catalogue* texts_;
  FormState state_;
  std::unique_ptr<World> world_;
  std::unique_ptr<Surface> offscreen_;
  MeasurementLog log_;
  Hidden hidden_;
  NoTarget no_target_;
  PaintTarget* target_;
  Experiment experiment_;
  ElectronPlayer electron_;
  bool activated_ = false;
  int trajectory_runs_ = 0;
  int frames_drawn_ = 0;
};

}  // namespace fsr::app
