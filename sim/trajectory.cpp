#include "sim/trajectory.h"

#include <cmath>
#include <limits>

#include "sim/round.h"

namespace fsr {

namespace {

TPoint3 ToSceneUnits(const Electron& e) {
  return {Round(e.x * kSceneUnitsPerMetre), Round(e.y * kSceneUnitsPerMetre),
          Round(e.z * kSceneUnitsPerMetre)};
}

}  // namespace

long double SquaredDistanceLimit(long double limit_metres) {
  // limit^2 lies within an ulp or two of the answer: step down while the
  // next lower square still reaches the limit, then up until this one does.
  // The walks are bounded so that a poor square root cannot hang a run.
  constexpr int kMaxSteps = 16;
  constexpr long double kUp = std::numeric_limits<long double>::infinity();
  long double bound = limit_metres * limit_metres;
  for (int i = 0; i < kMaxSteps && std::sqrt(std::nextafter(bound, 0.0L)) >= limit_metres; ++i) {
    bound = std::nextafter(bound, 0.0L);
  }
  for (int i = 0; i < kMaxSteps && std::sqrt(bound) < limit_metres; ++i) {
    bound = std::nextafter(bound, kUp);
  }
  return bound;
}

Electron ElectronAtGunExit(const SimState& state) {
  const long double v_start = std::sqrt(state.U * kTwoEOverM);  // m/s
  Electron e;
  e.x = kStartX;
  e.vy = -v_start * std::cos(state.Theta);
  e.vz = -v_start * std::sin(state.Theta);
  return e;
}

void ComputeTrajectory(SimState& state, BeamTable& Beam, const ApparatusSliders& sliders) {
  state.SampleCount = 0;
  RefreshApparatus(state, sliders);
  const long double B = state.B;
  // The square root of the stop test would share the divider with the two
  // divisions of every step and slow the whole chain down; comparing squares
  // against this bound decides every step the same way.
  const long double squared_limit = SquaredDistanceLimit(kBulbLimit);

  Electron e = ElectronAtGunExit(state);
  std::int32_t samples = 0;
  for (std::int32_t step = 1;; ++step) {
    StepElectron(e, B);
    if (step % kStepsPerSample == 0) {
      ++samples;
      Beam[samples] = ToSceneUnits(e);
    }
    if (step >= kStepLimit) break;
    if (!((e.x * e.x + e.y * e.y) + e.z * e.z < squared_limit)) break;  // sqrt(...) < 0.099
  }
  state.SampleCount = samples;
}

}  // namespace fsr
