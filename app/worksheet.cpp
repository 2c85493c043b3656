// SPDX-FileCopyrightText: 2027 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/worksheet.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <utility>

#include "app/apply_settings.h"
#include "app/form1_model.h"
#include "app/frame_pipeline.h"
#include "app/number_format.h"
#include "sim/sim_state.h"

namespace fsr::app {

std::optional<WorksheetTask> TaskOfWord(std::string_view word) {
  for (std::size_t i = 0; i < kTaskWords.size(); ++i)
    if (kTaskWords[i] == word) return static_cast<WorksheetTask>(i);
  return std::nullopt;
}

namespace {

// Random numbers that are the same on every machine: the engine's sequence
// is fixed by the standard, the library's distributions are not, so they
// are made here.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}
  // A whole number from low to high, both included.
  int Between(int low, int high) {
    return low + static_cast<int>(engine_() % static_cast<std::uint32_t>(high - low + 1));
  }
  // A normally distributed number of mean 0 and spread 1 (Box and Muller).
  double Normal() {
    const double u1 = (engine_() + 0.5) / 4294967296.0;
    const double u2 = (engine_() + 0.5) / 4294967296.0;
    return std::sqrt(-2 * std::log(u1)) * std::cos(2 * std::numbers::pi * u2);
  }

 private:
  std::mt19937 engine_;
};

// The smallest diameter a worksheet's circle has: smaller ones are hard to
// read off with a ruler.
constexpr double kSmallestDiameterCm = 4.0;
// Two variants' circles differ by at least this much where the tube allows.
constexpr double kDistinctCm = 0.3;
// How often a variant's settings are drawn again before one is taken that
// is less distinct (a tube with little room for circles).
constexpr int kTries = 400;
// The spread of a student's reading of a diameter, cm.
constexpr double kReadingSpreadCm = 0.08;
// The printed picture's margin around the bulb, pixels.
constexpr int kPictureMargin = 8;
// A series' rows.
constexpr int kSeriesRows = 5;

// The model the sheets are drawn with: the tube, the physics and the log's
// uncertainties as given, the picture head-on with the coordinate system.
struct SheetModel {
  explicit SheetModel(const WorksheetRequest& request, const Catalogue& texts)
      : model(std::string(DecimalSign(texts)), texts) {
    model.WindowActivated();
    ApplySettings(model, request.settings);
    model.MoveScrollBar(Id::RotXSlider, 0);
    model.MoveScrollBar(Id::RotYSlider, 0);
    model.SetTicked(Id::AxesBox, true);
    model.SetTicked(Id::CubeBox, false);
    model.SetTicked(Id::CoilsBox, false);
  }
  const Apparatus& apparatus() const { return model.world().apparatus; }
  // The path at U volts, I milliamperes and the gun turned by `tenths` of a
  // degree, in the window's model: its exact diameter in cm (seen along the
  // field), where it goes once round inside the bulb.
  std::optional<double> CircleAt(int volts, int milliamps, int tenths = 0) {
    // Only the sliders that move: each move computes the path.
    for (const auto& [bar, position] : {std::pair{Id::AngleSlider, tenths},
                                        {Id::VoltageSlider, volts},
                                        {Id::CurrentSlider, milliamps}}) {
      if (model.Position(bar) != position) model.MoveScrollBar(bar, position);
    }
    return model.experiment().PathDiameterCm();
  }
  // The same path's diameter without moving the window's sliders (which
  // draw a frame each): for trying settings before one is taken. Its
  // samples stay in `path`.
  std::optional<double> TryCircle(int volts, int milliamps, int tenths = 0,
                                  std::optional<int> earth_heading = std::nullopt) {
    probe->apparatus = apparatus();
    if (earth_heading) {
      probe->apparatus.physics.earth.on = true;
      probe->apparatus.physics.earth.heading_degrees = static_cast<Real>(*earth_heading);
    }
    RefreshApparatus(probe->state.inputs, probe->apparatus, {volts, milliamps, tenths});
    probe->state.run.SampleCount = ComputeTrajectory(
        probe->apparatus, probe->state.inputs, probe->Beam, {.path = &path}, &probe->FieldTable);
    if (!GoesOnceRound(*probe)) return std::nullopt;
    const std::optional<double> metres = PathDiameterMetres(path);
    if (!metres) return std::nullopt;
    return *metres * 100;
  }
  // The earth's field on at `heading` degrees, or off.
  void SetEarth(bool on, int heading) {
    Physics physics = model.experiment().physics();
    physics.earth.on = on;
    physics.earth.heading_degrees = static_cast<Real>(heading);
    model.experiment().SetPhysics(physics);
  }
  // The view: head-on (0) or from the side, the field across the picture.
  void Look(int rot_y) {
    if (model.Position(Id::RotYSlider) != rot_y) model.MoveScrollBar(Id::RotYSlider, rot_y);
  }
  void ClearLog() {
    while (!model.log().rows().empty())
      model.DeleteMeasurement(model.log().rows().size() - 1);
  }
  Form1Model model;
  std::unique_ptr<World> probe = std::make_unique<World>();
  std::vector<PathSample> path;
};

SheetPicture PictureOf(const SheetModel& m, const Catalogue& texts, double scale,
                       const std::string& what = {}) {
  const Apparatus& a = m.apparatus();
  const Raster& frame = m.model.frame();
  // The bulb's square with a margin, about the centre, where the origin of
  // the scene lands head-on.
  const int half = SceneUnits(a, a.bulb_radius) + kPictureMargin;
  const int cx = frame.width() / 2, cy = frame.height() / 2;
  SheetPicture p;
  p.size = 2 * half;
  p.pixels.reserve(static_cast<std::size_t>(p.size) * static_cast<std::size_t>(p.size));
  for (int y = cy - half; y < cy + half; ++y)
    for (int x = cx - half; x < cx + half; ++x)
      p.pixels.push_back(frame.at(x, y));
  p.pixels_per_cm = UnitsPerCentimetre(a);
  p.print_scale = scale;
  const std::string ratio = FormatFixed(1 / scale, 2, DecimalSign(texts));
  p.caption =
      scale >= 1
          ? texts.Translate("Worksheet", FSR_TR_NOOP("Worksheet",
                                                     "Das Bild ist in wahrer Größe gedruckt: "
                                                     "1 cm im Bild ist 1 cm in der Röhre. Die "
                                                     "Striche auf den Achsen stehen 1 cm "
                                                     "auseinander."))
          : Fill(texts.Translate(
                     "Worksheet",
                     FSR_TR_NOOP("Worksheet",
                                 "Das Bild ist im Maßstab 1 : %1 gedruckt. Die Striche auf "
                                 "den Achsen stehen in der Röhre 1 cm auseinander.")),
                 {ratio});
  if (!what.empty()) p.caption = what + " " + p.caption;
  return p;
}

// The sentence that describes the tube's coils: turns and radius.
std::string CoilsText(const Apparatus& a, const Catalogue& texts) {
  return Fill(
      texts.Translate("Worksheet",
                      FSR_TR_NOOP("Worksheet", "n = %1 Windungen je Spule, Radius R = %2 cm")),
      {std::to_string(a.turns_per_coil),
       FormatFixed(static_cast<double>(a.coil_radius) * 100, 1, texts)});
}

double FieldMilliTesla(const SheetModel& m) {
  return static_cast<double>(m.model.world().state.inputs.B) * 1000;
}

// Whether settings may give a circle to read inside the bulb, by the
// diameter 2 m v / (e B) it has in a homogeneous field: settings far from
// one are passed over before a path is computed for them.
double RoughDiameterCm(const Apparatus& a, int volts, int milliamps) {
  const double field = std::fabs(static_cast<double>(FluxDensity(a, Amperes(milliamps))));
  if (field == 0) return 0;
  const double speed = std::sqrt(volts * static_cast<double>(a.two_charge_over_mass));
  return 200 * speed / (SpecificCharge(a) * field);
}
bool MayGiveACircle(const Apparatus& a, int volts, int milliamps) {
  const double d = RoughDiameterCm(a, volts, milliamps);
  // From the gun at g the widest circle inside the limit L has d = L + g.
  const double widest =
      100 * static_cast<double>(a.path_limit + (a.gun_exit_x < 0 ? -a.gun_exit_x : a.gun_exit_x));
  return d >= kSmallestDiameterCm * 0.98 && d <= widest * 1.02;
}

// A circle's variant: settings whose circle fits the bulb, is large enough
// to read and, where the tube allows, differs from the variants' before.
struct CircleSetting {
  int volts = 0, milliamps = 0;
  double diameter_cm = 0;
};
CircleSetting DrawCircle(SheetModel& m, Dice& dice, const std::vector<double>& taken) {
  const Apparatus& a = m.apparatus();
  std::optional<CircleSetting> fallback;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    const int volts = 10 * dice.Between(10, a.max_voltage / 10);
    const int milliamps = 50 * dice.Between(10, a.max_current_ma / 50);
    if (!MayGiveACircle(a, volts, milliamps)) continue;
    // Whether it differs from the circles taken, by its rough diameter
    // first (a path costs more than the test) and then by its path's.
    const auto distinct = [&](double d) {
      return std::none_of(taken.begin(), taken.end(),
                          [&](double t) { return std::fabs(t - d) < kDistinctCm; });
    };
    if (fallback && !distinct(RoughDiameterCm(a, volts, milliamps))) continue;
    const std::optional<double> d = m.TryCircle(volts, milliamps);
    if (!d || *d < kSmallestDiameterCm) continue;
    const CircleSetting s{volts, milliamps, *d};
    if (distinct(*d)) return s;
    if (!fallback) fallback = s;
  }
  // A tube this narrow repeats a diameter rather than print no variant.
  if (fallback) return *fallback;
  return {a.max_voltage, a.max_current_ma,
          m.TryCircle(a.max_voltage, a.max_current_ma).value_or(0)};
}

