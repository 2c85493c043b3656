// SPDX-FileCopyrightText: 2027 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <string>

namespace fsr {

struct ProcessRun {
  int status = -1;
  std::string out, err;
};

// Runs `program` in the folder `dir` as a user of `locale` would (the
// messages' variables cleared, LC_ALL set) and waits for it.
inline ProcessRun RunProcess(const QString& program, const QStringList& args, const QString& dir,
                             const QString& locale) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("LC_MESSAGES"));
  environment.remove(QStringLiteral("LANG"));
  environment.insert(QStringLiteral("LC_ALL"), locale);
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(dir);
  process.start(program, args);
  EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
  return {process.exitCode(), process.readAllStandardOutput().toStdString(),
          process.readAllStandardError().toStdString()};
}

}  // namespace fsr
