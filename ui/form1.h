#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <string>

#include "app/form1_model.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace fsr {

class TPaintBox;
class LogWindow;

// The window: a face of the application model. It builds its widgets from
// the design table, tells the model what the user did and mirrors the
// model's state back into the widgets; the behaviour lives in the model.
class TForm1 : public QWidget {
 public:
  // `texts`, the catalogue of the user's language, outlives the window.
  explicit TForm1(QWidget* parent = nullptr, const app::Catalogue& texts = app::German());
  ~TForm1() override;

  const app::Form1Model& model() const { return model_; }
  // Runs `action` on the model (a user's action, or one a program applies as
  // if a user did it), then shows the result in the widgets.
  void Act(const std::function<void(app::Form1Model&)>& action);

  // For tests and benchmarks.
  int trajectory_runs() const { return model_.trajectory_runs(); }
  int frames_drawn() const { return model_.frames_drawn(); }
  const World& world() const { return model_.world(); }
  const Raster& frame() const { return model_.frame(); }

  // Controls keep the numbered names of the design (also as object names).
  TPaintBox* PaintBox1 = nullptr;
  QScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr, *ScrollBar3 = nullptr,
             *ScrollBar4 = nullptr, *ScrollBar5 = nullptr;
  QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr,
              *Button5 = nullptr, *Button6 = nullptr, *Button7 = nullptr, *Button8 = nullptr,
              *Button9 = nullptr;
  QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr,
            *CheckBox5 = nullptr, *CheckBox6 = nullptr;
  QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr,
               *RadioButton4 = nullptr, *RadioButton5 = nullptr;
  QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit7 = nullptr,
            *Edit8 = nullptr;
  QFrame *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr, *Panel4 = nullptr,
         *Panel6 = nullptr, *Panel7 = nullptr;
  QLabel *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Label8 = nullptr;
  // The measurement log's window, shown beside this one while the log is open.
  LogWindow* Log = nullptr;

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateControls();
  void NameControls();
  void SetTabOrder();
  void Forward(QWidget* control);
  void Mirror();
  void AnswerQuestions();
  void PlaceLogBeside();

  app::Form1Model model_;
  std::vector<QWidget*> widgets_;  // indexed like the design table; [0] is the window
  bool shown_ = false;
  bool high_contrast_shown_ = false;
  bool log_placed_ = false;
  bool asking_ = false;
};

}  // namespace fsr