// How much the printed picture is shrunk: not at all where it is at most
// `widest_cm` across (a school set's 16 cm bulb is 16,8 cm with its
// margin), otherwise to `shrunk_cm`, which leaves the page room for the
// table and the working below (the designed tube's bulb is 20 cm across,
// more than an A4 page holds with them). A series' picture only shows what
// was measured; two pictures side by side are half as wide.
double PrintScale(const Apparatus& a, double widest_cm = 17.0, double shrunk_cm = 15.0) {
  const double across = (2 * (SceneUnits(a, a.bulb_radius) + kPictureMargin)) /
                        static_cast<double>(UnitsPerCentimetre(a));
  return across <= widest_cm ? 1.0 : shrunk_cm / across;
}

std::string Heading(const char* source, int variant, const Catalogue& texts) {
  return Fill(texts.Translate("Worksheet", source), {std::to_string(variant)});
}

SheetPage CirclePage(SheetModel& m, const CircleSetting& s, int variant, const Catalogue& texts) {
  const auto T = [&texts](const char* source) { return texts.Translate("Worksheet", source); };
  m.CircleAt(s.volts, s.milliamps);
  SheetPage page;
  page.heading = Heading(FSR_TR_NOOP("Worksheet", "Die Kreisbahn im Fadenstrahlrohr – Variante %1"),
                         variant, texts);
  page.blocks.push_back(Fill(
      T(FSR_TR_NOOP("Worksheet",
                    "Die Elektronen werden mit der Spannung U = %1 V beschleunigt und treten "
                    "senkrecht zum Magnetfeld des Helmholtz-Spulenpaars (%2) aus der Kanone. Der "
                    "Spulenstrom ist I = %3 A; im Inneren ist das Feld B = %4 mT.")),
      {std::to_string(s.volts), CoilsText(m.apparatus(), texts),
       FormatFixed(s.milliamps / 1000.0, 2, texts), FormatFixed(FieldMilliTesla(m), 3, texts)}));
  page.blocks.push_back(
      T(FSR_TR_NOOP("Worksheet", "1. Miss den Durchmesser d der Kreisbahn im Bild.")));
  page.blocks.push_back(T(FSR_TR_NOOP(
      "Worksheet", "2. Berechne die spezifische Ladung e/m = 2U / (r² B²) mit r = d / 2.")));
  page.blocks.push_back(T(FSR_TR_NOOP(
      "Worksheet", "3. Vergleiche dein Ergebnis mit dem Literaturwert 1,759 · 10¹¹ C/kg.")));
  page.blocks.push_back(PictureOf(m, texts, PrintScale(m.apparatus())));
  page.blocks.push_back(SheetTable{
      {{T(FSR_TR_NOOP("Worksheet", "U in V")), T(FSR_TR_NOOP("Worksheet", "I in A")),
        T(FSR_TR_NOOP("Worksheet", "B in mT")), T(FSR_TR_NOOP("Worksheet", "d in cm")),
        T(FSR_TR_NOOP("Worksheet", "r in cm")), T(FSR_TR_NOOP("Worksheet", "e/m in 10¹¹ C/kg"))},
       {std::to_string(s.volts), FormatFixed(s.milliamps / 1000.0, 2, texts),
        FormatFixed(FieldMilliTesla(m), 3, texts), "", "", ""}}});
  page.blocks.push_back(SheetWorking{T(FSR_TR_NOOP("Worksheet", "Rechnung:"))});
  return page;
}

