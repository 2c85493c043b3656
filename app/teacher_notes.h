// SPDX-FileCopyrightText: 2027 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/catalogue.h"
#include "app/worksheet.h"

namespace fsr::app {

// The teacher's notes, made by the program from what it is, so that they
// never drift from it: what the model simplifies and by how much (its
// figures computed here), every link parameter and command option from the
// settings table, what the program offers students who need it, and the
// worksheets' tasks with what they train. Pages in the worksheets' form:
// the snapshot command prints them, the browser page shows them.
Worksheets TeacherNotes(const Catalogue& texts);

}  // namespace fsr::app
