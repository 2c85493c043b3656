// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>
#include <optional>
#include <string_view>

#include "app/form_design.h"

class QPushButton;

namespace fsr::ui {

// The window's fonts: "MS Sans Serif" where it exists, otherwise Liberation
// Sans, which has the metrics of Arial, at the pixel heights of the design.
QFont DesignFont(const app::Font& font);

// Where the font `family` is not installed: the family the system shows in
// its place, empty where there is no font at all; none where it is there.
std::optional<QString> FontStandIn(const QString& family);
// The same of the design's font (without Liberation Sans, e.g. an
// installation without recommended packages, captions are cut).
std::optional<QString> DesignFontStandIn();
// The font the printed pages (worksheets, the teacher's notes) are set in.
inline constexpr const char* kPageFont = "Liberation Sans";

// A list or a number field in a scrolling panel takes the mouse wheel only
// once it has the keyboard: a wheel turned to scroll the panel scrolls it,
// and does not change the method or the tube that passes under the pointer.
void WheelOnlyWhenFocused(QWidget* control);

// A push button that Enter presses as Space does.
QPushButton* PushButton(const QString& caption, QWidget* parent = nullptr);

// A text of the model's (UTF-8) as Qt takes it.
QString Q(std::string_view text);

// A colour of the program's as Qt takes it.
QColor ToQColor(Rgb rgb);

// Draws a control's caption in the designed colours or in those of the
// high-contrast view.
void ShowTextColour(QWidget* widget, const app::ControlDesign& design, bool high_contrast);

// Whether the desktop asks for high contrast: a high-contrast theme or the
// desktop's accessibility setting (where it can be read).
bool SystemWantsHighContrast();

// Whether the desktop asks for less motion: animations switched off (where
// the setting can be read).
bool SystemWantsReducedMotion();

// The widget for one control of the design, placed in `parent` with its
// name, place, size, caption, colours, font, range and start state. The
// paint box and the window itself are made by the window. Captions and
// pictures with words come in the language of `texts`.
QWidget* MakeControl(const app::ControlDesign& design, QWidget* parent,
                     const app::Catalogue& texts);

}  // namespace fsr::ui
