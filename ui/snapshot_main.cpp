// fadenstrahlrohr-snapshot: the picture of the tube, or the whole window, for
// given settings, written to a file. It starts from the program's start-up
// state and applies each setting through the window's own handlers.
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QStyleFactory>
#include <cstdio>
#include <string>
#include <vector>

#include "ui/form1.h"
#include "ui/snapshot_options.h"

namespace {

void Apply(fsr::TForm1& form, const fsr::SnapshotOptions& o) {
  if (o.voltage_volts) form.ScrollBar4->setValue(*o.voltage_volts);
  if (o.current_milliamps) form.ScrollBar3->setValue(*o.current_milliamps);
  if (o.angle_tenth_degrees) form.ScrollBar5->setValue(*o.angle_tenth_degrees);
  if (o.rot_x_degrees) form.ScrollBar1->setValue(*o.rot_x_degrees);
  if (o.rot_y_degrees) form.ScrollBar2->setValue(*o.rot_y_degrees);
  if (o.axes) form.CheckBox1->setChecked(true);
  if (o.no_x_axis) form.CheckBox2->setChecked(false);
  if (o.no_y_axis) form.CheckBox3->setChecked(false);
  if (o.no_z_axis) form.CheckBox4->setChecked(false);
  if (o.no_cube) form.CheckBox5->setChecked(false);
  if (o.coils) form.CheckBox6->setChecked(true);
  if (o.beam_width) {
    QRadioButton* widths[] = {form.RadioButton1, form.RadioButton2, form.RadioButton3,
                              form.RadioButton4, form.RadioButton5};
    widths[*o.beam_width - 1]->setChecked(true);
  }
  if (o.page == "info") form.Button1->click();
  if (o.page == "coils") form.Button7->click();
  QApplication::processEvents();
}

// A command keeps its error output for its own one-line messages: Qt's
// notes and warnings (a missing runtime directory, say) are dropped.
void QuietQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "fadenstrahlrohr-snapshot: %s\n", message.toLocal8Bit().constData());
  }
}

int Fail(int status, const std::string& message) {
  std::fprintf(stderr, "fadenstrahlrohr-snapshot: %s\n", message.c_str());
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const fsr::ParsedSnapshot parsed =
      fsr::ParseSnapshotArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) return Fail(2, parsed.error);
  const fsr::SnapshotOptions& options = *parsed.options;
  if (options.help) {
    std::fputs(fsr::kSnapshotUsage, stdout);
    return 0;
  }

  // No display needed, unless the user chose a platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietQt);
  int qt_argc = 1;  // our options are not Qt's
  QApplication app(qt_argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  fsr::TForm1 form;
  form.show();
  QApplication::processEvents();
  Apply(form, options);

  QImage picture;
  if (options.window || options.page) {
    picture = form.grab().toImage();
  } else {
    const fsr::Raster& frame = form.frame();
    picture = QImage(reinterpret_cast<const uchar*>(frame.data()), frame.width(), frame.height(),
                     static_cast<qsizetype>(frame.bytes_per_line()), QImage::Format_RGB32);
  }

  // Written beside the target under a temporary name and renamed when
  // complete, so an existing file is never left half-written.
  const QString path = QString::fromStdString(options.out);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return Fail(1, "cannot write " + options.out + ": " + file.errorString().toStdString());
  }
  const int quality = options.format == "jpg" ? 95 : -1;
  if (!picture.save(&file, options.format.c_str(), quality)) {
    file.cancelWriting();
    return Fail(1, "cannot write " + options.out + ": encoding failed");
  }
  if (!file.commit()) {
    return Fail(1, "cannot write " + options.out + ": " + file.errorString().toStdString());
  }
  return 0;
}
