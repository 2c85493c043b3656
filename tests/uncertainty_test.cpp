// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/uncertainty.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace fsr::app {
namespace {

// A class's series of five rows in the designed tube, worked by hand with
// ΔU = 1 V, ΔI = 0,01 A, Δd = 0,1 cm, Δk = 0:
//
//   U/V  I/A   B/mT   d/cm  e/m = 2U/(B²r²)   ΔU/U     2ΔI/I    2Δd/d
//   200  1,00  0,692  13,8  1,754485·10¹¹    0,005000 0,020000 0,014493
//   250  1,10  0,762  14,0  1,757373·10¹¹    0,004000 0,018182 0,014286
//   300  1,20  0,831  14,0  1,773181·10¹¹    0,003333 0,016667 0,014286
//   250  1,30  0,900  11,9  1,743617·10¹¹    0,004000 0,015385 0,016807
//   200  1,20  0,831  11,5  1,751952·10¹¹    0,005000 0,016667 0,017391
//
// Worst case, each row's terms added: 0,039493, 0,036468, 0,034286,
// 0,036191, 0,039058; times e/m: 6,929, 6,409, 6,079, 6,310, 6,843·10⁹.
// Standard uncertainty, in squares: 0,025200, 0,023466, 0,022203, 0,023133,
// 0,024602; times e/m: 4,421, 4,124, 3,937, 4,034, 4,310·10⁹.
// Mean 1,756122·10¹¹; s = 1,0829·10⁹.
// Worst case: reading part (the Δ averaged) 6,514·10⁹, largest distance from
// the mean 1,706·10⁹ (row 3): Δ = 6,514·10⁹, rounded up to 0,066·10¹¹, the
// mean to 1,756: (1,756 ± 0,066)·10¹¹ C/kg.
// GUM: reading part 4,165·10⁹, s/√5 = 0,4843·10⁹, combined √(4,165² +
// 0,4843²)·10⁹ = 4,193·10⁹ → (1,756 ± 0,042)·10¹¹ C/kg.
// CODATA 1,758820·10¹¹ lies 0,027·10¹¹ above: within both.
// Line through the origin of 2U against r²B²: Σx² = 3,8836·10⁻¹⁷, Σxy =
// 6,8274·10⁻⁶, slope 1,758018·10¹¹, residuals' u(m) = 5,487·10⁸. Error boxes
// (worst case: Δx = x·(2ΔI/I + 2Δd/d), Δy = 2 V): the steepest line through
// all of them is set by row 4 (502 / (2,86760 − 0,09231)·10⁻⁹ = 1,80882·10¹¹),
// the flattest by row 3 (598 / (3,38375 + 0,10474)·10⁻⁹ = 1,71421·10¹¹); in
// squares (GUM bars) 1,79141 and 1,72931·10¹¹.
struct Row {
  double volts, amperes, tesla, cm;
};
constexpr std::array<Row, 5> kSeries{{
    {200, 1.00, 0.692e-3, 13.8},
    {250, 1.10, 0.762e-3, 14.0},
    {300, 1.20, 0.831e-3, 14.0},
    {250, 1.30, 0.900e-3, 11.9},
    {200, 1.20, 0.831e-3, 11.5},
}};
constexpr double kCodata = 1.75882000838e11;

struct MethodCase {
  UncertaintyMethod method;
  std::array<double, 5> relative;  // per row, worked above
  std::array<double, 5> absolute;  // C/kg
  double reading, scatter, uncertainty;
  const char* result;
  double steepest, flattest;
};

class WorkedSeries : public ::testing::TestWithParam<MethodCase> {};

TEST_P(WorkedSeries, GivesTheFiguresWorkedByHand) {
  const MethodCase& c = GetParam();
  const ReadingUncertainties reading;  // 1 V, 0,01 A, 0,1 cm, k exact
  std::vector<RowResult> rows;
  std::vector<ErrorBars> bars;
  for (std::size_t i = 0; i < kSeries.size(); ++i) {
    const Row& r = kSeries[i];
    const std::optional<RowResult> row =
        RowUncertainty(r.volts, r.amperes, r.tesla, r.cm, reading, c.method);
    ASSERT_TRUE(row) << i;
    EXPECT_NEAR(row->relative, c.relative[i], 1e-6) << i;
    EXPECT_NEAR(row->absolute, c.absolute[i], 1e6) << i;
    rows.push_back(*row);
    bars.push_back(RowErrorBars(r.volts, r.amperes, r.tesla, r.cm, reading, c.method));
  }
  // The field's term is the largest in the first rows, the radius's in the
  // last two (small circles are read the least well).
  EXPECT_EQ(rows[0].dominant, Term::kField);
  EXPECT_EQ(rows[3].dominant, Term::kRadius);
  EXPECT_EQ(rows[4].dominant, Term::kRadius);

  const std::optional<MeanResult> mean = MeanUncertainty(rows, c.method);
  ASSERT_TRUE(mean);
  EXPECT_NEAR(mean->mean, 1.756122e11, 1e5);
  EXPECT_NEAR(mean->reading, c.reading, 1e6);
  EXPECT_NEAR(mean->scatter, c.scatter, 1e6);
  EXPECT_NEAR(mean->uncertainty, c.uncertainty, 1e6);
  EXPECT_FALSE(mean->from_scatter);
  EXPECT_EQ(WithUncertainty(RoundAsTaught(mean->mean / 1e11, mean->uncertainty / 1e11), ","),
            c.result);
  EXPECT_TRUE(Compare(mean->mean, mean->uncertainty, kCodata, c.method).compatible);

  const std::optional<SlopeResult> slope = SlopeUncertainty(bars);
  ASSERT_TRUE(slope);
  EXPECT_NEAR(slope->slope, 1.758018e11, 1e5);
  ASSERT_TRUE(slope->uncertainty);
  EXPECT_NEAR(*slope->uncertainty, 5.48716e8, 1e3);
  ASSERT_TRUE(slope->steepest && slope->flattest);
  EXPECT_NEAR(*slope->steepest, c.steepest, 1e6);
  EXPECT_NEAR(*slope->flattest, c.flattest, 1e6);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, WorkedSeries,
    ::testing::Values(MethodCase{UncertaintyMethod::kWorstCase,
                                 {0.039493, 0.036468, 0.034286, 0.036191, 0.039058},
                                 {6.929e9, 6.409e9, 6.079e9, 6.310e9, 6.843e9},
                                 6.51406e9,
                                 1.70596e9,
                                 6.51406e9,
                                 "(1,756 ± 0,066)",
                                 1.80882e11,
                                 1.71421e11},
                      MethodCase{UncertaintyMethod::kGum,
                                 {0.025200, 0.023466, 0.022203, 0.023133, 0.024602},
                                 {4.421e9, 4.124e9, 3.937e9, 4.034e9, 4.310e9},
                                 4.16516e9,
                                 4.84267e8,
                                 4.19322e9,
                                 "(1,756 ± 0,042)",
                                 1.79141e11,
                                 1.72931e11}),
    [](const auto& info) {
      return std::string(info.param.method == UncertaintyMethod::kGum ? "Gum" : "WorstCase");
    });

// The coil constant's uncertainty joins the current's in ΔB/B: added in the
// worst case, in squares for the standard uncertainty.
TEST(RowUncertainty, TheCoilConstantJoinsTheCurrent) {
  ReadingUncertainties reading;
  reading.coil_relative = 0.03;  // 3 %
  const Row& r = kSeries[0];     // 2ΔI/I = 0,02
  EXPECT_NEAR(
      RowUncertainty(r.volts, r.amperes, r.tesla, r.cm, reading, UncertaintyMethod::kWorstCase)
          ->field,
      2 * (0.01 + 0.03), 1e-12);
  EXPECT_NEAR(
      RowUncertainty(r.volts, r.amperes, r.tesla, r.cm, reading, UncertaintyMethod::kGum)->field,
      2 * 0.0316227766, 1e-9);
  // A row without a circle's numbers has no e/m.
  EXPECT_FALSE(RowUncertainty(0, 1, 1e-3, 10, reading, UncertaintyMethod::kGum));
  EXPECT_FALSE(RowUncertainty(250, 0, 0, 10, reading, UncertaintyMethod::kGum));
  EXPECT_FALSE(RowUncertainty(250, 1, 1e-3, 0, reading, UncertaintyMethod::kGum));
}

// A series that scatters more than its readings allow: the worst case takes
// the largest distance and says so; the mean lies far from the reference
// (the real coil field's circles come out wide), beyond the uncertainty.
TEST(MeanUncertainty, ScatterAndASystematicDeviation) {
  std::vector<RowResult> rows(4);
  const double values[] = {1.58e11, 1.62e11, 1.60e11, 1.64e11};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i].value = values[i];
    rows[i].absolute = 0.01e11;
  }
  const MeanResult worst = *MeanUncertainty(rows, UncertaintyMethod::kWorstCase);
  EXPECT_DOUBLE_EQ(worst.mean, 1.61e11);
  EXPECT_TRUE(worst.from_scatter);
  EXPECT_NEAR(worst.uncertainty, 0.03e11, 1);
  const Comparison far =
      Compare(worst.mean, worst.uncertainty, kCodata, UncertaintyMethod::kWorstCase);
  EXPECT_FALSE(far.compatible);
  EXPECT_NEAR(far.in_uncertainties, (1.61e11 - kCodata) / 0.03e11, 1e-9);
  // GUM: s = 2,582·10⁹, s/√4 = 1,291·10⁹, with the reading part 1·10⁹:
  // u = 1,633·10⁹; 2u is still far short of the 1,49·10¹⁰ to the reference.
  const MeanResult gum = *MeanUncertainty(rows, UncertaintyMethod::kGum);
  EXPECT_NEAR(gum.scatter, 1.29099e9, 1e4);
  EXPECT_NEAR(gum.uncertainty, 1.63299e9, 1e4);
  EXPECT_FALSE(Compare(gum.mean, gum.uncertainty, kCodata, UncertaintyMethod::kGum).compatible);
  // Within 2u the standard uncertainty calls it compatible, the worst case
  // only within Δ itself.
  EXPECT_TRUE(Compare(kCodata + 1.9, 1, kCodata, UncertaintyMethod::kGum).compatible);
  EXPECT_FALSE(Compare(kCodata + 1.9, 1, kCodata, UncertaintyMethod::kWorstCase).compatible);
  EXPECT_FALSE(MeanUncertainty({}, UncertaintyMethod::kGum));
}

