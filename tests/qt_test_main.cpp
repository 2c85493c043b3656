// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// GoogleTest main for the window's tests: one QApplication on Qt's offscreen
// platform (unless another was asked for), in the Fusion style.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleFactory>

#include "ui/runtime_folder.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  fsr::ui::EnsureRuntimeFolder();
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  return RUN_ALL_TESTS();
}
