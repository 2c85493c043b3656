// Places, sizes, captions, colours and start states of the window's controls.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "ui/form1.h"
#include "ui/paint_box.h"
#include "ui/widgets.h"

// The pictures are linked into the ui library; this keeps the linker from
// dropping them from a program that never names them.
static void InitAssets() {
  // Q_INIT_RESOURCE declares a function at global scope, so it can't be used inside a namespace;
  // that is why this helper stands before fsr opens. It has to run before the first ":/assets/"
  // path is opened: a resource that isn't registered gives a null pixmap and an empty label, with
  // no error.
  Q_INIT_RESOURCE(assets);
}

namespace fsr {

namespace {

const QColor kWindowColor(38, 74, 74);
const QColor kColumnColor(82, 82, 82);
const QColor kGroupColor(167, 167, 167);

}  // namespace

// The order of the calls matters. Panel6 must exist before the groups that take it as parent, the
// information pages come after the simulation view because a later sibling is stacked above an
// earlier one, and the tab order comes last because it needs the finished widgets.
void TForm1::CreateControls() {
  InitAssets();
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Das Fadenstrahlrohr zur e/m-Bestimmung      "));
  // A child widget paints its palette's background only with this on, and the constructor allows a
  // parent.
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, kWindowColor);
  setPalette(p);
  setFont(ui::DesignFont(11, false));

  CreateSimulationView();
  Panel6 = ui::Panel(this, "Panel6", 632, 8, 378, 681, kColumnColor);
  Panel6->setFont(ui::DesignFont(13, true));
  QPalette white = Panel6->palette();
  white.setColor(QPalette::WindowText, Qt::white);
  white.setColor(QPalette::ButtonText, Qt::white);
  Panel6->setPalette(white);
  // The groups stack down the column with 15 pixels between them: 8 + 153 = 161, next at 176; 176
  // + 209 = 385, next at 400; 400 + 249 = 649, credit line from about 662. A group that grows has
  // to push down all that follows it.
  CreateViewGroup(Panel6);
  CreateSwitchGroup(Panel6);
  CreateApparatusGroup(Panel6);
  Image2 = new QLabel(Panel6);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setGeometry(168, 664, 16, 14);
  Image2->setPixmap(QPixmap(QStringLiteral(":/assets/credit.png")));
  // FSR_VERSION must be a string literal, since it is joined to the text at compile time.
  Label8 =
      ui::Label(Panel6, "Label8", 192, 662, 120, 13, QStringLiteral("Fadenstrahlrohr " FSR_VERSION),
                ui::DesignFont(11, false), Qt::white);
  CreateButtonBar();
  CreateInformationPages();
  SetTabOrder();
}

void TForm1::CreateSimulationView() {
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
  PaintBox1->setGeometry(8, 8, kFrameSize, kFrameSize);
  ScrollBar1 = ui::ScrollBar(this, "ScrollBar1", Qt::Vertical, 612, 8, 12, 598, -180, 180, 7);
  ScrollBar2 = ui::ScrollBar(this, "ScrollBar2", Qt::Horizontal, 8, 612, 598, 12, -180, 180, -16);
  // Sits in the corner the two bars leave free: both end at 8 + 598 = 606, and the button starts
  // at 608, 610.
  Button3 = ui::Button(this, "Button3", 608, 610, 18, 18, QStringLiteral("0"),
                       ui::DesignFont(16, true), Qt::white);
  // A white caption needs a dark face to be read; no padding in 18 x 18.
  Button3->setStyleSheet(
      QStringLiteral("QPushButton { background: rgb(82, 82, 82); border: 1px solid rgb(30, 30, 30);"
                     " padding: 0px; color: white; }"
                     "QPushButton:pressed { background: rgb(60, 60, 60); }"
                     "QPushButton:focus { border: 1px solid white; }"));
}

void TForm1::CreateViewGroup(QWidget* column) {
  // Positions count from the parent's corner, not the window's: Label12 at 88, 8 in Panel2 lies at
  // 632 + 8 + 88 = 728 across and 8 + 8 + 8 = 24 down in the window.
  Panel2 = ui::Panel(column, "Panel2", 8, 8, 362, 153, kGroupColor);
  const QFont bold10 = ui::DesignFont(13, true);
  ui::Label(Panel2, "Label12", 88, 8, 145, 16, QStringLiteral("Drehung des Würfels"), bold10,
            Qt::black);
  ui::Label(Panel2, "Label9", 68, 32, 189, 16, QStringLiteral("(mithilfe der Schieberegler)"),
            bold10, Qt::black);
  ui::Label(Panel2, "Label13", 56, 76, 106, 16, QStringLiteral("um die x-Achse"), bold10,
            Qt::black);
  Edit7 = ui::ReadOnlyEdit(Panel2, "Edit7", 168, 72, 41, 22, bold10);
  ui::Label(Panel2, "Label15", 216, 76, 35, 16, QStringLiteral("Grad"), bold10, Qt::black);
  ui::Label(Panel2, "Label14", 56, 108, 104, 16, QStringLiteral("links <-> rechts"), bold10,
            Qt::black);
  Edit8 = ui::ReadOnlyEdit(Panel2, "Edit8", 168, 104, 41, 22, bold10);
  ui::Label(Panel2, "Label16", 216, 108, 35, 16, QStringLiteral("Grad"), bold10, Qt::black);
}

