#include "ui/form1.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "scene/scene_geometry.h"
#include "ui/number_format.h"
#include "ui/paint_box.h"

namespace fsr {

TForm1::TForm1(QWidget* parent) : QWidget(parent), world_(std::make_unique<World>()) {
  CreateControls();
  // The client area the controls need: the designed height, and the width up
  // to the right edge of the control column.
  resize(1018, 763);
  FormCreate();
  ConnectHandlers();
}

TForm1::~TForm1() = default;

const Raster& TForm1::frame() const {
  return Offscreen->raster();
}

ApparatusSliders TForm1::Sliders() const {
  return {ScrollBar4->value(), ScrollBar3->value(), ScrollBar5->value()};
}

void TForm1::FormCreate() {
  Offscreen = std::make_unique<Surface>(PaintBox1->width(), PaintBox1->height());
  PaintBox1->Attach(Offscreen->raster());
  // Qt widgets are double-buffered already.
  SimState& state = world_->state;
  state.BeamWidth = 2;
  state.CubeVisible = true;
  RefreshApparatus(state, Sliders());
  Edit1->setText(FormatInt(state.U));
  Edit2->setText(FormatFloat(state.I));
  Edit3->setText(FormatFloat(GunAngleDegrees(state)));
  ComputeTrajectory(state, world_->Beam, Sliders());
  ++trajectory_runs_;
  state.Zoom = 1;
  state.GunOffset = 160;
  state.AxesVisible = false;
  Edit7->setText(FormatInt(ScrollBar1->value()));
  Edit8->setText(FormatInt(ScrollBar2->value()));
  BuildStaticScene(*world_);
}

namespace {

// Runs a handler of the window whenever `signal` of `control` fires.
template <typename Control, typename Signal>
void On(TForm1* form, Control* control, Signal signal, void (TForm1::*handler)()) {
  QObject::connect(control, signal, form, [form, handler] { (form->*handler)(); });
}

}  // namespace

void TForm1::ConnectHandlers() {
  PaintBox1->SetOnPaint([this] { PaintBox1Paint(); });
  // A position set from code raises the handler like a move by the user, and
  // only when the position really changes.
  On(this, ScrollBar1, &QScrollBar::valueChanged, &TForm1::ScrollBar1Change);
  On(this, ScrollBar2, &QScrollBar::valueChanged, &TForm1::ScrollBar2Change);
  On(this, ScrollBar3, &QScrollBar::valueChanged, &TForm1::ScrollBar3Change);
  On(this, ScrollBar4, &QScrollBar::valueChanged, &TForm1::ScrollBar4Change);
  On(this, ScrollBar5, &QScrollBar::valueChanged, &TForm1::ScrollBar5Change);
  On(this, Button1, &QPushButton::clicked, &TForm1::Button1Click);
  On(this, Button2, &QPushButton::clicked, &TForm1::Button2Click);
  On(this, Button3, &QPushButton::clicked, &TForm1::Button3Click);
  On(this, Button4, &QPushButton::clicked, &TForm1::Button4Click);
  On(this, Button5, &QPushButton::clicked, &TForm1::Button5Click);
  On(this, Button6, &QPushButton::clicked, &TForm1::Button6Click);
  On(this, Button7, &QPushButton::clicked, &TForm1::Button7Click);
  On(this, Button8, &QPushButton::clicked, &TForm1::Button8Click);
  On(this, CheckBox1, &QCheckBox::toggled, &TForm1::CheckBox1Click);
  On(this, CheckBox2, &QCheckBox::toggled, &TForm1::CheckBox2Click);
  On(this, CheckBox3, &QCheckBox::toggled, &TForm1::CheckBox3Click);
  On(this, CheckBox4, &QCheckBox::toggled, &TForm1::CheckBox4Click);
  On(this, CheckBox5, &QCheckBox::toggled, &TForm1::CheckBox5Click);
  On(this, CheckBox6, &QCheckBox::toggled, &TForm1::CheckBox6Click);

  // A radio button acts only on becoming selected. Only the selected one is
  // a tab stop; the arrow keys move the selection within the group.
  const auto on_select = [this](QRadioButton* radio, void (TForm1::*handler)()) {
    radio->setFocusPolicy(radio->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    connect(radio, &QRadioButton::toggled, this, [this, radio, handler](bool selected) {
      radio->setFocusPolicy(selected ? Qt::StrongFocus : Qt::ClickFocus);
      if (selected) (this->*handler)();
    });
  };
  on_select(RadioButton1, &TForm1::RadioButton1Click);
  on_select(RadioButton2, &TForm1::RadioButton2Click);
  on_select(RadioButton3, &TForm1::RadioButton3Click);
  on_select(RadioButton4, &TForm1::RadioButton4Click);
  on_select(RadioButton5, &TForm1::RadioButton5Click);
}

// The first complete frame needs the dynamic tables. A window is activated
// when it first gets the keyboard focus, but without a window manager no
// activation ever comes: the first rebuild runs on the first activation or
// the first show, whichever is first, and only once.
bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QWidget::event(event);
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!scene_built_) {
    ScrollBar1->setFocus();  // its arrow keys turn the view at once
    FormActivate();
  }
}

