#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

namespace fsr::ui {

// The window's fonts: "MS Sans Serif" where it exists, otherwise Liberation
// Sans, which has the metrics of Arial, at the pixel heights of the design:
// 11 (regular), 13 (bold 10) and 16 (bold 12).
QFont DesignFont(int pixel_size, bool bold);

// Plain controls at a fixed place and size (left, top, width, height within
// the parent), named as in the design.
QFrame* Panel(QWidget* parent, const char* name, int x, int y, int w, int h, QColor color);
QLabel* Label(QWidget* parent, const char* name, int x, int y, int w, int h, const QString& text,
              const QFont& font, QColor color);
QLineEdit* ReadOnlyEdit(QWidget* parent, const char* name, int x, int y, int w, int h,
                        const QFont& font);
QScrollBar* ScrollBar(QWidget* parent, const char* name, Qt::Orientation orientation, int x, int y,
                      int w, int h, int min, int max, int position);
QPushButton* Button(QWidget* parent, const char* name, int x, int y, int w, int h,
                    const QString& caption, const QFont& font, QColor color);
QCheckBox* CheckBox(QWidget* parent, const char* name, int x, int y, int w, int h,
                    const QString& caption, bool checked);
QRadioButton* RadioButton(QWidget* parent, const char* name, int x, int y, int w, int h,
                          const QString& caption);

}  // namespace fsr::ui
