// SPDX-FileCopyrightText: 2027 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include "app/worksheet.h"

namespace fsr::snapshot {

// The sheets as a PDF on A4, drawn by Qt's PDF writer with the fonts
// embedded; the picture of each variant at the scale its page asks for, so
// that a ruler on the paper measures the tube. The same sheets give the
// same bytes: the file carries no time of its making and no random
// identifier.
QByteArray WorksheetPdf(const app::Worksheets& sheets);

}  // namespace fsr::snapshot