void TForm1::FormActivate() {
  if (scene_built_) return;
  scene_built_ = true;
  RebuildScene();
}

void TForm1::RebuildScene() {
  ComputeTrajectory(world_->state, world_->Beam, Sliders());
  ++trajectory_runs_;
  BuildDynamicScene(*world_, ScrollBar3->value());
  DrawScene();
}

void TForm1::DrawScene() {
  const ViewControls controls{ScrollBar1->value(),    ScrollBar2->value(),
                              CheckBox2->isChecked(), CheckBox3->isChecked(),
                              CheckBox4->isChecked(), CheckBox6->isChecked()};
  ++frames_drawn_;
  fsr::DrawScene(*world_, *Offscreen, controls, *PaintBox1);
}

void TForm1::PaintBox1Paint() {
  DrawScene();
}

// View: only a new frame.

void TForm1::ScrollBar1Change() {
  Edit7->setText(FormatInt(ScrollBar1->value()));
  DrawScene();
}

void TForm1::ScrollBar2Change() {
  Edit8->setText(FormatInt(ScrollBar2->value()));
  DrawScene();
}

void TForm1::Button3Click() {
  ScrollBar1->setValue(0);  // each raises its own change handler if it moves
  ScrollBar2->setValue(0);
}

// Apparatus: the trajectory is recomputed before the frame.

void TForm1::ScrollBar4Change() {
  SetVoltage(world_->state, ScrollBar4->value());
  Edit1->setText(FormatInt(world_->state.U));
  RebuildScene();
}

void TForm1::ScrollBar3Change() {
  SetCurrent(world_->state, ScrollBar3->value());
  Edit2->setText(FormatFloat(world_->state.I));
  RebuildScene();
}

void TForm1::ScrollBar5Change() {
  SetGunAngle(world_->state, ScrollBar5->value());
  Edit3->setText(FormatFloat(GunAngleDegrees(world_->state)));
  RebuildScene();
}

void TForm1::Button5Click() {
  ScrollBar3->setValue(0);
  DrawScene();
}

void TForm1::Button4Click() {
  ScrollBar5->setValue(0);
  DrawScene();
}

// Display switches.

void TForm1::CheckBox1Click() {
  world_->state.AxesVisible = CheckBox1->isChecked();
  for (QCheckBox* axis : {CheckBox2, CheckBox3, CheckBox4}) {
    axis->setVisible(CheckBox1->isChecked());  // their ticks stay as they are
  }
  DrawScene();
}

void TForm1::CheckBox2Click() {
  DrawScene();
}
void TForm1::CheckBox3Click() {
  DrawScene();
}
void TForm1::CheckBox4Click() {
  DrawScene();
}

void TForm1::CheckBox5Click() {
  world_->state.CubeVisible = CheckBox5->isChecked();
  DrawScene();
}

void TForm1::CheckBox6Click() {
  DrawScene();
}

void TForm1::RadioButton1Click() {
  world_->state.BeamWidth = 1;
  DrawScene();
}
void TForm1::RadioButton2Click() {
  world_->state.BeamWidth = 2;
  DrawScene();
}
void TForm1::RadioButton3Click() {
  world_->state.BeamWidth = 3;
  DrawScene();
}
void TForm1::RadioButton4Click() {
  world_->state.BeamWidth = 4;
  DrawScene();
}
void TForm1::RadioButton5Click() {
  world_->state.BeamWidth = 5;
  DrawScene();
}

// Pages: simulation, information (Image1) and coil data (Image3).

void TForm1::Button1Click() {
  Panel4->show();
  Image1->show();
  Image3->hide();
  Button1->hide();
  Button6->show();
  Button7->show();
  Button8->hide();
}

void TForm1::Button6Click() {
  Panel4->hide();
  Button1->show();
  Button6->hide();
}

void TForm1::Button7Click() {
  Panel4->show();
  Image3->show();
  Button7->hide();
  Button8->show();
  Button1->show();
  Button6->hide();
}

void TForm1::Button8Click() {
  Panel4->hide();
  Button7->show();
  Button8->hide();
}

void TForm1::Button2Click() {
  close();
}

}  // namespace fsr