// The key of a circle: the row the log takes with the program's own
// measurement typed in as the reading, and the log's evaluation of it.
VariantKey CircleKey(SheetModel& m, const CircleSetting& s) {
  m.ClearLog();
  m.CircleAt(s.volts, s.milliamps);
  m.model.MeasureDiameter();
  m.model.SetDiameter(0, FormatFixed(s.diameter_cm, 2, m.model.texts()));
  VariantKey key;
  key.rows = m.model.log().rows();
  key.evaluation = EvaluationLines(key.rows, m.apparatus(), m.model.log().uncertainty(),
                                   m.model.decimal_separator(), m.model.texts());
  m.ClearLog();
  return key;
}

// A series: one current, five voltages a step apart whose circles all fit.
struct SeriesSetting {
  int milliamps = 0;
  std::vector<int> volts;
  std::vector<double> readings_cm;  // as a student reads them: the exact ones with a scatter
};
SeriesSetting DrawSeries(SheetModel& m, Dice& dice, const std::vector<double>& taken) {
  const Apparatus& a = m.apparatus();
  const auto distinct = [&](double d) {
    return std::none_of(taken.begin(), taken.end(),
                        [&](double t) { return std::fabs(t - d) < kDistinctCm; });
  };
  std::optional<SeriesSetting> fallback;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    SeriesSetting s;
    s.milliamps = 50 * dice.Between(10, a.max_current_ma / 50);
    const int step = 10 * dice.Between(2, 5);
    const int highest_start = (a.max_voltage - (kSeriesRows - 1) * step) / 10;
    if (highest_start < 5) continue;
    const int lowest = 10 * dice.Between(5, highest_start);
    bool fits = true;
    for (int k = 0; k < kSeriesRows && fits; ++k)
      fits = MayGiveACircle(a, lowest + k * step, s.milliamps);
    // The first row's circle differs from the series' taken, by its rough
    // diameter first (a path costs more than the test).
    if (!fits || (fallback && !distinct(RoughDiameterCm(a, lowest, s.milliamps)))) continue;
    for (int k = 0; k < kSeriesRows && fits; ++k) {
      const int volts = lowest + k * step;
      const std::optional<double> d = m.TryCircle(volts, s.milliamps);
      fits = d && *d >= kSmallestDiameterCm;
      if (fits) {
        s.volts.push_back(volts);
        s.readings_cm.push_back(std::round((*d + kReadingSpreadCm * dice.Normal()) * 10) / 10);
      }
    }
    if (!fits) continue;
    if (distinct(s.readings_cm.front())) return s;
    if (!fallback) fallback = s;
  }
  if (fallback) return *fallback;
  return {};
}

