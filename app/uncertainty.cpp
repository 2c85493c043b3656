// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/uncertainty.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/number_format.h"

namespace fsr::app {

namespace {

// The relative terms of a row, each as it enters e/m's relative
// uncertainty: ΔU/U, 2·ΔB/B and 2·Δr/r.
struct Terms {
  // Computes how reading uncertainties carry over to e/m, for single rows, for their mean and for
  // the slope of a line through the origin, and rounds the result for display. TermsOf supplies
  // the relative terms on which both row functions build; RowResult values then feed
  // MeanUncertainty, and ErrorBars feed SlopeUncertainty. The method chosen decides throughout
  // between adding and combining in squares, so one evaluation should use the same method at every
  // stage.
  double voltage, field, radius;
};

// Divides by the voltage, current and diameter without checking them, so callers must pass
// non-zero values. The current may be negative, hence fabs. With 1 % each for current and coil
// constant, the field term is 4 % in the worst case and about 2.8 % in squares.
Terms TermsOf(double volts, double amperes, double diameter_cm, const ReadingUncertainties& reading,
              UncertaintyMethod method) {
  const double current = reading.amperes / std::fabs(amperes);
  // B = k·I: the current's and the coil constant's parts of ΔB/B.
  const double field = method == UncertaintyMethod::kWorstCase
                           ? current + reading.coil_relative
                           : std::hypot(current, reading.coil_relative);
  // r = d / 2, so Δr/r = Δd/d.
  return {reading.volts / volts, 2 * field, 2 * reading.diameter_cm / diameter_cm};
}

// Relative terms combined: added (worst case) or in squares (GUM).
double Combined(UncertaintyMethod method, double a, double b) {
  return method == UncertaintyMethod::kWorstCase ? a + b : std::hypot(a, b);
}

double PowerOfTen(int exponent) {
  return std::pow(10.0, exponent);
}

}  // namespace

std::optional<RowResult> RowUncertainty(double volts, double amperes, double field_tesla,
                                        double diameter_cm, const ReadingUncertainties& reading,
                                        UncertaintyMethod method) {
  // The negated comparisons also turn away NaN. A negative current or field is accepted, since the
  // field enters squared.
  if (!(volts > 0) || amperes == 0 || field_tesla == 0 || !(diameter_cm > 0)) return std::nullopt;
  const double radius = diameter_cm / 200;  // m
  RowResult row;
  // e/m = 2U/(B·r)²: 200 V, 1 mT and a 10 cm diameter give 400 / (1e-6 · 0.0025) = 1.6e11 C/kg.
  row.value = 2 * volts / (field_tesla * field_tesla * radius * radius);
  const Terms terms = TermsOf(volts, amperes, diameter_cm, reading, method);
  row.voltage = terms.voltage;
  row.field = terms.field;
  row.radius = terms.radius;
  row.relative = Combined(method, Combined(method, terms.voltage, terms.field), terms.radius);
  row.absolute = row.value * row.relative;
  // Both comparisons are strict and the radius is tested last, so it must exceed both other terms
  // to win; if neither test holds, the row keeps its initial dominant term.
  if (terms.field > terms.voltage) row.dominant = Term::kField;
  if (terms.radius > std::max(terms.voltage, terms.field)) row.dominant = Term::kRadius;
  return row;
}

// Plots 2U against r²B², so that the slope is e/m. The field and radius terms are already doubled
// for the squares, which makes their combination the relative uncertainty of x.
ErrorBars RowErrorBars(double volts, double amperes, double field_tesla, double diameter_cm,
                       const ReadingUncertainties& reading, UncertaintyMethod method) {
  const double radius = diameter_cm / 200;
  ErrorBars bars;
  bars.x = radius * radius * field_tesla * field_tesla;
  bars.y = 2 * volts;
  bars.dy = 2 * reading.volts;
  const Terms terms = TermsOf(volts, amperes, diameter_cm, reading, method);
  bars.dx = bars.x * Combined(method, terms.field, terms.radius);
  return bars;
}

std::optional<MeanResult> MeanUncertainty(std::span<const RowResult> rows,
                                          UncertaintyMethod method) {
  if (rows.empty()) return std::nullopt;
  MeanResult result;
  result.rows = static_cast<int>(rows.size());
  const double n = static_cast<double>(rows.size());
  for (const RowResult& row : rows) {
    result.mean += row.value / n;
    // The reading part is averaged and not divided by the root of n, so taking more rows does not
    // by itself shrink it.
    result.reading += row.absolute / n;
  }
  if (method == UncertaintyMethod::kGum) {
    // A single row has no scatter to estimate, and n - 1 would be zero.
    if (rows.size() > 1) {
      double squares = 0;
      for (const RowResult& row : rows)
        squares += (row.value - result.mean) * (row.value - result.mean);
      // Standard deviation of the mean: values 1.7 and 1.9 give squares of 0.02, a deviation of
      // 0.141 and a scatter of 0.1.
      result.scatter = std::sqrt(squares / (n - 1)) / std::sqrt(n);
    }
    result.uncertainty = std::hypot(result.scatter, result.reading);
    return result;
  }
  // In the worst case the scatter is the largest distance from the mean, and the larger of scatter
  // and reading part counts, not their sum.
  for (const RowResult& row : rows)
    result.scatter = std::max(result.scatter, std::fabs(row.value - result.mean));
  result.from_scatter = result.scatter > result.reading;
  result.uncertainty = std::max(result.scatter, result.reading);
  return result;
}

std::optional<SlopeResult> SlopeUncertainty(std::span<const ErrorBars> points) {
  double xx = 0, xy = 0;
  for (const ErrorBars& p : points) {
    xx += p.x * p.x;
    xy += p.x * p.y;
  }
  if (points.empty() || !(xx > 0)) return std::nullopt;
  SlopeResult result;
  // Least squares without an intercept: the points (1, 2) and (2, 4.5) give 11 / 5 = 2.2. Their
  // residuals then give sqrt(0.05 / (1 · 5)) = 0.1 below, with n - 1 because one parameter is
  // fitted.
  result.slope = xy / xx;
  if (points.size() > 1) {
    double residuals = 0;
    for (const ErrorBars& p : points)
      residuals += (p.y - result.slope * p.x) * (p.y - result.slope * p.x);
    result.uncertainty = std::sqrt(residuals / (static_cast<double>(points.size() - 1) * xx));
  }
  // A line through the origin meets a row's box where its slope lies between
  // the box's lower right and upper left corners as seen from the origin.
  double steepest = std::numeric_limits<double>::infinity();
  double flattest = 0;
  for (const ErrorBars& p : points) {
    // A box that reaches x = 0 sets no upper limit on the slope, so it is left out here.
    if (p.x - p.dx > 0) steepest = std::min(steepest, (p.y + p.dy) / (p.x - p.dx));
    flattest = std::max(flattest, (p.y - p.dy) / (p.x + p.dx));
  }
  // The limits stay unset when no single line meets every box, or when no box bounds the slope
  // from above.
  if (std::isfinite(steepest) && flattest <= steepest) {
    result.steepest = steepest;
    result.flattest = flattest;
  }
  return result;
}

Comparison Compare(double value, double uncertainty, double reference, UncertaintyMethod method) {
  const double difference = value - reference;
  // GUM allows twice the standard uncertainty, the worst case just the uncertainty itself;
  // in_uncertainties counts single ones under both.
  const double allowed = method == UncertaintyMethod::kGum ? 2 * uncertainty : uncertainty;
  Comparison comparison;
  comparison.compatible = std::fabs(difference) <= allowed;
  comparison.in_uncertainties =
      uncertainty > 0 ? difference / uncertainty
                      : std::copysign(std::numeric_limits<double>::infinity(), difference);
  return comparison;
}

Rounded RoundAsTaught(double value, double uncertainty) {
  Rounded rounded{value, uncertainty, 0};
  // Zero, negative, infinite or NaN uncertainties have no leading digits to round to, so both
  // numbers are returned as given.
  if (!(uncertainty > 0) || !std::isfinite(uncertainty)) return rounded;
  // Two significant digits: the uncertainty scaled into [10, 100).
  int decimals = 1 - static_cast<int>(std::floor(std::log10(uncertainty)));
  double scaled = uncertainty * PowerOfTen(decimals);
  // The logarithm can land just beside a power of ten; these loops bring the scaled value back
  // into the interval.
  while (scaled < 10) {
    ++decimals;
    scaled = uncertainty * PowerOfTen(decimals);
  }
  while (scaled >= 100) {
    --decimals;
    scaled = uncertainty * PowerOfTen(decimals);
  }
  // Up, but an uncertainty that is two digits already (0,0350 as the binary
  // fraction a little above it) stays as it is.
  double digits = std::ceil(scaled * (1 - 1e-12));
  // Rounding up can reach three digits: 0.0995 scales to 99.5, becomes 100 and is therefore
  // written as 10 with one decimal fewer, 0.10.
  if (digits >= 100) {
    digits = 10;
    --decimals;
  }
  rounded.decimals = decimals;
  rounded.uncertainty = digits / PowerOfTen(decimals);
  // The value is rounded to the uncertainty's last place: 1.7588 with 0.0234 becomes 1.759 with
  // 0.024.
  rounded.value = std::round(value * PowerOfTen(decimals)) / PowerOfTen(decimals);
  return rounded;
}

std::string WithUncertainty(const Rounded& rounded, std::string_view decimal_separator) {
  // Decimals are negative for large uncertainties: 1234 gives -2 and is already rounded to 1300,
  // so it is printed without a fraction.
  const int decimals = std::max(rounded.decimals, 0);
  std::string text = "(";
  text.append(FormatFixed(rounded.value, decimals, decimal_separator))
      .append(" ± ")
      .append(FormatFixed(rounded.uncertainty, decimals, decimal_separator))
      .append(")");
  return text;
}

}  // namespace fsr::app
