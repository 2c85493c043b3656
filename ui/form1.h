#pragma once

#include <QWidget>
#include <memory>

#include "render/frame.h"
#include "scene/world.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace fsr {

class TPaintBox;

// The one window of the program: the simulation view on the left (the paint
// box and the two view sliders), a column of three groups on the right (view
// rotation, display switches, apparatus settings) and a button bar below the
// view that switches to the two information pages. It owns the model and the
// offscreen raster for the whole run; its handlers connect the controls to
// the simulation.
class TForm1 : public QWidget {
 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // Counters for tests and benchmarks: trajectory runs and frames drawn.
  int trajectory_runs() const { return trajectory_runs_; }
  int frames_drawn() const { return frames_drawn_; }
  const World& world() const { return *world_; }
  const Raster& frame() const;

  // Controls keep the numbered names of the design (also as object names).
  TPaintBox* PaintBox1 = nullptr;
  QScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr, *ScrollBar3 = nullptr,
             *ScrollBar4 = nullptr, *ScrollBar5 = nullptr;
  QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr,
              *Button5 = nullptr, *Button6 = nullptr, *Button7 = nullptr, *Button8 = nullptr;
  QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr,
            *CheckBox5 = nullptr, *CheckBox6 = nullptr;
  QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr,
               *RadioButton4 = nullptr, *RadioButton5 = nullptr;
  QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit7 = nullptr,
            *Edit8 = nullptr;
  QFrame *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr, *Panel4 = nullptr,
         *Panel6 = nullptr, *Panel7 = nullptr;
  QLabel *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Label8 = nullptr;

  // Handlers.
  void FormCreate();
  void FormActivate();
  void RebuildScene();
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
  void RadioButton1Click();
  void RadioButton2Click();
  void RadioButton3Click();
  void RadioButton4Click();
  void RadioButton5Click();
  void Button1Click();
  void Button6Click();
  void Button7Click();
  void Button8Click();
  void Button2Click();

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void CreateControls();
  void CreateSimulationView();
  void CreateViewGroup(QWidget* column);
  void CreateSwitchGroup(QWidget* column);
  void CreateApparatusGroup(QWidget* column);
  void CreateButtonBar();
  void CreateInformationPages();
  void SetTabOrder();
  void ConnectHandlers();
  void DrawScene();  // the frame from the current state and controls
  ApparatusSliders Sliders() const;

  std::unique_ptr<World> world_;
  std::unique_ptr<Surface> Offscreen;
  bool scene_built_ = false;  // the first rebuild has run
  int trajectory_runs_ = 0;
  int frames_drawn_ = 0;
};

}  // namespace fsr