SheetPage SeriesPage(SheetModel& m, const SeriesSetting& s, int variant, const Catalogue& texts) {
  const auto T = [&texts](const char* source) { return texts.Translate("Worksheet", source); };
  const UncertaintySetup& u = m.model.log().uncertainty();
  m.CircleAt(s.volts.empty() ? 100 : s.volts.front(), s.milliamps);
  SheetPage page;
  page.heading =
      Heading(FSR_TR_NOOP("Worksheet", "Eine Messreihe zur spezifischen Ladung – Variante %1"),
              variant, texts);
  page.blocks.push_back(Fill(
      T(FSR_TR_NOOP("Worksheet",
                    "Bei festem Spulenstrom I = %1 A (B = %2 mT; %3) wurde die Spannung U "
                    "verändert und jedes Mal der Durchmesser d der Kreisbahn gemessen. Das Bild "
                    "zeigt die Bahn der ersten Zeile.")),
      {FormatFixed(s.milliamps / 1000.0, 2, texts), FormatFixed(FieldMilliTesla(m), 3, texts),
       CoilsText(m.apparatus(), texts)}));
  page.blocks.push_back(
      T(FSR_TR_NOOP("Worksheet", "1. Berechne für jede Zeile r² B² und 2U (mit r = d / 2).")));
  page.blocks.push_back(T(FSR_TR_NOOP(
      "Worksheet",
      "2. Trage 2U über r² B² auf und lege die Ursprungsgerade durch die Punkte: ihre Steigung "
      "ist e/m.")));
  page.blocks.push_back(Fill(
      T(FSR_TR_NOOP("Worksheet",
                    "3. Gib e/m mit seiner Unsicherheit an. Die Unsicherheiten der Ablesung: ΔU = "
                    "%1 V, ΔI = %2 A, Δd = %3 cm.")),
      {FormatFixed(u.reading.volts, 1, texts), FormatFixed(u.reading.amperes, 3, texts),
       FormatFixed(u.reading.diameter_cm, 2, texts)}));
  page.blocks.push_back(PictureOf(m, texts, PrintScale(m.apparatus(), 9.0, 9.0)));
  SheetTable table;
  table.rows.push_back({T(FSR_TR_NOOP("Worksheet", "Nr.")), T(FSR_TR_NOOP("Worksheet", "U in V")),
                        T(FSR_TR_NOOP("Worksheet", "d in cm")),
                        T(FSR_TR_NOOP("Worksheet", "r² B² in 10⁻⁹ T² m²")),
                        T(FSR_TR_NOOP("Worksheet", "2U in V"))});
  for (std::size_t k = 0; k < s.volts.size(); ++k) {
    table.rows.push_back({std::to_string(k + 1), std::to_string(s.volts[k]),
                          FormatFixed(s.readings_cm[k], 1, texts), "", ""});
  }
  page.blocks.push_back(std::move(table));
  page.blocks.push_back(SheetWorking{T(FSR_TR_NOOP("Worksheet", "Auswertung:"))});
  return page;
}

VariantKey SeriesKey(SheetModel& m, const SeriesSetting& s) {
  m.ClearLog();
  for (std::size_t k = 0; k < s.volts.size(); ++k) {
    m.CircleAt(s.volts[k], s.milliamps);
    m.model.MeasureDiameter();
    m.model.SetDiameter(k, FormatFixed(s.readings_cm[k], 1, m.model.texts()));
  }
  VariantKey key;
  key.rows = m.model.log().rows();
  key.evaluation = EvaluationLines(key.rows, m.apparatus(), m.model.log().uncertainty(),
                                   m.model.decimal_separator(), m.model.texts());
  m.ClearLog();
  return key;
}

// The pitch of a helix from its path: how far the electron has gone along
// the field (z) after one revolution, T = 2 pi / ((e/m) |B|), between the
// samples around T; none where the path ends sooner.
std::optional<double> PitchCm(const std::vector<PathSample>& path, const Apparatus& a, Real field) {
  const double B = std::fabs(static_cast<double>(field));
  if (B == 0 || path.size() < 2) return std::nullopt;
  const double period = 2 * std::numbers::pi / (SpecificCharge(a) * B);
  for (std::size_t i = 1; i < path.size(); ++i) {
    if (path[i].t < period) continue;
    const PathSample& l = path[i - 1];
    const PathSample& r = path[i];
    const double z = l.z + (r.z - l.z) * (period - l.t) / (r.t - l.t);
    return std::fabs(z - path.front().z) * 100;
  }
  return std::nullopt;
}

