#include "sim/trajectory.h"

#include <cmath>
#include <limits>

#include "sim/round.h"

namespace fsr {

namespace {

TPoint3 ToSceneUnits(long double x, long double y, long double z) {
  return {Round(x * kSceneUnitsPerMetre), Round(y * kSceneUnitsPerMetre),
          Round(z * kSceneUnitsPerMetre)};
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

void ComputeTrajectory(SimState& state, BeamTable& Beam, const ApparatusSliders& sliders) {
  state.SampleCount = 0;
  RefreshApparatus(state, sliders);
  const long double B = state.B;
  // The square root of the stop test would share the divider with the two
  // divisions of every step and slow the whole chain down; comparing squares
  // against this bound decides every step the same way.
  const long double squared_limit = SquaredDistanceLimit(kBulbLimit);

  const long double v_start = std::sqrt(state.U * kTwoEOverM);  // m/s
  long double vx = 0.0L;
  long double vy = -v_start * std::cos(state.Theta);
  const long double vz = -v_start * std::sin(state.Theta);

  long double x = kStartX;  // metres
  long double y = 0.0L;
  long double z = 0.0L;

  std::int32_t samples = 0;
  for (std::int32_t step = 1;; ++step) {
    const long double ax = ((-kElectronCharge * vy) * B) / kElectronMass;
    const long double ay = ((kElectronCharge * vx) * B) / kElectronMass;
    vx = vx + ax * kTimeStep;
    vy = vy + ay * kTimeStep;
    x = x + vx * kTimeStep;
    y = y + vy * kTimeStep;
    z = z + vz * kTimeStep;
    if (step % kStepsPerSample == 0) {
      ++samples;
      Beam[samples] = ToSceneUnits(x, y, z);
    }
    if (step >= kStepLimit) break;
    if (!((x * x + y * y) + z * z < squared_limit)) break;  // sqrt(...) < 0.099
  }
  state.SampleCount = samples;
}

}  // namespace fsr
