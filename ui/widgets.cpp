// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>

#include "app/slider_keys.h"

namespace fsr::ui {

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor ToQColor(Rgb rgb) {
  return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}

namespace {

// The caption in the user's language (the design holds the German source).
QString Caption(const app::ControlDesign& d, const app::Catalogue& texts) {
  return QString::fromStdString(texts.Translate("Form1", d.caption));
}

void SetFace(QWidget* w, QColor colour) {
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, colour);
  w->setPalette(p);
}

QFrame* Panel(const app::ControlDesign& d, QWidget* parent) {
  auto* panel = new QFrame(parent);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(1);
  // Without a colour of its own a panel has the platform's control face.
  SetFace(panel, d.face ? ToQColor(*d.face) : parent->palette().color(QPalette::Button));
  return panel;
}

// A scroll bar whose keys move it as the browser edition's sliders move:
// Qt's own horizontal scroll bars take Left as a step forwards.
class DesignScrollBar : public QScrollBar {
 public:
  DesignScrollBar(const app::ScrollRange& range, QWidget* parent)
      : QScrollBar(range.vertical ? Qt::Vertical : Qt::Horizontal, parent), range_(range) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    static constexpr struct {
      int qt;
      app::SliderKey key;
    } kKeys[] = {
        {Qt::Key_Left, app::SliderKey::Left},     {Qt::Key_Right, app::SliderKey::Right},
        {Qt::Key_Up, app::SliderKey::Up},         {Qt::Key_Down, app::SliderKey::Down},
        {Qt::Key_PageUp, app::SliderKey::PageUp}, {Qt::Key_PageDown, app::SliderKey::PageDown},
        {Qt::Key_Home, app::SliderKey::Home},     {Qt::Key_End, app::SliderKey::End},
    };
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
      const bool shift = event->modifiers() & Qt::ShiftModifier;
      for (const auto& k : kKeys) {
        if (k.qt != event->key()) continue;
        app::SliderKey key = k.key;
        if (shift && key == app::SliderKey::PageUp) key = app::SliderKey::LargeUp;
        if (shift && key == app::SliderKey::PageDown) key = app::SliderKey::LargeDown;
        setValue(app::SliderKeyTarget(range_, key, value()));
        event->accept();
        return;
      }
    }
    QScrollBar::keyPressEvent(event);
  }

 private:
  app::ScrollRange range_;
};

QScrollBar* ScrollBar(const app::ControlDesign& d, QWidget* parent) {
  auto* bar = new DesignScrollBar(d.range, parent);
  bar->setRange(d.range.min, d.range.max);
  bar->setSingleStep(d.range.small_step);
  bar->setPageStep(d.range.page_step);
  bar->setValue(d.range.start);
  bar->setFocusPolicy(Qt::StrongFocus);  // its arrow keys move it
  return bar;
}

QPushButton* Button(const app::ControlDesign& d, QWidget* parent, const app::Catalogue& texts) {
  return PushButton(Caption(d, texts), parent);
}

QLabel* Image(const app::ControlDesign& d, QWidget* parent, app::Language language) {
  auto* image = new QLabel(parent);
  image->setAlignment(Qt::AlignLeft | Qt::AlignTop);  // unscaled, from the top-left corner
  image->setPixmap(
      QPixmap(QStringLiteral(":/assets/") + QString::fromStdString(app::PictureFile(d, language))));
  return image;
}

}  // namespace

// A push button that Enter presses too, as Space does, without the frame
// that Qt keeps free around buttons that take Enter as a dialog's default.
class EnterButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      click();
      return;
    }
    QPushButton::keyPressEvent(event);
  }
};

QPushButton* PushButton(const QString& caption, QWidget* parent) {
  return new EnterButton(caption, parent);
}

void ShowTextColour(QWidget* w, const app::ControlDesign& d, bool high_contrast) {
  const std::optional<Rgb> text = app::TextColour(d, high_contrast);
  if (!text) return;
  const QColor colour = ToQColor(*text);
  if (d.kind == app::Kind::Button && d.face) {
    // A face of its own, and no padding: the "0" button is only 18 x 18.
    w->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; border: 1px solid rgb(30, 30, 30);"
                       " padding: 0px; color: %2; }"
                       "QPushButton:pressed { background: rgb(60, 60, 60); }"
                       "QPushButton:focus { border: 1px solid %2; }")
            .arg(ToQColor(*d.face).name(QColor::HexRgb), colour.name(QColor::HexRgb)));
    return;
  }
  // Check boxes and radio buttons draw their mark in the text colour, so
  // they take the colour for the caption only.
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, colour);
  p.setColor(QPalette::ButtonText, colour);
  const bool has_mark = d.kind == app::Kind::CheckBox || d.kind == app::Kind::RadioButton;
  if (!has_mark && d.kind != app::Kind::Panel) p.setColor(QPalette::Text, colour);
  w->setPalette(p);
}