// A helix's variant: the gun turned by 8 to 20 degrees, a helix wide enough
// to read whose path lasts more than one revolution and a quarter, so that
// the side view shows a whole pitch.
struct HelixSetting {
  int volts = 0, milliamps = 0, tenths = 0;
  double diameter_cm = 0, pitch_cm = 0;
};
HelixSetting DrawHelix(SheetModel& m, Dice& dice, const std::vector<double>& taken) {
  const Apparatus& a = m.apparatus();
  std::optional<HelixSetting> fallback;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    const int volts = 10 * dice.Between(10, a.max_voltage / 10);
    const int milliamps = 50 * dice.Between(10, a.max_current_ma / 50);
    const int tenths = 10 * dice.Between(8, 20);
    if (!MayGiveACircle(a, volts, milliamps) || RoughDiameterCm(a, volts, milliamps) < 5) continue;
    const std::optional<double> d = m.TryCircle(volts, milliamps, tenths);
    if (!d || *d < 5) continue;
    // More than a revolution and a quarter inside the bulb.
    const double B = std::fabs(static_cast<double>(FluxDensity(a, Amperes(milliamps))));
    const double period = 2 * std::numbers::pi / (SpecificCharge(a) * B);
    if (m.path.back().t < 1.25 * period) continue;
    const std::optional<double> p = PitchCm(m.path, a, FluxDensity(a, Amperes(milliamps)));
    if (!p) continue;
    const HelixSetting s{volts, milliamps, tenths, *d, *p};
    if (std::none_of(taken.begin(), taken.end(),
                     [&](double t) { return std::fabs(t - *d) < kDistinctCm; }))
      return s;
    if (!fallback) fallback = s;
  }
  return fallback.value_or(HelixSetting{});
}

// Two pictures side by side at half size: a page holds them with the task.
constexpr double kHalfWidthCm = 8.6;

SheetPage HelixPage(SheetModel& m, const HelixSetting& s, int variant, const Catalogue& texts) {
  const auto T = [&texts](const char* source) { return texts.Translate("Worksheet", source); };
  m.CircleAt(s.volts, s.milliamps, s.tenths);
  SheetPage page;
  page.heading =
      Heading(FSR_TR_NOOP("Worksheet", "Die Schraubenbahn – Variante %1"), variant, texts);
  page.blocks.push_back(Fill(
      T(FSR_TR_NOOP("Worksheet",
                    "Die Kanone ist um θ = %1° gegen die Senkrechte gedreht: Das Elektron fliegt "
                    "schräg zum Magnetfeld und beschreibt eine Schraubenbahn. U = %2 V, I = %3 A, "
                    "im Inneren B = %4 mT (%5).")),
      {FormatFixed(s.tenths / 10.0, 0, texts), std::to_string(s.volts),
       FormatFixed(s.milliamps / 1000.0, 2, texts), FormatFixed(FieldMilliTesla(m), 3, texts),
       CoilsText(m.apparatus(), texts)}));
  page.blocks.push_back(T(FSR_TR_NOOP(
      "Worksheet",
      "1. Miss im linken Bild (von vorn, entlang des Feldes) den Durchmesser d der Bahn und im "
      "rechten (von der Seite) ihre Ganghöhe p: wie weit das Elektron in einem Umlauf entlang des "
      "Feldes kommt.")));
  page.blocks.push_back(T(FSR_TR_NOOP(
      "Worksheet",
      "2. Berechne die Geschwindigkeit v = √(2 U · e/m) mit e/m = 1,759 · 10¹¹ C/kg und ihre Teile "
      "quer zum Feld, v⊥ = v · cos θ, und entlang des Feldes, v∥ = v · sin θ.")));
  page.blocks.push_back(T(FSR_TR_NOOP("Worksheet",
                                      "3. Vergleiche deine Messung mit der Rechnung: r = v⊥ / (e/m "
                                      "· B) und p = 2π · v∥ / (e/m · B).")));
  const double scale = PrintScale(m.apparatus(), kHalfWidthCm, kHalfWidthCm);
  SheetPictures pictures;
  pictures.row.push_back(
      PictureOf(m, texts, scale, T(FSR_TR_NOOP("Worksheet", "Von vorn, entlang des Feldes."))));
  m.Look(90);
  pictures.row.push_back(
      PictureOf(m, texts, scale,
                T(FSR_TR_NOOP("Worksheet",
                              "Von der Seite, das Feld von links nach rechts; miss an den "
                              "Strichen der z-Achse."))));
  m.Look(0);
  page.blocks.push_back(std::move(pictures));
  page.blocks.push_back(SheetTable{
      {{T(FSR_TR_NOOP("Worksheet", "d in cm")), T(FSR_TR_NOOP("Worksheet", "p in cm")),
        T(FSR_TR_NOOP("Worksheet", "v in 10⁶ m/s")), T(FSR_TR_NOOP("Worksheet", "v⊥ in 10⁶ m/s")),
        T(FSR_TR_NOOP("Worksheet", "v∥ in 10⁶ m/s")), T(FSR_TR_NOOP("Worksheet", "r = d/2 in cm"))},
       {"", "", "", "", "", ""}}});
  page.blocks.push_back(SheetWorking{T(FSR_TR_NOOP("Worksheet", "Rechnung:"))});
  return page;
}

std::vector<std::string> HelixWorked(const SheetModel& m, const HelixSetting& s,
                                     const VariantKey& key, const Catalogue& texts);
std::vector<std::string> EarthFieldWorked(const SheetModel& m, const VariantKey& key,
                                          const Catalogue& texts);

