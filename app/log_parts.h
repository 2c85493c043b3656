// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the measurement log's source files share among themselves; the rest
// of the program uses measurement_log.h.
#include <optional>
#include <string>
#include <string_view>

#include "app/catalogue.h"
#include "app/measurement_log.h"

namespace fsr::app::log_parts {

// The log's own texts in the user's language.
std::string T(const Catalogue& texts, const char* source);
// A percentage with its sign and two decimals: "+0,25 %".
std::string Signed(double percent, std::string_view separator);
// e/m = 2U / (B^2 r^2) of a row with a diameter, C/kg.
std::optional<double> SpecificCharge(const Measurement& row, std::optional<double> diameter_cm);
// How a row's path was computed, as letters: c (the coils' real field), x
// (exact stepping), e and the heading (the earth's field); empty for the
// designed physics.
std::string PhysicsLetters(const Measurement& row);
// A row kept by MeasurementLog::Kept(), or none where the line is not such
// a row or a value lies outside what a new row of its tube could hold.
std::optional<Measurement> KeptRow(std::string_view line);
// A diameter as the log keeps it, cm: rounded to `decimals` (at most
// kDiameterDecimals), then within 0 < d <= the bulb's inside diameter; none
// where the rounded value is not. The typed cell, the kept rows and a file's
// rows all keep a diameter so: what is checked is what is stored.
std::optional<double> StoredDiameter(double centimetres, int decimals, const Apparatus& apparatus);
// The field of `milliamps` in the tube's coils, tesla, where `tesla` is it
// as far as the table shows it (four decimals of a millitesla); none where
// it is not. A row keeps the tube's own value, not the one it came with.
std::optional<double> FieldOfCurrent(const Apparatus& apparatus, int milliamps, double tesla);
// The decimals written after the point of a plain decimal number.
int DecimalsOf(std::string_view number);
double RoundedTo(double value, int decimals);
// The fewest decimals (at most kDiameterDecimals + 1) that give `value`.
int FewestDecimals(double value);

}  // namespace fsr::app::log_parts