void TForm1::CreateSwitchGroup(QWidget* column) {
  Panel3 = ui::Panel(column, "Panel3", 8, 176, 362, 209, kGroupColor);
  CheckBox1 = ui::CheckBox(Panel3, "CheckBox1", 40, 16, 161, 17,
                           QStringLiteral("Koordinatensystem"), false);
  CheckBox2 = ui::CheckBox(Panel3, "CheckBox2", 208, 16, 97, 17, QStringLiteral("x-Achse"), true);
  CheckBox3 = ui::CheckBox(Panel3, "CheckBox3", 208, 40, 97, 17, QStringLiteral("y-Achse"), true);
  CheckBox4 = ui::CheckBox(Panel3, "CheckBox4", 208, 64, 97, 17, QStringLiteral("z-Achse"), true);
  // An explicit hide outlasts the showing of the window, so the axis boxes stay out of sight until
  // they are shown themselves. Hiding leaves their check marks as they are.
  for (QCheckBox* axis : {CheckBox2, CheckBox3, CheckBox4})
    axis->hide();
  CheckBox5 =
      ui::CheckBox(Panel3, "CheckBox5", 40, 96, 145, 17, QStringLiteral("Würfel sichtbar"), true);
  CheckBox6 = ui::CheckBox(Panel3, "CheckBox6", 40, 120, 209, 17,
                           QStringLiteral("Helmholtzspulen sichtbar"), false);
  ui::Label(Panel3, "Label7", 40, 156, 195, 16, QStringLiteral("Dicke des Elektronenstrahls"),
            ui::DesignFont(13, true), Qt::black);
  // Addresses of the members, so that the loop can fill them in.
  QRadioButton** radios[] = {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4,
                             &RadioButton5};
  // Names and captions count from 1, places from 0: i = 0 makes RadioButton1 at x = 48, i = 4
  // makes RadioButton5 at x = 48 + 160 = 208.
  for (int i = 0; i < 5; ++i) {
    const QByteArray name = "RadioButton" + QByteArray::number(i + 1);
    *radios[i] =
        ui::RadioButton(Panel3, name.constData(), 48 + 40 * i, 176, 33, 17, QString::number(i + 1));
  }
  // Radio buttons with the same parent exclude each other by default, so this one check settles
  // the whole row. Another radio button put straight into Panel3 would join the set.
  RadioButton2->setChecked(true);
}

void TForm1::CreateApparatusGroup(QWidget* column) {
  Panel1 = ui::Panel(column, "Panel1", 8, 400, 362, 249, kGroupColor);
  const QFont bold10 = ui::DesignFont(13, true), bold12 = ui::DesignFont(16, true);
  // The symbol is put together from two labels: the smaller "a" starts 8 pixels lower, as a
  // subscript, and 3 pixels inside the box of the "U", which ends at 80 + 14 = 94.
  ui::Label(Panel1, "Label2", 80, 18, 14, 20, QStringLiteral("U"), bold12, Qt::black);
  ui::Label(Panel1, "Label11", 91, 26, 10, 16, QStringLiteral("a"), bold10, Qt::black);
  ui::Label(Panel1, "Label1", 104, 18, 11, 20, QStringLiteral("="), bold12, Qt::black);
  Edit1 = ui::ReadOnlyEdit(Panel1, "Edit1", 128, 18, 65, 22, bold10);
  ui::Label(Panel1, "Label6", 198, 22, 28, 16, QStringLiteral("Volt"), bold10, Qt::black);
  // The numbers of the scroll bars don't follow their places: ScrollBar4 belongs to the voltage,
  // ScrollBar3 to the coil current and ScrollBar5 to the angle.
  ScrollBar4 = ui::ScrollBar(Panel1, "ScrollBar4", Qt::Horizontal, 8, 48, 345, 12, 10, 400, 250);

  // The caption runs up to the field beside it; set a little tighter, its
  // equals sign stays clear of the field in every font we may get.
  QFont tight12 = bold12;
  // Takes 0.6 pixels from each letter, about 10 over the 16 characters up to the equals sign. The
  // change is made on a copy, as bold12 still sets the angle's caption.
  tight12.setLetterSpacing(QFont::AbsoluteSpacing, -0.6);
  ui::Label(Panel1, "Label10", 8, 94, 118, 20, QStringLiteral("Spulenstrom I  = "), tight12,
            Qt::black)
      ->raise();
  Edit2 = ui::ReadOnlyEdit(Panel1, "Edit2", 128, 94, 65, 22, bold10);
  ui::Label(Panel1, "Label5", 198, 98, 11, 16, QStringLiteral("A"), bold10, Qt::black);
  // Ends flush with the scroll bar beneath it: 304 + 49 = 8 + 345 = 353.
  Button5 =
      ui::Button(Panel1, "Button5", 304, 102, 49, 17, QStringLiteral("Null"), bold10, Qt::black);
  ScrollBar3 =
      ui::ScrollBar(Panel1, "ScrollBar3", Qt::Horizontal, 8, 124, 345, 12, -5000, 5000, 1100);

  ui::Label(Panel1, "Label3", 48, 172, 69, 20, QStringLiteral("Winkel ="), bold12, Qt::black);
  Edit3 = ui::ReadOnlyEdit(Panel1, "Edit3", 128, 170, 65, 22, bold10);
  ui::Label(Panel1, "Label4", 198, 174, 35, 16, QStringLiteral("Grad"), bold10, Qt::black);
  Button4 =
      ui::Button(Panel1, "Button4", 304, 178, 49, 17, QStringLiteral("Null"), bold10, Qt::black);
  ScrollBar5 = ui::ScrollBar(Panel1, "ScrollBar5", Qt::Horizontal, 8, 200, 345, 12, -900, 900, 0);
}

