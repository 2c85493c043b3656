// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// GoogleTest main for the window's tests: one QApplication on Qt's offscreen
// platform (unless another was asked for), in the Fusion style.
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QStyleFactory>

#include "ui/runtime_folder.h"

namespace {

QtMessageHandler qt_handler = nullptr;

// A table's editor that its view no longer knows (commitData or
// closeEditor with a stranger) shows a delegate or a model used wrongly:
// the test that provoked it fails.
void FailOnForeignEditors(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
  if (message.contains(QStringLiteral("editor that does not belong to this view")))
    ADD_FAILURE() << message.toStdString();
  qt_handler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  qt_handler = qInstallMessageHandler(FailOnForeignEditors);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  fsr::ui::EnsureRuntimeFolder();
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  return RUN_ALL_TESTS();
}