// The key of a helix: the log's row of the path with the program's own
// diameter, the pitch of the path, and the key's own working.
VariantKey HelixKey(SheetModel& m, const HelixSetting& s) {
  m.ClearLog();
  m.CircleAt(s.volts, s.milliamps, s.tenths);
  m.model.MeasureDiameter();
  m.model.SetDiameter(0, FormatFixed(s.diameter_cm, 2, m.model.texts()));
  VariantKey key;
  key.rows = m.model.log().rows();
  // The log evaluates circles, not a helix: its working is the key's own.
  key.pitch_cm =
      PitchCm(m.model.experiment().Path(), m.apparatus(), m.model.world().state.inputs.B);
  key.worked = HelixWorked(m, s, key, m.model.texts());
  m.ClearLog();
  return key;
}

// The earth's field: one setting whose circle is wide (the field's part
// shows as a few millimetres of it), with the coils' axis pointing north
// (heading 90 degrees: the earth's horizontal field adds to the coils') and
// south (270 degrees: it takes from it).
constexpr int kAxisNorth = 90, kAxisSouth = 270;
constexpr double kWideCircleCm = 8;
CircleSetting DrawWideCircle(SheetModel& m, Dice& dice, const std::vector<double>& taken) {
  const Apparatus& a = m.apparatus();
  std::optional<CircleSetting> fallback;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    const int volts = 10 * dice.Between(10, a.max_voltage / 10);
    const int milliamps = 50 * dice.Between(10, a.max_current_ma / 50);
    if (!MayGiveACircle(a, volts, milliamps) ||
        RoughDiameterCm(a, volts, milliamps) < kWideCircleCm)
      continue;
    // Both headings' circles go round inside the bulb.
    const std::optional<double> south = m.TryCircle(volts, milliamps, 0, kAxisSouth);
    const std::optional<double> north = m.TryCircle(volts, milliamps, 0, kAxisNorth);
    if (!south || !north || *north < kWideCircleCm) continue;
    const CircleSetting s{volts, milliamps, *north};
    if (std::none_of(taken.begin(), taken.end(),
                     [&](double t) { return std::fabs(t - *north) < kDistinctCm; }))
      return s;
    if (!fallback) fallback = s;
  }
  return fallback.value_or(CircleSetting{});
}

SheetPage EarthFieldPage(SheetModel& m, const CircleSetting& s, int variant,
                         const Catalogue& texts) {
  const auto T = [&texts](const char* source) { return texts.Translate("Worksheet", source); };
  SheetPage page;
  page.heading =
      Heading(FSR_TR_NOOP("Worksheet", "Das Magnetfeld der Erde – Variante %1"), variant, texts);
  m.SetEarth(true, kAxisNorth);
  m.CircleAt(s.volts, s.milliamps);
  page.blocks.push_back(
      Fill(T(FSR_TR_NOOP(
               "Worksheet",
               "Das Magnetfeld der Erde hat einen waagerechten Teil B_h, der nach Norden "
               "zeigt. Die Röhre wird bei derselben Spannung U = %1 V und demselben Strom I = "
               "%2 A (Spulenfeld B = %3 mT; %4) zweimal aufgestellt: links zeigt die Achse der "
               "Spulen nach Norden, sodass das Erdfeld das Spulenfeld verstärkt, rechts nach "
               "Süden, sodass es das Spulenfeld schwächt.")),
           {std::to_string(s.volts), FormatFixed(s.milliamps / 1000.0, 2, texts),
            FormatFixed(FieldMilliTesla(m), 3, texts), CoilsText(m.apparatus(), texts)}));
  page.blocks.push_back(
      T(FSR_TR_NOOP("Worksheet", "1. Miss in beiden Bildern den Durchmesser d der Kreisbahn.")));
  page.blocks.push_back(T(FSR_TR_NOOP(
      "Worksheet",
      "2. Berechne jeweils das Feld, das die Bahn krümmt: B = (2 / d) · √(2 U / (e/m)) mit e/m = "
      "1,759 · 10¹¹ C/kg.")));
  page.blocks.push_back(T(FSR_TR_NOOP(
      "Worksheet",
      "3. Schätze den waagerechten Teil des Erdfelds: B_h = (B_Nord − B_Süd) / 2. Wie genau ist "
      "deine Schätzung?")));
  const double scale = PrintScale(m.apparatus(), kHalfWidthCm, kHalfWidthCm);
  SheetPictures pictures;
  pictures.row.push_back(
      PictureOf(m, texts, scale, T(FSR_TR_NOOP("Worksheet", "Die Achse der Spulen nach Norden."))));
  m.SetEarth(true, kAxisSouth);
  m.CircleAt(s.volts, s.milliamps);
  pictures.row.push_back(
      PictureOf(m, texts, scale, T(FSR_TR_NOOP("Worksheet", "Die Achse der Spulen nach Süden."))));
  page.blocks.push_back(std::move(pictures));
  page.blocks.push_back(
      SheetTable{{{T(FSR_TR_NOOP("Worksheet", "Achse der Spulen")),
                   T(FSR_TR_NOOP("Worksheet", "d in cm")), T(FSR_TR_NOOP("Worksheet", "B in µT"))},
                  {T(FSR_TR_NOOP("Worksheet", "nach Norden")), "", ""},
                  {T(FSR_TR_NOOP("Worksheet", "nach Süden")), "", ""},
                  {T(FSR_TR_NOOP("Worksheet", "B_h in µT")), "", ""}}});
  page.blocks.push_back(SheetWorking{T(FSR_TR_NOOP("Worksheet", "Rechnung:"))});
  return page;
}