void TForm1::CreateButtonBar() {
  Panel7 = ui::Panel(this, "Panel7", 8, 632, 617, 57, kColumnColor);
  const QFont bold10 = ui::DesignFont(13, true);
  // The window's own palette, in which only the background was changed; the white captions set on
  // Panel6 don't reach this bar.
  const QColor text = palette().color(QPalette::ButtonText);
  Button1 = ui::Button(Panel7, "Button1", 24, 12, 113, 33, QStringLiteral("Info"), bold10, text);
  // Shares its rectangle with Button1, as Button8 does with Button7. Being newer it would cover
  // its partner, so of each pair only one may be visible at a time; both "Simulation" buttons
  // start hidden.
  Button6 =
      ui::Button(Panel7, "Button6", 24, 12, 113, 33, QStringLiteral("Simulation"), bold10, text);
  Button7 =
      ui::Button(Panel7, "Button7", 160, 12, 113, 33, QStringLiteral("Spulendaten"), bold10, text);
  Button8 =
      ui::Button(Panel7, "Button8", 160, 12, 113, 33, QStringLiteral("Simulation"), bold10, text);
  Button2 = ui::Button(Panel7, "Button2", 296, 12, 113, 33, QStringLiteral("ENDE"), bold10, text);
  Button6->hide();
  Button8->hide();
}

void TForm1::CreateInformationPages() {
  // Reaches to 628 both ways, so when shown it covers the picture, both scroll bars and Button3,
  // yet stops short of Panel6 and Panel7, which start at 632.
  Panel4 = ui::Panel(this, "Panel4", 8, 8, 620, 620, palette().color(QPalette::Button));
  // Each page starts hidden inside a hidden panel: to be seen, both the page and Panel4 have to be
  // shown.
  const auto page = [this](const char* name, const char* resource) {
    auto* image = new QLabel(Panel4);
    image->setObjectName(QString::fromLatin1(name));
    image->setGeometry(1, 1, 617, 617);
    // The pixmap isn't scaled: a smaller one keeps to the top left corner, a larger one is cut off
    // at the right and bottom.
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setPixmap(QPixmap(QString::fromLatin1(resource)));
    image->hide();
    return image;
  };
  Image1 = page("Image1", ":/assets/info.jpg");
  Image3 = page("Image3", ":/assets/coils.jpg");  // made later: stacked above Image1
  Panel4->hide();
}

void TForm1::SetTabOrder() {
  // Hidden widgets keep their place here and are passed over by the Tab key, so Button6 and
  // Button1 act as a single stop.
  QWidget* const order[] = {
      ScrollBar1,   ScrollBar2,   Button3,      Edit7,     Edit8,        CheckBox1,
      CheckBox2,    CheckBox3,    CheckBox4,    CheckBox5, RadioButton1, RadioButton2,
      RadioButton3, RadioButton4, RadioButton5, CheckBox6, ScrollBar4,   ScrollBar3,
      ScrollBar5,   Edit1,        Edit2,        Edit3,     Button4,      Button5,
      Button6,      Button1,      Button2,      Button7,   Button8,
  };
  // Each call puts the second widget right after the first, so the pairs must be chained from
  // front to back: first and second, second and third, and so on.
  for (std::size_t i = 1; i < std::size(order); ++i)
    setTabOrder(order[i - 1], order[i]);
}

}  // namespace fsr