// Error bars that leave no line through the origin meeting them all: no
// slope range, the slope itself still there.
TEST(SlopeUncertainty, NoRangeWhereNoLineMeetsEveryBar) {
  const std::vector<ErrorBars> apart{{1, 1, 0.01, 0.01}, {1, 2, 0.01, 0.01}};
  const SlopeResult slope = *SlopeUncertainty(apart);
  EXPECT_DOUBLE_EQ(slope.slope, 1.5);
  EXPECT_FALSE(slope.steepest);
  EXPECT_FALSE(slope.flattest);
  // One row: a slope, no uncertainty from residuals.
  EXPECT_FALSE(SlopeUncertainty(std::vector<ErrorBars>{{2, 4, 0, 0}})->uncertainty);
}

// The uncertainty up to two significant digits, the value to its place.
TEST(RoundAsTaught, UpToTwoDigitsAndTheValueToTheirPlace) {
  const struct {
    double value, uncertainty;
    const char* shown;
  } cases[] = {
      {1.75512, 0.0341, "(1,755 ± 0,035)"}, {1.75512, 0.0350, "(1,755 ± 0,035)"},
      {1.75512, 0.0351, "(1,755 ± 0,036)"}, {1.75562, 0.0341, "(1,756 ± 0,035)"},
      {1.7, 0.0999, "(1,70 ± 0,10)"},       {1.7, 0.01, "(1,700 ± 0,010)"},
      {176.4, 12.3, "(176 ± 13)"},          {1764, 123, "(1760 ± 130)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WithUncertainty(RoundAsTaught(c.value, c.uncertainty), ","), c.shown)
        << c.value << " " << c.uncertainty;
  EXPECT_EQ(WithUncertainty(RoundAsTaught(1.75512, 0.0341), "."), "(1.755 ± 0.035)");
}

}  // namespace
}  // namespace fsr::app