// The key of the earth's field: a row at each heading, measured by the
// program, the log's evaluation of both, and the key's own estimate.
VariantKey EarthFieldKey(SheetModel& m, const CircleSetting& s) {
  m.ClearLog();
  std::size_t row = 0;
  for (const int heading : {kAxisNorth, kAxisSouth}) {
    m.SetEarth(true, heading);
    const std::optional<double> d = m.CircleAt(s.volts, s.milliamps);
    m.model.MeasureDiameter();
    if (d && m.model.log().rows().size() > row)
      m.model.SetDiameter(row++, FormatFixed(*d, 2, m.model.texts()));
  }
  VariantKey key;
  key.rows = m.model.log().rows();
  key.evaluation = EvaluationLines(key.rows, m.apparatus(), m.model.log().uncertainty(),
                                   m.model.decimal_separator(), m.model.texts());
  key.worked = EarthFieldWorked(m, key, m.model.texts());
  m.ClearLog();
  return key;
}

// The key's working of a helix: the speed and its parts from U and the
// gun's angle, and the radius and pitch they give, beside the path's.
std::vector<std::string> HelixWorked(const SheetModel& m, const HelixSetting& s,
                                     const VariantKey& key, const Catalogue& texts) {
  const Apparatus& a = m.apparatus();
  const double em = SpecificCharge(a);
  const double v = std::sqrt(2 * s.volts * em);
  const double theta = s.tenths / 10.0 * std::numbers::pi / 180;
  const double across = v * std::cos(theta), along = v * std::sin(theta);
  const double B = std::fabs(static_cast<double>(FluxDensity(a, Amperes(s.milliamps))));
  const double r = across / (em * B) * 100, p = 2 * std::numbers::pi * along / (em * B) * 100;
  const std::string path_r = key.rows.empty() || !key.rows.front().program_diameter_cm
                                 ? "–"
                                 : FormatFixed(*key.rows.front().program_diameter_cm / 2, 2, texts);
  return {
      Fill(texts.Translate(
               "Worksheet",
               FSR_TR_NOOP("Worksheet",
                           "Mit e/m des Programms (%1 · 10¹¹ C/kg): v = %2 · 10⁶ m/s, v⊥ = %3 · "
                           "10⁶ m/s, v∥ = %4 · 10⁶ m/s; daraus r = %5 cm (aus der Bahn %6 cm) "
                           "und p = %7 cm (aus der Bahn %8 cm).")),
           {FormatFixed(em / 1e11, 5, texts), FormatFixed(v / 1e6, 3, texts),
            FormatFixed(across / 1e6, 3, texts), FormatFixed(along / 1e6, 3, texts),
            FormatFixed(r, 2, texts), path_r, FormatFixed(p, 2, texts),
            key.pitch_cm ? FormatFixed(*key.pitch_cm, 2, texts) : "–"})};
}

// The key's working of the earth's field: the field each circle gives, half
// their difference, and the earth's horizontal field as the program has it.
std::vector<std::string> EarthFieldWorked(const SheetModel& m, const VariantKey& key,
                                          const Catalogue& texts) {
  if (key.rows.size() != 2 || !key.rows[0].program_diameter_cm || !key.rows[1].program_diameter_cm)
    return {};
  const Apparatus& a = m.apparatus();
  const double em = SpecificCharge(a);
  const auto field = [&](const Measurement& row) {
    return 2 / (*row.program_diameter_cm / 100) * std::sqrt(2 * row.voltage / em) * 1e6;  // µT
  };
  const double north = field(key.rows[0]), south = field(key.rows[1]);
  const EarthField& earth = m.model.experiment().physics().earth;
  const double horizontal =
      static_cast<double>(earth.magnitude) *
      std::cos(static_cast<double>(earth.inclination_degrees) * std::numbers::pi / 180) * 1e6;
  return {Fill(
      texts.Translate("Worksheet",
                      FSR_TR_NOOP("Worksheet",
                                  "Mit e/m des Programms: B = %1 µT (nach Norden) und %2 µT (nach "
                                  "Süden); B_h ≈ (%1 − %2) / 2 = %3 µT. Im Programm: B_h = %4 µT · "
                                  "cos %5° = %6 µT.")),
      {FormatFixed(north, 1, texts), FormatFixed(south, 1, texts),
       FormatFixed((north - south) / 2, 1, texts),
       FormatFixed(static_cast<double>(earth.magnitude) * 1e6, 0, texts),
       FormatFixed(static_cast<double>(earth.inclination_degrees), 0, texts),
       FormatFixed(horizontal, 1, texts)})};
}

