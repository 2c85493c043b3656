// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form1_model.h"

#include <algorithm>

#include "app/form_design.h"
#include "app/frame_pipeline.h"
#include "app/info_pages.h"
#include "app/number_format.h"
#include "scene/scene_geometry.h"

namespace fsr::app {

namespace {

using Handler = void (Form1Model::*)();

// Which handler a control's change or click raises.
struct Wiring {
  Id control;
  Handler handler;
};
// clang-format off
constexpr Wiring kWiring[] = {
    {Id::RotXSlider, &Form1Model::ScrollBar1Change},    {Id::RotYSlider, &Form1Model::ScrollBar2Change},
    {Id::CurrentSlider, &Form1Model::ScrollBar3Change}, {Id::VoltageSlider, &Form1Model::ScrollBar4Change},
    {Id::AngleSlider, &Form1Model::ScrollBar5Change},   {Id::AxesBox, &Form1Model::CheckBox1Click},
    {Id::XAxisBox, &Form1Model::CheckBox2Click},        {Id::YAxisBox, &Form1Model::CheckBox3Click},
    {Id::ZAxisBox, &Form1Model::CheckBox4Click},        {Id::CubeBox, &Form1Model::CheckBox5Click},
    {Id::CoilsBox, &Form1Model::CheckBox6Click},        {Id::InfoButton, &Form1Model::Button1Click},
    {Id::EndButton, &Form1Model::Button2Click},         {Id::ViewZero, &Form1Model::Button3Click},
    {Id::AngleZero, &Form1Model::Button4Click},         {Id::CurrentZero, &Form1Model::Button5Click},
    {Id::InfoBackButton, &Form1Model::Button6Click},    {Id::CoilsButton, &Form1Model::Button7Click},
    {Id::CoilsBackButton, &Form1Model::Button8Click},   {Id::LogButton, &Form1Model::Button9Click},
};
// clang-format on

// The beam-width family: BeamWidthN selects a beam N pixels wide.
int BeamWidthOf(Id radio_button) {
  return IndexOf(radio_button) - IndexOf(Id::BeamWidth1) + 1;
}

std::size_t At(Id id) {
  return static_cast<std::size_t>(IndexOf(id));
}

Refusal Expect(Id id, Kind kind) {
  return Design(id).kind == kind ? Refusal::None : Refusal::WrongKind;
}

// An action by a face's name: the action on its control, or refused where no
// control has that name.
template <class Action>
Refusal ByName(std::string_view name, Action action) {
  const std::optional<Id> id = FindControl(name);
  return id ? action(*id) : Refusal::UnknownControl;
}

}  // namespace

Form1Model::Form1Model(std::string decimal_separator, const Catalogue& texts)
    : decimal_separator_(std::move(decimal_separator)),
      texts_(&texts),
      world_(std::make_unique<World>()),
      log_(world_->apparatus),
      target_(&no_target_),
      experiment_(*world_, log_, texts, decimal_separator_,
                  {.tube =
                       [this] {
                         NoteTube();
                         RateSliders();
                       },
                   .path =
                       [this] {
                         if (activated_) RebuildScene();
                       },
                   .picture =
                       [this] {
                         if (activated_) DrawScene();
                       }}),
      electron_(*world_, [this] {
        if (activated_) DrawScene();
      }) {
  // The designed start values; putting them into the controls raises no
  // handler.
  for (const ControlDesign& c : Form1Design()) {
    state_.value.push_back(c.kind == Kind::ScrollBar ? c.range.start : c.checked ? 1 : 0);
    state_.minimum.push_back(c.range.min);
    state_.maximum.push_back(c.range.max);
    state_.visible.push_back(c.visible ? 1 : 0);
    state_.text.emplace_back();
  }
  FormCreate();
}

Form1Model::~Form1Model() = default;

void Form1Model::SetPaintTarget(PaintTarget* target) {
  target_ = target ? target : &no_target_;
}

// The state by id, and by name for the faces and tests.

int Form1Model::Position(Id bar) const {
  return state_.value[At(bar)];
}
ScrollRange Form1Model::Range(Id bar) const {
  ScrollRange range = Design(bar).range;
  range.min = state_.minimum[At(bar)];
  range.max = state_.maximum[At(bar)];
  return range;
}
bool Form1Model::Ticked(Id box) const {
  return state_.value[At(box)] != 0;
}
bool Form1Model::Visible(Id control) const {
  return state_.visible[At(control)] != 0;
}
const std::string& Form1Model::Text(Id edit) const {
  return state_.text[At(edit)];
}
int Form1Model::Position(std::string_view bar) const {
  return Position(Design(bar).id);
}
bool Form1Model::Ticked(std::string_view box) const {
  return Ticked(Design(box).id);
}
bool Form1Model::Visible(std::string_view control) const {
  return Visible(Design(control).id);
}
const std::string& Form1Model::Text(std::string_view edit) const {
  return Text(Design(edit).id);
}

Id Form1Model::FocusAfterHidden(Id control) const {
  const std::span<const ControlDesign> design = Form1Design();
  // Shown on the screen: itself and every group around it.
  const auto shown = [&](Id id) {
    for (;;) {
      if (!Visible(id)) return false;
      const ControlDesign& c = Design(id);
      if (c.parent == NameOf(Id::Window)) return true;
      id = Design(c.parent).id;
    }
  };
  const ControlDesign& pressed = Design(control);
  for (const ControlDesign& c : design) {
    if (c.id != control && c.parent == pressed.parent && c.left == pressed.left &&
        c.top == pressed.top && shown(c.id))
      return c.id;
  }
  return Id::RotXSlider;
}

std::string_view Form1Model::FocusAfterHidden(std::string_view control) const {
  const std::optional<Id> id = FindControl(control);
  return NameOf(id ? FocusAfterHidden(*id) : Id::RotXSlider);
}

int Form1Model::SelectedBeamWidth() const {
  for (int width = 1; width <= kBeamWidths; ++width) {
    if (Ticked(BeamWidthButton(width))) return width;
  }
  return 0;
}
Page Form1Model::page() const {
  if (!Visible(Id::PagePanel)) return Page::Simulation;
  return Visible(Id::CoilsPage) ? Page::CoilData : Page::Information;
}

void Form1Model::Show(Id control, bool shown) {
  // The coils' page stays closed while a test hides their data.
  if (control == Id::CoilsButton && hidden_.coils) shown = false;
  state_.visible[At(control)] = shown ? 1 : 0;
}

void Form1Model::SetHidden(const Hidden& hidden) {
  hidden_ = hidden;
  if (hidden_.coils) {
    if (page() == Page::CoilData) Button8Click();
    Show(Id::CoilsButton, false);
  }
}
void Form1Model::SetText(Id edit, std::string text) {
  state_.text[At(edit)] = std::move(text);
}

ApparatusSliders Form1Model::Sliders() const {
  return {Position(Id::VoltageSlider), Position(Id::CurrentSlider), Position(Id::AngleSlider)};
}

// What the user did. Every action checks that its control can take it, the
// same way for an id from code and a name from a face.

void Form1Model::SetPosition(Id bar, int position) {
  position = std::clamp(position, state_.minimum[At(bar)], state_.maximum[At(bar)]);
  int& value = state_.value[At(bar)];
  if (value == position) return;
  value = position;
  Raise(bar);
}

Refusal Form1Model::MoveScrollBar(Id bar, int position) {
  const Refusal refusal = Expect(bar, Kind::ScrollBar);
  if (refusal == Refusal::None) SetPosition(bar, position);
  return refusal;
}

Refusal Form1Model::PressSliderKey(Id bar, SliderKey key) {
  const Refusal refusal = Expect(bar, Kind::ScrollBar);
  if (refusal == Refusal::None) SetPosition(bar, SliderKeyTarget(Range(bar), key, Position(bar)));
  return refusal;
}

Refusal Form1Model::SetTicked(Id box, bool ticked) {
  const Refusal refusal = Expect(box, Kind::CheckBox);
  if (refusal != Refusal::None) return refusal;
  int& value = state_.value[At(box)];
  if ((value != 0) == ticked) return Refusal::None;
  value = ticked ? 1 : 0;
  Raise(box);
  return Refusal::None;
}

Refusal Form1Model::Select(Id radio_button) {
  const Refusal refusal = Expect(radio_button, Kind::RadioButton);
  if (refusal != Refusal::None) return refusal;
  const int width = BeamWidthOf(radio_button);
  if (SelectedBeamWidth() == width) return Refusal::None;  // already selected: nothing happens
  for (int other = 1; other <= kBeamWidths; ++other)
    state_.value[At(BeamWidthButton(other))] = other == width ? 1 : 0;
  RadioButtonClick(width);
  return Refusal::None;
}

Refusal Form1Model::Click(Id button) {
  const Refusal refusal = Expect(button, Kind::Button);
  if (refusal == Refusal::None) Raise(button);
  return refusal;
}

Refusal Form1Model::MoveScrollBar(std::string_view bar, int position) {
  return ByName(bar, [&](Id id) { return MoveScrollBar(id, position); });
}
Refusal Form1Model::PressSliderKey(std::string_view bar, SliderKey key) {
  return ByName(bar, [&](Id id) { return PressSliderKey(id, key); });
}
Refusal Form1Model::SetTicked(std::string_view box, bool ticked) {
  return ByName(box, [&](Id id) { return SetTicked(id, ticked); });
}
Refusal Form1Model::Select(std::string_view radio_button) {
  return ByName(radio_button, [&](Id id) { return Select(id); });
}
Refusal Form1Model::Click(std::string_view button) {
  return ByName(button, [&](Id id) { return Click(id); });
}

void Form1Model::Raise(Id control) {
  for (const Wiring& w : kWiring) {
    if (w.control == control) {
      (this->*w.handler)();
      return;
    }
  }
}

void Form1Model::WindowActivated() {
  // The program has a single window: the framework activates it once per
  // run; coming back from another application does not count.
  if (activated_) return;
  activated_ = true;
  FormActivate();
}

// Start-up.

void Form1Model::FormCreate() {
  const ControlDesign& paint_box = Design(Id::Picture);
  offscreen_ = std::make_unique<Surface>(paint_box.width, paint_box.height);
  // Double buffering is the faces' business.
  SimState& state = world_->state;
  state.switches.BeamWidth = 2;
  state.switches.CubeVisible = true;
  RefreshApparatus(state.inputs, world_->apparatus, Sliders());
  SetText(Id::VoltageEdit, FormatInt(state.inputs.U));
  SetText(Id::CurrentEdit, FormatFloat(state.inputs.I, decimal_separator_));
  SetText(Id::AngleEdit, FormatFloat(GunAngleDegrees(state.inputs), decimal_separator_));
  state.run.SampleCount =
      ComputeTrajectory(world_->apparatus, state.inputs, world_->Beam,
                        {.deviation = &world_->BeamDeviation, .velocity = &world_->BeamVelocity},
                        &world_->FieldTable);
  ++trajectory_runs_;
  state.switches.Zoom = 1;
  state.GunOffset = GunOffsetUnits(world_->apparatus);
  state.switches.AxesVisible = false;
  SetText(Id::RotXEdit, FormatInt(Position(Id::RotXSlider)));
  SetText(Id::RotYEdit, FormatInt(Position(Id::RotYSlider)));
  BuildStaticScene(*world_);
}

void Form1Model::FormActivate() {
  RebuildScene();
}

void Form1Model::RateSliders() {
  const auto rate = [&](Id bar, int low, int high) {
    const std::size_t at = At(bar);
    state_.minimum[at] = std::max(low, Design(bar).range.min);
    state_.maximum[at] = std::min(high, Design(bar).range.max);
    state_.value[at] = std::clamp(state_.value[at], state_.minimum[at], state_.maximum[at]);
  };
  const Apparatus& a = world_->apparatus;
  rate(Id::VoltageSlider, 0, a.max_voltage);
  rate(Id::CurrentSlider, -a.max_current_ma, a.max_current_ma);
  // Read as the change handlers would, short of their new path (the tube's
  // change computes the one path): a slider put back inside its ratings,
  // and the field, which follows the coils.
  ReadApparatusSliders();
}

void Form1Model::NoteTube() {
  const bool designed = experiment_.tube() == TubePresets().front().id;
  SetText(Id::CoilsNote,
          designed ? std::string() : TubeNote(PageWordsFor(texts_->language()), world_->apparatus));
  Show(Id::CoilsNote, !designed && Visible(Id::CoilsPage));
}

void Form1Model::RebuildScene() {
  RecomputeApparatus(*world_);
  ++trajectory_runs_;
  DrawScene();
}

void Form1Model::DrawScene() {
  const ViewControls controls{Position(Id::RotXSlider), Position(Id::RotYSlider),
                              Ticked(Id::XAxisBox),     Ticked(Id::YAxisBox),
                              Ticked(Id::ZAxisBox),     Ticked(Id::CoilsBox)};
  ++frames_drawn_;
  fsr::DrawScene(*world_, *offscreen_, controls, *target_);
}

void Form1Model::PaintBox1Paint() {
  DrawScene();
}

// View: only a new frame.

void Form1Model::ScrollBar1Change() {
  SetText(Id::RotXEdit, FormatInt(Position(Id::RotXSlider)));
  DrawScene();
}

void Form1Model::ScrollBar2Change() {
  SetText(Id::RotYEdit, FormatInt(Position(Id::RotYSlider)));
  DrawScene();
}

void Form1Model::Button3Click() {
  SetPosition(Id::RotXSlider, 0);  // each raises its own change handler if it moves
  SetPosition(Id::RotYSlider, 0);
}

// Apparatus: the trajectory is recomputed before the frame.

void Form1Model::ReadApparatusSliders() {
  PhysicsInputs& inputs = world_->state.inputs;
  RefreshApparatus(inputs, world_->apparatus, Sliders());
  SetText(Id::VoltageEdit, FormatInt(inputs.U));
  SetText(Id::CurrentEdit, FormatFloat(inputs.I, decimal_separator_));
  SetText(Id::AngleEdit, FormatFloat(GunAngleDegrees(inputs), decimal_separator_));
}

void Form1Model::ScrollBar4Change() {
  ReadApparatusSliders();
  RebuildScene();
}

void Form1Model::ScrollBar3Change() {
  ReadApparatusSliders();
  RebuildScene();
}

void Form1Model::ScrollBar5Change() {
  ReadApparatusSliders();
  RebuildScene();
}

void Form1Model::Button5Click() {
  SetPosition(Id::CurrentSlider, 0);
  DrawScene();
}

void Form1Model::Button4Click() {
  SetPosition(Id::AngleSlider, 0);
  DrawScene();
}

// Display switches.

void Form1Model::CheckBox1Click() {
  const bool axes = Ticked(Id::AxesBox);
  world_->state.switches.AxesVisible = axes;
  for (const Id axis : {Id::XAxisBox, Id::YAxisBox, Id::ZAxisBox})
    Show(axis, axes);  // their ticks stay as they are
  DrawScene();
}

void Form1Model::CheckBox2Click() {
  DrawScene();
}
void Form1Model::CheckBox3Click() {
  DrawScene();
}
void Form1Model::CheckBox4Click() {
  DrawScene();
}

void Form1Model::CheckBox5Click() {
  world_->state.switches.CubeVisible = Ticked(Id::CubeBox);
  DrawScene();
}

void Form1Model::CheckBox6Click() {
  DrawScene();  // the renderer and the rotation read the box itself
}

void Form1Model::RadioButtonClick(int beam_width) {
  world_->state.switches.BeamWidth = static_cast<std::uint8_t>(beam_width);
  DrawScene();
}

// Pages: simulation, information (Image1) and coil data (Image3).

void Form1Model::Button1Click() {
  Show(Id::PagePanel, true);
  Show(Id::InfoPage, true);
  Show(Id::CoilsPage, false);
  Show(Id::InfoButton, false);
  Show(Id::InfoBackButton, true);
  Show(Id::CoilsButton, true);
  Show(Id::CoilsBackButton, false);
  NoteTube();
}

void Form1Model::Button6Click() {
  Show(Id::PagePanel, false);
  Show(Id::InfoButton, true);
  Show(Id::InfoBackButton, false);
}

void Form1Model::Button7Click() {
  // A test that hides the coils' data keeps their page shut.
  if (hidden_.coils) return;
  Show(Id::PagePanel, true);
  Show(Id::CoilsPage, true);
  Show(Id::CoilsButton, false);
  Show(Id::CoilsBackButton, true);
  Show(Id::InfoButton, true);
  Show(Id::InfoBackButton, false);
  NoteTube();
}

void Form1Model::Button8Click() {
  Show(Id::PagePanel, false);
  Show(Id::CoilsButton, true);
  Show(Id::CoilsBackButton, false);
}

void Form1Model::EscapePressed() {
  if (Visible(Id::CoilsBackButton)) {
    Click(Id::CoilsBackButton);
  } else if (Visible(Id::InfoBackButton)) {
    Click(Id::InfoBackButton);
  }
}

void Form1Model::Button2Click() {
  RequestClose();
}

// The measurement log.

void Form1Model::Button9Click() {
  state_.log_open = true;
}

void Form1Model::CloseLog() {
  state_.log_open = false;
  electron_.Play(false);
}

void Form1Model::TakeMeasurement() {
  log_.Take(world_->state, Sliders(), experiment_.PathDiameterCm());
}

std::optional<std::size_t> Form1Model::RowOfThisPath() const {
  const std::vector<Measurement>& rows = log_.rows();
  const Measurement now = log_.RowFor(world_->state, Sliders());
  for (std::size_t i = rows.size(); i-- > 0;)
    if (rows[i].SamePath(now)) return i;
  return std::nullopt;
}

bool Form1Model::CanMeasureDiameter() const {
  if (hidden_.measure || !GoesOnceRound(*world_)) return false;
  // A full log takes no new row, but a row of this path may still be measured.
  return !log_.full() || RowOfThisPath().has_value();
}

void Form1Model::MeasureDiameter() {
  const std::optional<double> centimetres = experiment_.PathDiameterCm();
  if (!centimetres || !CanMeasureDiameter()) return;
  // The row taken on the same path (the same tube, physics and settings),
  // wherever it is in the log, the last such row; otherwise a new row.
  std::optional<std::size_t> row = RowOfThisPath();
  if (!row) {
    log_.Take(world_->state, Sliders(), centimetres);
    row = log_.rows().size() - 1;
  }
  log_.SetMeasuredDiameter(*row, *centimetres);
}

bool Form1Model::SetDiameter(std::size_t row, std::string_view text) {
  return log_.SetDiameter(row, text, *texts_);
}

bool Form1Model::SetDiameterUncertainty(std::size_t row, std::string_view text) {
  return log_.SetDiameterUncertainty(row, text, *texts_);
}

void Form1Model::DeleteMeasurement(std::size_t row) {
  log_.Delete(row);
}

void Form1Model::LogSaved() {
  log_.MarkSaved();
}

// Closing: rows that were never saved are not thrown away without asking.

void Form1Model::RequestClose() {
  if (log_.unsaved()) {
    state_.asking_to_discard = true;
    return;
  }
  Close();
}

void Form1Model::AnswerDiscard(bool discard) {
  state_.asking_to_discard = false;
  if (discard) Close();
}

// The program ends with its log: a log left open would outlive the window
// that owns it, and the program would run on behind it.
void Form1Model::Close() {
  state_.closed = true;
  state_.log_open = false;
}

}  // namespace fsr::app
