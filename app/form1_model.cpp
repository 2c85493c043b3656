#include "app/form1_model.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/form_design.h"
#include "app/frame_pipeline.h"
#include "app/number_format.h"
#include "scene/scene_geometry.h"

namespace fsr::app {

namespace {

using Handler = void (Form1Model::*)();

// Which handler a control's change or click raises.
struct Wiring {
  std::string_view control;
  Handler handler;
};
constexpr Wiring kWiring[] = {
    {"ScrollBar1", &Form1Model::ScrollBar1Change}, {"ScrollBar2", &Form1Model::ScrollBar2Change},
    {"ScrollBar3", &Form1Model::ScrollBar3Change}, {"ScrollBar4", &Form1Model::ScrollBar4Change},
    {"ScrollBar5", &Form1Model::ScrollBar5Change}, {"CheckBox1", &Form1Model::CheckBox1Click},
    {"CheckBox2", &Form1Model::CheckBox2Click},    {"CheckBox3", &Form1Model::CheckBox3Click},
    {"CheckBox4", &Form1Model::CheckBox4Click},    {"CheckBox5", &Form1Model::CheckBox5Click},
    {"CheckBox6", &Form1Model::CheckBox6Click},    {"Button1", &Form1Model::Button1Click},
    {"Button2", &Form1Model::Button2Click},        {"Button3", &Form1Model::Button3Click},
    {"Button4", &Form1Model::Button4Click},        {"Button5", &Form1Model::Button5Click},
    {"Button6", &Form1Model::Button6Click},        {"Button7", &Form1Model::Button7Click},
    {"Button8", &Form1Model::Button8Click},        {"Button9", &Form1Model::Button9Click},
};

// The beam-width family: RadioButtonN selects a beam N pixels wide.
int BeamWidthOf(std::string_view radio_button) {
  for (int width = 1; width <= kBeamWidths; ++width) {
    if (radio_button == "RadioButton" + std::to_string(width)) return width;
  }
  std::fprintf(stderr, "%.*s is not a beam-width button\n", static_cast<int>(radio_button.size()),
               radio_button.data());
  std::abort();
}

std::string RadioName(int beam_width) {
  return "RadioButton" + std::to_string(beam_width);
}

}  // namespace

Form1Model::Form1Model(std::string decimal_separator, const Catalogue& texts)
    : decimal_separator_(std::move(decimal_separator)),
      texts_(&texts),
      world_(std::make_unique<World>()),
      log_(world_->apparatus),
      target_(&no_target_) {
  // The designed start values; putting them into the controls raises no
  // handler.
  for (const ControlDesign& c : Form1Design()) {
    state_.value.push_back(c.kind == Kind::ScrollBar ? c.range.start : c.checked ? 1 : 0);
    state_.visible.push_back(c.visible ? 1 : 0);
    state_.text.emplace_back();
  }
  FormCreate();
}

Form1Model::~Form1Model() = default;

void Form1Model::SetPaintTarget(PaintTarget* target) {
  target_ = target ? target : &no_target_;
}

// The state by name.

int& Form1Model::ValueOf(std::string_view control) {
  return state_.value[IndexOf(control)];
}
int Form1Model::Position(std::string_view bar) const {
  return state_.value[IndexOf(bar)];
}
bool Form1Model::Ticked(std::string_view box) const {
  return state_.value[IndexOf(box)] != 0;
}
std::string_view Form1Model::FocusAfterHidden(std::string_view control) const {
  const std::span<const ControlDesign> design = Form1Design();
  // Shown on the screen: itself and every group around it.
  const auto shown = [&](std::size_t i) {
    for (;;) {
      if (!state_.visible[i]) return false;
      if (design[i].parent == "Form1") return true;
      i = IndexOf(design[i].parent);
    }
  };
  const auto pressed = std::find_if(design.begin(), design.end(),
                                    [&](const ControlDesign& c) { return c.name == control; });
  if (pressed != design.end()) {
    for (std::size_t i = 0; i < design.size(); ++i) {
      const ControlDesign& c = design[i];
      if (&c != &*pressed && c.parent == pressed->parent && c.left == pressed->left &&
          c.top == pressed->top && shown(i))
        return c.name;
    }
  }
  return "ScrollBar1";
}

bool Form1Model::Visible(std::string_view control) const {
  return state_.visible[IndexOf(control)] != 0;
}
const std::string& Form1Model::Text(std::string_view edit) const {
  return state_.text[IndexOf(edit)];
}
int Form1Model::SelectedBeamWidth() const {
  for (int width = 1; width <= kBeamWidths; ++width) {
    if (Ticked(RadioName(width))) return width;
  }
  return 0;
}
Page Form1Model::page() const {
  if (!Visible("Panel4")) return Page::Simulation;
  return Visible("Image3") ? Page::CoilData : Page::Information;
}

void Form1Model::Show(std::string_view control, bool shown) {
  state_.visible[IndexOf(control)] = shown ? 1 : 0;
}
void Form1Model::SetText(std::string_view edit, std::string text) {
  state_.text[IndexOf(edit)] = std::move(text);
}

ApparatusSliders Form1Model::Sliders() const {
  return {Position("ScrollBar4"), Position("ScrollBar3"), Position("ScrollBar5")};
}

// What the user did.

void Form1Model::SetPosition(std::string_view bar, int position) {
  const ScrollRange& range = Design(bar).range;
  position = std::clamp(position, range.min, range.max);
  int& value = ValueOf(bar);
  if (value == position) return;
  value = position;
  Raise(bar);
}

void Form1Model::MoveScrollBar(std::string_view bar, int position) {
  SetPosition(bar, position);
}

void Form1Model::PressSliderKey(std::string_view bar, SliderKey key) {
  SetPosition(bar, SliderKeyTarget(Design(bar).range, key, Position(bar)));
}

void Form1Model::SetTicked(std::string_view box, bool ticked) {
  int& value = ValueOf(box);
  if ((value != 0) == ticked) return;
  value = ticked ? 1 : 0;
  Raise(box);
}

void Form1Model::Select(std::string_view radio_button) {
  const int width = BeamWidthOf(radio_button);
  if (SelectedBeamWidth() == width) return;  // already selected: nothing happens
  for (int other = 1; other <= kBeamWidths; ++other)
    ValueOf(RadioName(other)) = other == width ? 1 : 0;
  RadioButtonClick(width);
}

void Form1Model::Click(std::string_view button) {
  Raise(button);
}

void Form1Model::Raise(std::string_view control) {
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
  const ControlDesign& paint_box = Design("PaintBox1");
  offscreen_ = std::make_unique<Surface>(paint_box.width, paint_box.height);
  // Double buffering is the faces' business.
  SimState& state = world_->state;
  state.BeamWidth = 2;
  state.CubeVisible = true;
  RefreshApparatus(state, world_->apparatus, Sliders());
  SetText("Edit1", FormatInt(state.U));
  SetText("Edit2", FormatFloat(state.I, decimal_separator_));
  SetText("Edit3", FormatFloat(GunAngleDegrees(state), decimal_separator_));
  ComputeTrajectory(world_->apparatus, state, world_->Beam, Sliders());
  ++trajectory_runs_;
  state.Zoom = 1;
  state.GunOffset = GunOffsetUnits(world_->apparatus);
  state.AxesVisible = false;
  SetText("Edit7", FormatInt(Position("ScrollBar1")));
  SetText("Edit8", FormatInt(Position("ScrollBar2")));
  BuildStaticScene(*world_);
}

void Form1Model::FormActivate() {
  RebuildScene();
}

void Form1Model::RebuildScene() {
  RecomputeApparatus(*world_, Sliders());
  ++trajectory_runs_;
  DrawScene();
}

void Form1Model::DrawScene() {
  const ViewControls controls{Position("ScrollBar1"), Position("ScrollBar2"), Ticked("CheckBox2"),
                              Ticked("CheckBox3"),    Ticked("CheckBox4"),    Ticked("CheckBox6")};
  ++frames_drawn_;
  fsr::DrawScene(*world_, *offscreen_, controls, *target_);
}

void Form1Model::PaintBox1Paint() {
  DrawScene();
}

// View: only a new frame.

void Form1Model::ScrollBar1Change() {
  SetText("Edit7", FormatInt(Position("ScrollBar1")));
  DrawScene();
}

void Form1Model::ScrollBar2Change() {
  SetText("Edit8", FormatInt(Position("ScrollBar2")));
  DrawScene();
}

void Form1Model::Button3Click() {
  SetPosition("ScrollBar1", 0);  // each raises its own change handler if it moves
  SetPosition("ScrollBar2", 0);
}

// Apparatus: the trajectory is recomputed before the frame.

void Form1Model::ScrollBar4Change() {
  SetVoltage(world_->state, Position("ScrollBar4"));
  SetText("Edit1", FormatInt(world_->state.U));
  RebuildScene();
}

void Form1Model::ScrollBar3Change() {
  SetCurrent(world_->state, world_->apparatus, Position("ScrollBar3"));
  SetText("Edit2", FormatFloat(world_->state.I, decimal_separator_));
  RebuildScene();
}

void Form1Model::ScrollBar5Change() {
  SetGunAngle(world_->state, Position("ScrollBar5"));
  SetText("Edit3", FormatFloat(GunAngleDegrees(world_->state), decimal_separator_));
  RebuildScene();
}

void Form1Model::Button5Click() {
  SetPosition("ScrollBar3", 0);
  DrawScene();
}

void Form1Model::Button4Click() {
  SetPosition("ScrollBar5", 0);
  DrawScene();
}

// Display switches.

void Form1Model::CheckBox1Click() {
  const bool axes = Ticked("CheckBox1");
  world_->state.AxesVisible = axes;
  for (const char* axis : {"CheckBox2", "CheckBox3", "CheckBox4"})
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
  world_->state.CubeVisible = Ticked("CheckBox5");
  DrawScene();
}

void Form1Model::CheckBox6Click() {
  DrawScene();  // the renderer and the rotation read the box itself
}

void Form1Model::RadioButtonClick(int beam_width) {
  world_->state.BeamWidth = static_cast<std::uint8_t>(beam_width);
  DrawScene();
}

// Pages: simulation, information (Image1) and coil data (Image3).

void Form1Model::Button1Click() {
  Show("Panel4", true);
  Show("Image1", true);
  Show("Image3", false);
  Show("Button1", false);
  Show("Button6", true);
  Show("Button7", true);
  Show("Button8", false);
}

void Form1Model::Button6Click() {
  Show("Panel4", false);
  Show("Button1", true);
  Show("Button6", false);
}

void Form1Model::Button7Click() {
  Show("Panel4", true);
  Show("Image3", true);
  Show("Button7", false);
  Show("Button8", true);
  Show("Button1", true);
  Show("Button6", false);
}

void Form1Model::Button8Click() {
  Show("Panel4", false);
  Show("Button7", true);
  Show("Button8", false);
}

void Form1Model::EscapePressed() {
  if (Visible("Button8")) {
    Click("Button8");
  } else if (Visible("Button6")) {
    Click("Button6");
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
}

void Form1Model::TakeMeasurement() {
  log_.Take(world_->state, Sliders());
}

bool Form1Model::CanMeasureDiameter() const {
  return MeasuredDiameterUnits(*world_).has_value();
}

void Form1Model::MeasureDiameter() {
  const std::optional<int> units = MeasuredDiameterUnits(*world_);
  if (!units) return;
  // The last row, where it was taken at the present settings; otherwise a
  // new row for them.
  const ApparatusSliders now = Sliders();
  const std::vector<Measurement>& rows = log_.rows();
  const bool last_is_now = !rows.empty() && rows.back().voltage == now.voltage_volts &&
                           rows.back().current_milliamps == now.current_milliamps &&
                           rows.back().angle_tenths == now.angle_tenth_degrees;
  if (!last_is_now) TakeMeasurement();
  log_.SetMeasuredDiameter(log_.rows().size() - 1, *units);
}

bool Form1Model::SetDiameter(std::size_t row, std::string_view text) {
  return log_.SetDiameter(row, text, *texts_);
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
