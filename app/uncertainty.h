// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace fsr::app {

// How a result's uncertainty is estimated, the two ways taught at school:
// the worst case (Größtfehlerabschätzung), where the relative uncertainties
// add with the power of each quantity, and the standard uncertainty of the
// GUM, where the same terms add in squares.
enum class UncertaintyMethod { kWorstCase, kGum };

// The reading uncertainties of a series, as a teacher states them: of the
// voltmeter (V), the ammeter (A) and the diameter as it is read (cm), and
// the coil constant k = B / I relative to itself (0: taken as exact).
struct ReadingUncertainties {
  double volts = 1;
  double amperes = 0.01;
  double diameter_cm = 0.1;
  double coil_relative = 0;
  bool operator==(const ReadingUncertainties&) const = default;
};

// How a log's results are given their uncertainty: the method, and the
// reading uncertainties of its rows.
struct UncertaintySetup {
  UncertaintyMethod method = UncertaintyMethod::kGum;
  ReadingUncertainties reading;
  bool operator==(const UncertaintySetup&) const = default;
};

// The three quantities of e/m = 2U / (B² r²).
enum class Term { kVoltage, kField, kRadius };

// One row's e/m with its uncertainty, and the three terms as they enter the
// relative uncertainty: ΔU/U, 2·ΔB/B (ΔB/B from ΔI/I and Δk/k), 2·Δr/r
// (Δr/r = Δd/d), each relative to e/m.
struct RowResult {
  double value = 0;     // e/m, C/kg
  double relative = 0;  // the relative uncertainty of e/m
  double absolute = 0;  // C/kg
  double voltage = 0, field = 0, radius = 0;
  Term dominant = Term::kVoltage;  // the largest of the three
};
// A row of U (V), I (A), B (T) and d (cm): none where a quantity is 0.
std::optional<RowResult> RowUncertainty(double volts, double amperes, double field_tesla,
                                        double diameter_cm, const ReadingUncertainties& reading,
                                        UncertaintyMethod method);

// The point of a row in the line's plot, 2U against r²B², with its error
// bars in both directions (half widths, in the point's units).
struct ErrorBars {
  double x = 0, y = 0;    // r²B² (T² m²), 2U (V)
  double dx = 0, dy = 0;  // Δ(r²B²), Δ(2U)
};
ErrorBars RowErrorBars(double volts, double amperes, double field_tesla, double diameter_cm,
                       const ReadingUncertainties& reading, UncertaintyMethod method);

// The mean of a series' rows with its uncertainty. The reading part is the
// rows' own uncertainties averaged: a meter's error is the same in every row
// and does not shrink with their number. The standard uncertainty combines
// it in squares with the statistical part s/√n; the worst case takes the
// larger of it and the largest distance of a row from the mean.
struct MeanResult {
  int rows = 0;
  double mean = 0;            // C/kg
  double uncertainty = 0;     // C/kg
  double reading = 0;         // the reading part, C/kg
  double scatter = 0;         // s/√n (GUM, 0 for one row) or the largest distance (worst case)
  bool from_scatter = false;  // worst case: the scatter was the larger
};
std::optional<MeanResult> MeanUncertainty(std::span<const RowResult> rows,
                                          UncertaintyMethod method);

// The slope of the line through the origin (least squares) with its
// standard uncertainty from the residuals, √(Σ(yᵢ − m·xᵢ)² / ((n − 1)·Σxᵢ²))
// from two rows on; and the slopes of the steepest and the flattest line
// through the origin that still meets every row's error bars, where one
// line can (none where the bars leave no line through them all).
struct SlopeResult {
  double slope = 0;
  std::optional<double> uncertainty;
  std::optional<double> steepest, flattest;
};
std::optional<SlopeResult> SlopeUncertainty(std::span<const ErrorBars> points);

// A result beside the reference value: compatible where the difference lies
// within the uncertainty (the standard uncertainty: within 2u, k = 2; the
// worst case: within ±Δ); the difference in units of the uncertainty.
struct Comparison {
  bool compatible = false;
  double in_uncertainties = 0;  // (value − reference) / uncertainty
};
Comparison Compare(double value, double uncertainty, double reference, UncertaintyMethod method);

// A value with its uncertainty rounded as taught: the uncertainty up to two
// significant digits, the value to the same decimal place.
struct Rounded {
  double value = 0;
  double uncertainty = 0;
  int decimals = 0;  // places after the decimal sign (negative: tens, hundreds, ...)
};
Rounded RoundAsTaught(double value, double uncertainty);
// "(1,758 ± 0,035)" with the decimal separator given.
std::string WithUncertainty(const Rounded& rounded, std::string_view decimal_separator);

}  // namespace fsr::app
