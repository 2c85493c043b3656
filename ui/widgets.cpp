#include "ui/widgets.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace fsr::ui {

namespace {

void Place(QWidget* w, const char* name, int x, int y, int width, int height) {
  w->setObjectName(QString::fromLatin1(name));
  w->setGeometry(x, y, width, height);
}

void SetTextColor(QWidget* w, QColor color) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, color);
  p.setColor(QPalette::ButtonText, color);
  p.setColor(QPalette::Text, color);
  w->setPalette(p);
}

}  // namespace

QFont DesignFont(int pixel_size, bool bold) {
  static const QString kDesigned = QStringLiteral("MS Sans Serif");
  QFont font(QFontDatabase::hasFamily(kDesigned) ? kDesigned : QStringLiteral("Liberation Sans"));
  font.setPixelSize(pixel_size);
  font.setBold(bold);
  return font;
}

QFrame* Panel(QWidget* parent, const char* name, int x, int y, int w, int h, QColor color) {
  auto* panel = new QFrame(parent);
  Place(panel, name, x, y, w, h);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(1);
  panel->setAutoFillBackground(true);
  QPalette p = panel->palette();
  p.setColor(QPalette::Window, color);
  panel->setPalette(p);
  return panel;
}

QLabel* Label(QWidget* parent, const char* name, int x, int y, int w, int h, const QString& text,
              const QFont& font, QColor color) {
  auto* label = new QLabel(text, parent);
  label->setFont(font);
  SetTextColor(label, color);
  // Labels size themselves to their caption, as designed labels do.
  Place(label, name, x, y, std::max(w, label->sizeHint().width()), h);
  return label;
}

QLineEdit* ReadOnlyEdit(QWidget* parent, const char* name, int x, int y, int w, int h,
                        const QFont& font) {
  auto* edit = new QLineEdit(parent);
  Place(edit, name, x, y, w, h);
  edit->setReadOnly(true);
  edit->setFont(font);
  SetTextColor(edit, Qt::black);
  return edit;
}

QScrollBar* ScrollBar(QWidget* parent, const char* name, Qt::Orientation orientation, int x, int y,
                      int w, int h, int min, int max, int position) {
  auto* bar = new QScrollBar(orientation, parent);
  Place(bar, name, x, y, w, h);
  bar->setRange(min, max);
  bar->setSingleStep(1);
  bar->setPageStep(5);
  bar->setValue(position);
  bar->setFocusPolicy(Qt::StrongFocus);  // its arrow keys move it
  return bar;
}

QPushButton* Button(QWidget* parent, const char* name, int x, int y, int w, int h,
                    const QString& caption, const QFont& font, QColor color) {
  auto* button = new QPushButton(caption, parent);
  Place(button, name, x, y, w, h);
  button->setFont(font);
  SetTextColor(button, color);
  return button;
}

QCheckBox* CheckBox(QWidget* parent, const char* name, int x, int y, int w, int h,
                    const QString& caption, bool checked) {
  auto* box = new QCheckBox(caption, parent);
  Place(box, name, x, y, std::max(w, box->sizeHint().width()), h);
  box->setChecked(checked);
  return box;
}

QRadioButton* RadioButton(QWidget* parent, const char* name, int x, int y, int w, int h,
                          const QString& caption) {
  auto* radio = new QRadioButton(caption, parent);
  Place(radio, name, x, y, w, h);
  return radio;
}

}  // namespace fsr::ui