// The key: every variant's settings, the exact diameters of its paths and
// the log's evaluation, then once what the evaluation says of every
// variant alike (the two values of e/m, what the stepping does).
SheetPage KeyPage(const WorksheetRequest& request, const std::vector<VariantKey>& keys,
                  const Catalogue& texts) {
  const auto T = [&texts](const char* source) { return texts.Translate("Worksheet", source); };
  std::vector<std::string> common =
      keys.empty() ? std::vector<std::string>{} : keys.front().evaluation;
  for (const VariantKey& key : keys) {
    std::erase_if(common, [&](const std::string& line) {
      return std::find(key.evaluation.begin(), key.evaluation.end(), line) == key.evaluation.end();
    });
  }
  const auto is_common = [&](const std::string& line) {
    return keys.size() > 1 && std::find(common.begin(), common.end(), line) != common.end();
  };
  SheetPage page;
  page.heading = T(FSR_TR_NOOP("Worksheet", "Lösungen für die Lehrkraft"));
  for (std::size_t v = 0; v < keys.size(); ++v) {
    page.blocks.push_back(
        SheetText(Fill(T(FSR_TR_NOOP("Worksheet", "Variante %1")), {std::to_string(v + 1)}), true));
    SheetTable table;
    const bool series = request.task == WorksheetTask::kSeries;
    const bool helix = request.task == WorksheetTask::kHelix;
    const bool earth = request.task == WorksheetTask::kEarthField;
    std::vector<std::string> header;
    if (earth) header.push_back(T(FSR_TR_NOOP("Worksheet", "Achse der Spulen")));
    for (const char* column :
         {FSR_TR_NOOP("Worksheet", "U in V"), FSR_TR_NOOP("Worksheet", "I in A"),
          FSR_TR_NOOP("Worksheet", "B in mT")})
      header.push_back(T(column));
    if (helix) header.push_back(T(FSR_TR_NOOP("Worksheet", "θ in °")));
    if (series) header.push_back(T(FSR_TR_NOOP("Worksheet", "d gelesen in cm")));
    header.push_back(T(FSR_TR_NOOP("Worksheet", "d der Bahn in cm")));
    if (helix) header.push_back(T(FSR_TR_NOOP("Worksheet", "p der Bahn in cm")));
    table.rows.push_back(std::move(header));
    for (const Measurement& row : keys[v].rows) {
      std::vector<std::string> cells;
      if (earth) {
        cells.push_back(row.heading_degrees == kAxisNorth
                            ? T(FSR_TR_NOOP("Worksheet", "nach Norden"))
                            : T(FSR_TR_NOOP("Worksheet", "nach Süden")));
      }
      cells.insert(cells.end(), {std::to_string(row.voltage), FormatFixed(row.current(), 2, texts),
                                 FormatFixed(row.field_tesla * 1000, 3, texts)});
      if (helix) cells.push_back(FormatFixed(row.angle_degrees(), 0, texts));
      if (series) {
        cells.push_back(
            row.diameter_cm ? FormatFixed(*row.diameter_cm, row.diameter_decimals, texts) : "–");
      }
      cells.push_back(row.program_diameter_cm ? FormatFixed(*row.program_diameter_cm, 3, texts)
                                              : "–");
      if (helix) cells.push_back(keys[v].pitch_cm ? FormatFixed(*keys[v].pitch_cm, 2, texts) : "–");
      table.rows.push_back(std::move(cells));
    }
    page.blocks.push_back(std::move(table));
    for (const std::string& line : keys[v].worked)
      page.blocks.push_back(SheetText(line));
    for (const std::string& line : keys[v].evaluation)
      if (!is_common(line)) page.blocks.push_back(SheetText(line));
  }
  if (keys.size() > 1 && !common.empty()) {
    page.blocks.push_back(SheetText(T(FSR_TR_NOOP("Worksheet", "Für alle Varianten")), true));
    for (const std::string& line : common)
      page.blocks.push_back(SheetText(line));
  }
  return page;
}

}  // namespace

Worksheets MakeWorksheets(const WorksheetRequest& request, const Catalogue& texts) {
  SheetModel m(request, texts);
  Dice dice(request.seed);
  Worksheets sheets;
  sheets.title =
      texts.Translate("Worksheet", FSR_TR_NOOP("Worksheet", "Fadenstrahlrohr: Arbeitsblätter"));
  const int variants = std::clamp(request.variants, 1, kMostVariants);
  std::vector<double> taken;
  for (int v = 1; v <= variants; ++v) {
    switch (request.task) {
      case WorksheetTask::kCircle: {
        const CircleSetting s = DrawCircle(m, dice, taken);
        taken.push_back(s.diameter_cm);
        sheets.pages.push_back(CirclePage(m, s, v, texts));
        sheets.keys.push_back(CircleKey(m, s));
        break;
      }
      case WorksheetTask::kSeries: {
        const SeriesSetting s = DrawSeries(m, dice, taken);
        if (!s.readings_cm.empty()) taken.push_back(s.readings_cm.front());
        sheets.pages.push_back(SeriesPage(m, s, v, texts));
        sheets.keys.push_back(SeriesKey(m, s));
        break;
      }
      case WorksheetTask::kHelix: {
        const HelixSetting s = DrawHelix(m, dice, taken);
        taken.push_back(s.diameter_cm);
        sheets.pages.push_back(HelixPage(m, s, v, texts));
        sheets.keys.push_back(HelixKey(m, s));
        break;
      }
      case WorksheetTask::kEarthField: {
        const CircleSetting s = DrawWideCircle(m, dice, taken);
        taken.push_back(s.diameter_cm);
        sheets.pages.push_back(EarthFieldPage(m, s, v, texts));
        sheets.keys.push_back(EarthFieldKey(m, s));
        break;
      }
    }
  }
  sheets.pages.push_back(KeyPage(request, sheets.keys, texts));
  return sheets;
}

}  // namespace fsr::app
