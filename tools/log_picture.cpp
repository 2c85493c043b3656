// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the picture of the measurement log's window for the documentation:
// five rows at 150 to 350 V and 1.1 A, their diameters measured by the
// program, as a teacher would prepare them.
//   log_picture OUT.png
#include <QApplication>
#include <QLocale>
#include <QPixmap>
#include <QStyleFactory>
#include <cstdio>

#include "ui/form1.h"
#include "ui/log_window.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: log_picture OUT.png\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  fsr::TForm1 form;
  form.show();
  form.Act([](fsr::app::Form1Model& m) { m.Click(fsr::app::Id::LogButton); });
  for (int volts : {150, 200, 250, 300, 350}) {
    form.Act([volts](fsr::app::Form1Model& m) {
      m.MoveScrollBar(fsr::app::Id::VoltageSlider, volts);
      m.MeasureDiameter();
    });
  }
  // As wide as beside a full HD window (the offscreen screen has no room).
  form.Log->resize(760, 900);
  QApplication::processEvents();
  if (!form.Log->grab().save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "log_picture: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