namespace {

// A GNOME desktop's setting ("true", "false"), empty elsewhere or where it
// cannot be read.
QByteArray GnomeSetting(const QString& schema, const QString& key) {
  if (!qEnvironmentVariable("XDG_CURRENT_DESKTOP").contains(QStringLiteral("GNOME"))) return {};
  const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
  if (gsettings.isEmpty()) return {};
  QProcess ask;
  ask.start(gsettings, {QStringLiteral("get"), schema, key});
  return ask.waitForFinished(1000) ? ask.readAllStandardOutput().trimmed() : QByteArray();
}

}  // namespace

bool SystemWantsHighContrast() {
  if (qEnvironmentVariable("GTK_THEME").contains(QStringLiteral("contrast"), Qt::CaseInsensitive))
    return true;
  // GNOME's switch; other desktops set a high-contrast theme, seen above.
  return GnomeSetting(QStringLiteral("org.gnome.desktop.a11y.interface"),
                      QStringLiteral("high-contrast")) == "true";
}

bool SystemWantsReducedMotion() {
  return GnomeSetting(QStringLiteral("org.gnome.desktop.interface"),
                      QStringLiteral("enable-animations")) == "false";
}

namespace {

// Passes a wheel its control has no keyboard for on to the panel around it
// (an ignored wheel event goes to the parent).
class WheelToPanel final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Wheel || static_cast<QWidget*>(watched)->hasFocus()) return false;
    event->ignore();
    return true;
  }
};

}  // namespace

void WheelOnlyWhenFocused(QWidget* control) {
  control->setFocusPolicy(Qt::StrongFocus);
  control->installEventFilter(new WheelToPanel(control));
}

QFont DesignFont(const app::Font& design) {
  static const QString kDesigned = QStringLiteral("MS Sans Serif");
  QFont font(QFontDatabase::hasFamily(kDesigned) ? kDesigned : QStringLiteral("Liberation Sans"));
  font.setPixelSize(design.pixel_size);
  font.setBold(design.bold);
  if (design.letter_spacing != 0)
    font.setLetterSpacing(QFont::AbsoluteSpacing, design.letter_spacing);
  return font;
}

std::optional<QString> FontStandIn(const QString& family) {
  // Asked for a family it does not have, the font system may still name it
  // (with no font at all, it has nothing else to name): what is installed
  // decides.
  const QStringList installed = QFontDatabase::families();
  if (installed.contains(family)) return std::nullopt;
  const QString shown = QFontInfo(QFont(family)).family();
  return shown != family && installed.contains(shown) ? shown : QString();
}

std::optional<QString> DesignFontStandIn() {
  return FontStandIn(DesignFont(app::kRegular).family());
}

QWidget* MakeControl(const app::ControlDesign& d, QWidget* parent, const app::Catalogue& texts) {
  QWidget* w = nullptr;
  int width = d.width;
  switch (d.kind) {
    case app::Kind::Panel:
      w = Panel(d, parent);
      break;
    case app::Kind::ScrollBar:
      w = ScrollBar(d, parent);
      break;
    case app::Kind::Button:
      w = Button(d, parent, texts);
      break;
    case app::Kind::Label:
      w = new QLabel(Caption(d, texts), parent);
      if (d.face) SetFace(w, ToQColor(*d.face));
      break;
    case app::Kind::Edit: {
      auto* edit = new QLineEdit(parent);
      edit->setReadOnly(true);
      w = edit;
      break;
    }
    case app::Kind::CheckBox: {
      auto* box = new QCheckBox(Caption(d, texts), parent);
      box->setChecked(d.checked);
      // Transparent: a check box's designed background is its group's
      // colour, which shows through.
      w = box;
      break;
    }
    case app::Kind::RadioButton: {
      auto* radio = new QRadioButton(Caption(d, texts), parent);
      radio->setChecked(d.checked);
      w = radio;
      break;
    }
    case app::Kind::Image:
      w = Image(d, parent, texts.language());
      break;
    case app::Kind::Form:
    case app::Kind::PaintBox:
      return nullptr;
  }
  w->setObjectName(QString::fromUtf8(d.name.data(), static_cast<qsizetype>(d.name.size())));
  w->setFont(DesignFont(d.font));
  ShowTextColour(w, d, false);
  // Labels and check boxes size themselves to their caption, as designed
  // ones do.
  if (d.kind == app::Kind::Label || d.kind == app::Kind::CheckBox)
    width = std::max(width, w->sizeHint().width());
  w->setGeometry(d.left, d.top, width, d.height);
  if (!d.visible) w->hide();
  return w;
}

}  // namespace fsr::ui
