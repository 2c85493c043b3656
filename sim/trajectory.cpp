#include "sim/trajectory.h"

#include <cmath>
#include <limits>

#include "sim/real.h"

namespace fsr {

namespace {

TPoint3 ToSceneUnits(const Electron& e) {
  return {Round(e.x * kSceneUnitsPerMetre), Round(e.y * kSceneUnitsPerMetre),
          Round(e.z * kSceneUnitsPerMetre)};
}

// Whether the electron could come within reach of the bulb limit during the
// next 60 steps. It moves at most 60 |v| dt in that time, and |v| grows by
// less than a part in ten thousand over 60 steps even at 5 A; the margins
// are far larger than any rounding. While it cannot, the stop test of those
// steps would certainly say "go on" and is skipped: the run spends its time
// on the chain of each step, not on a test whose answer is known.
bool MayReachLimitWithinSample(const Electron& e) {
  const Real distance = std::sqrt((e.x * e.x + e.y * e.y) + e.z * e.z);
  const Real speed = std::sqrt((e.vx * e.vx + e.vy * e.vy) + e.vz * e.vz);
  const Real reach = kStepsPerSample * speed * kTimeStep * FSR_REAL(1.001) + FSR_REAL(1e-9);
  return !(distance + reach < kBulbLimit);
}

}  // namespace

Real SquaredDistanceLimit(Real limit_metres) {
  // limit^2 lies within an ulp or two of the answer: step down while the
  // next lower square still reaches the limit, then up until this one does.
  // The walks are bounded so that a poor square root cannot hang a run.
  constexpr int kMaxSteps = 16;
  constexpr Real kUp = std::numeric_limits<Real>::infinity();
  Real bound = limit_metres * limit_metres;
  for (int i = 0; i < kMaxSteps && std::sqrt(std::nextafter(bound, FSR_REAL(0.0))) >= limit_metres;
       ++i) {
    bound = std::nextafter(bound, FSR_REAL(0.0));
  }
  for (int i = 0; i < kMaxSteps && std::sqrt(bound) < limit_metres; ++i) {
    bound = std::nextafter(bound, kUp);
  }
  return bound;
}

Electron ElectronAtGunExit(const SimState& state) {
  const Real v_start = std::sqrt(state.U * kTwoEOverM);  // m/s
  Electron e;
  e.x = kStartX;
  e.vy = -v_start * Cos(state.Theta);
  e.vz = -v_start * Sin(state.Theta);
  return e;
}

void ComputeTrajectory(SimState& state, BeamTable& Beam, const ApparatusSliders& sliders) {
  state.SampleCount = 0;
  RefreshApparatus(state, sliders);
  const Real B = state.B;
  const Real squared_limit = SquaredDistanceLimit(kBulbLimit);

  Electron e = ElectronAtGunExit(state);
  std::int32_t samples = 0;
  bool near_limit = true;
  for (std::int32_t step = 1;; ++step) {
    if (step % kStepsPerSample == 1) near_limit = MayReachLimitWithinSample(e);
    StepElectron(e, B);
    if (step % kStepsPerSample == 0) {
      ++samples;
      Beam[samples] = ToSceneUnits(e);
    }
    if (step >= kStepLimit) break;
    // sqrt((x^2 + y^2) + z^2) < 0.099, decided on the squares.
    if (near_limit && !((e.x * e.x + e.y * e.y) + e.z * e.z < squared_limit)) break;
  }
  state.SampleCount = samples;
}

}  // namespace fsr
