/*
 * Turns command-line arguments or a link's query into SnapshotOptions, applies such options to a
 * Form1Model, and writes a model's state back as a query. The table kOptions drives this: a row
 * holds an option's name, kind, target member and the places where it may appear, and the parsers,
 * the help text, ApplySnapshotOptions and LinkQuery go through it. The command stops at the first
 * fault with a message, while a link drops the faulty parameter, adds a notice and goes on. Slider
 * values travel as whole counts of slider steps. ApplySnapshotOptions converts words without
 * checking them, so options must come from one of the two parsers.
 */
#include "snapshot/snapshot_options.h"

#include "app/number_format.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "app/catalogue.h"
#include "app/file_writer.h"
#include "app/form_design.h"
#include "app/frame_pipeline.h"
#include "app/setup_choices.h"
#include "scene/electron.h"

namespace fsr {

namespace {

using app::Id;
using Kind = OptionKind;

// The settings of the command and the links, in the order of the help text.
// The sliders' ranges and start values come from the window's design: the
// user gives volts, amperes and degrees, `places` decimal places per slider
// step, while the slider counts its own steps.
// Every field left out of a row keeps the default written on it; GCC 12
// warns about designated initialisers that leave fields out all the same.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off
const OptionSpec kOptions[] = {
    {.name = "voltage", .kind = Kind::kSlider, .command_line = true, .link = true,
     .control = Id::VoltageSlider, .places = 0, .metavar = "V",
     .help = FSR_TR_NOOP("Snapshot", "Beschleunigungsspannung"),
     .form = FSR_TR_NOOP("Range", "%1 bis %2 Volt in ganzen Volt"),
     .value = &SnapshotOptions::voltage_volts},
    {.name = "current", .kind = Kind::kSlider, .command_line = true, .link = true,
     .control = Id::CurrentSlider, .places = 3, .metavar = "A",
     .help = FSR_TR_NOOP("Snapshot", "Spulenstrom"),
     .form = FSR_TR_NOOP("Range", "%1 bis %2 Ampere in Schritten von %3"),
     .example = FSR_TR_NOOP("Snapshot", " (1,1 oder 1.1)"),
     .help_tail = FSR_TR_NOOP("Snapshot", "; Dezimalkomma\n                     oder -punkt"),
     .value = &SnapshotOptions::current_milliamps},
    {.name = "angle", .kind = Kind::kSlider, .command_line = true, .link = true,
     .control = Id::AngleSlider, .places = 1, .metavar = FSR_TR_NOOP("Snapshot", "GRAD"),
     .help = FSR_TR_NOOP("Snapshot", "Winkel der Kanone gegen die Senkrechte"),
     .form = FSR_TR_NOOP("Range", "%1 bis %2 Grad in Schritten von %3"),
     .value = &SnapshotOptions::angle_tenth_degrees},
    {.name = "rot-x", .kind = Kind::kSlider, .command_line = true, .link = true,
     .control = Id::RotXSlider, .places = 0, .metavar = FSR_TR_NOOP("Snapshot", "GRAD"),
     .help = FSR_TR_NOOP("Snapshot", "Ansichtsregler „%1“"),
     .form = FSR_TR_NOOP("Range", "%1 bis %2 ganze Grad"),
     .value = &SnapshotOptions::rot_x_degrees},
    {.name = "rot-y", .kind = Kind::kSlider, .command_line = true, .link = true,
     .control = Id::RotYSlider, .places = 0, .metavar = FSR_TR_NOOP("Snapshot", "GRAD"),
     .help = FSR_TR_NOOP("Snapshot", "Ansichtsregler „%1“"),
     .form = FSR_TR_NOOP("Range", "%1 bis %2 ganze Grad"),
     .value = &SnapshotOptions::rot_y_degrees},
    {.name = "axes", .kind = Kind::kSwitch, .command_line = true, .link = true,
     .control = Id::AxesBox, .tick = true,
     .help = FSR_TR_NOOP("Snapshot", "das Koordinatensystem zeigen"), .flag = &SnapshotOptions::axes},
    {.name = "no-x-axis", .kind = Kind::kSwitch, .command_line = true, .link = true,
     .control = Id::XAxisBox, .tick = false,
     .help = FSR_TR_NOOP("Snapshot", "die x-Achse ausblenden"), .flag = &SnapshotOptions::no_x_axis},
    {.name = "no-y-axis", .kind = Kind::kSwitch, .command_line = true, .link = true,
     .control = Id::YAxisBox, .tick = false,
     .help = FSR_TR_NOOP("Snapshot", "die y-Achse ausblenden"), .flag = &SnapshotOptions::no_y_axis},
    {.name = "no-z-axis", .kind = Kind::kSwitch, .command_line = true, .link = true,
     .control = Id::ZAxisBox, .tick = false,
     .help = FSR_TR_NOOP("Snapshot", "die z-Achse ausblenden"), .flag = &SnapshotOptions::no_z_axis},
    {.name = "no-cube", .kind = Kind::kSwitch, .command_line = true, .link = true,
     .control = Id::CubeBox, .tick = false,
     .help = FSR_TR_NOOP("Snapshot", "den Würfel ausblenden"), .flag = &SnapshotOptions::no_cube},
    {.name = "coils", .kind = Kind::kSwitch, .command_line = true, .link = true,
     .control = Id::CoilsBox, .tick = true,
     .help = FSR_TR_NOOP("Snapshot", "die Helmholtz-Spulen zeigen"), .flag = &SnapshotOptions::coils},
    {.name = "beam-width", .kind = Kind::kBeamWidth, .command_line = true, .link = true,
     .metavar = "N", .help = FSR_TR_NOOP("Snapshot", "Strahlbreite"),
     .form = FSR_TR_NOOP("Range", "%1 bis %2 Pixel"), .value = &SnapshotOptions::beam_width},
    {.name = "window", .kind = Kind::kWindow, .command_line = true, .link = false,
     .help = FSR_TR_NOOP("Snapshot", "das ganze Fenster schreiben statt des Bildes"),
     .flag = &SnapshotOptions::window},
    {.name = "page", .kind = Kind::kWords, .command_line = true, .link = true,
     .metavar = "info|coils",
     .help = FSR_TR_NOOP("Snapshot", "das ganze Fenster mit dieser Informationsseite schreiben"),
     .words = {"info", "coils"}, .allowed = FSR_TR_NOOP("Link", "erlaubt sind info und coils."),
     .word = &SnapshotOptions::page},
    {.name = "tube", .kind = Kind::kTube, .command_line = true, .link = true,
     .metavar = FSR_TR_NOOP("Snapshot", "NAME"),
     .help = FSR_TR_NOOP("Snapshot",
                         "die Röhre mit ihren Spulen: %1, oder eine eigene wie "
                         "r150-n130-b160-g50 (Spulenradius, Windungen, Kolbendurchmesser, Kanone "
                         "bis Mitte; mm)"),
     .word = &SnapshotOptions::tube, .part = ModelPart::kTube},
    {.name = "marks", .kind = Kind::kSwitch, .command_line = true, .link = true,
     .help = FSR_TR_NOOP("Snapshot", "die Messmarken der Röhre zeigen (wo sie welche hat)"),
     .flag = &SnapshotOptions::marks, .part = ModelPart::kMarks},
    {.name = "field", .kind = Kind::kWords, .command_line = true, .link = true,
     .metavar = "homogeneous|coils",
     .help = FSR_TR_NOOP("Snapshot", "das Feld der Spulen: überall wie in der Mitte oder das\n"
                                     "                     wirkliche Feld der beiden Spulen"),
     .words = {"homogeneous", "coils"},
     .allowed = FSR_TR_NOOP("Link", "erlaubt sind homogeneous und coils."),
     .word = &SnapshotOptions::field, .part = ModelPart::kField},
    {.name = "integrator", .kind = Kind::kWords, .command_line = true, .link = true,
     .metavar = "designed|exact",
     .help = FSR_TR_NOOP("Snapshot", "die Schritte der Bahn: wie im entworfenen Programm oder\n"
                                     "                     exakt (die Geschwindigkeit bleibt, Kreise schließen sich)"),
     .words = {"designed", "exact"},
     .allowed = FSR_TR_NOOP("Link", "erlaubt sind designed und exact."),
     .word = &SnapshotOptions::integrator, .part = ModelPart::kIntegrator},
    {.name = "earth-field", .kind = Kind::kSwitch, .command_line = true, .link = true,
     .help = FSR_TR_NOOP("Snapshot", "das Magnetfeld der Erde hinzunehmen (49 µT, 66° Inklination)"),
     .flag = &SnapshotOptions::earth_field, .part = ModelPart::kEarthField},
    {.name = "heading", .kind = Kind::kNumber, .command_line = true, .link = true,
     .metavar = FSR_TR_NOOP("Snapshot", "GRAD"),
     .help = FSR_TR_NOOP("Snapshot", "Ausrichtung der Röhre für das Erdfeld (Himmelsrichtung von\n"
                                     "                     der Kanone zur Mitte des Kolbens, Grad von Norden)"),
     .form = FSR_TR_NOOP("Range", "%1 bis %2 ganze Grad"),
     .value = &SnapshotOptions::heading_degrees, .part = ModelPart::kHeading,
     .range = {0, 359, 0}},
    {.name = "field-tint", .kind = Kind::kSwitch, .command_line = true, .link = true,
     .help = FSR_TR_NOOP("Snapshot", "den Strahl im wirklichen Feld nach der Abweichung vom Feld\n"
                                     "                     in der Mitte färben (blau: wie dort, orange: 4 % und mehr)"),
     .flag = &SnapshotOptions::field_tint, .part = ModelPart::kFieldTint},
    {.name = "electron-at", .kind = Kind::kNumber, .command_line = true, .link = true,
     .places = 1, .metavar = "NS",
     .help = FSR_TR_NOOP("Snapshot", "das Elektron auf seiner Bahn zeigen, so viele Nanosekunden\n"
                                     "                     nach dem Austritt aus der Kanone"),
     .form = FSR_TR_NOOP("Range", "%1 bis %2 ns in Schritten von %3 ns"),
     .value = &SnapshotOptions::electron_tenth_ns, .part = ModelPart::kElectron,
     .range = {0, 3200, 0}},
    {.name = "arrows", .kind = Kind::kArrows, .command_line = true, .link = true,
     .metavar = FSR_TR_NOOP("Snapshot", "LISTE"),
     .help = FSR_TR_NOOP("Snapshot", "Pfeile am Elektron, durch Kommas getrennt: v (Geschwindigkeit),\n"
                                     "                     F (Lorentzkraft), B (Magnetfeld), split (v\n"
                                     "                     zerlegt längs und quer zu B), scale (v als\n"
                                     "                     Weg in 5 ns)"),
     .allowed = FSR_TR_NOOP("Link", "erlaubt ist eine Liste aus v, F, B, split und scale, etwa v,F."),
     .word = &SnapshotOptions::arrows, .part = ModelPart::kArrows},
    {.name = "lang", .kind = Kind::kWords, .command_line = false, .link = true,
     .words = {"de", "en"}, .allowed = FSR_TR_NOOP("Link", "erlaubt sind de und en."),
     .word = &SnapshotOptions::language},
    {.name = "contrast", .kind = Kind::kWords, .command_line = false, .link = true,
     .words = {"high", "normal"}, .allowed = FSR_TR_NOOP("Link", "erlaubt sind high und normal."),
     .word = &SnapshotOptions::contrast},
    {.name = "out", .kind = Kind::kOut, .command_line = true, .link = false},
    {.name = "path-csv", .kind = Kind::kPathCsv, .command_line = true, .link = false,
     .metavar = FSR_TR_NOOP("Snapshot", "DATEI"),
     .help = FSR_TR_NOOP("Snapshot", "die Bahn auch als Tabelle in DATEI schreiben (CSV: Zeit in s,\n"
                                     "                     x, y, z in m; - für die Standardausgabe)")},
    {.name = "help", .kind = Kind::kHelp, .command_line = true, .link = false,
     .help = FSR_TR_NOOP("Snapshot", "diesen Text zeigen")},
};
// clang-format on
#pragma GCC diagnostic pop

bool Ranged(const OptionSpec& o) {
  // These three kinds share one path: the row's `value` member receives a count of steps,
  // ReadRanged checks it against RangeOf, and Form words the range. A new numeric kind left out
  // here would end up in the file-name branch of ParseSnapshotArguments.
  return o.kind == Kind::kSlider || o.kind == Kind::kBeamWidth || o.kind == Kind::kNumber;
}

// The option a command-line flag ("--voltage") names, or none.
const OptionSpec* ForFlag(std::string_view flag) {
  // The two dashes are required and then cut off, so "voltage" is no flag. Rows with command_line
  // false are passed over: "--lang" gives nullptr, which the caller reports as an unknown option.
  if (flag.substr(0, 2) != "--") return nullptr;
  for (const OptionSpec& o : kOptions) {
    if (o.command_line && flag.substr(2) == o.name) return &o;
  }
  return nullptr;
}

// The option a link's parameter ("voltage") names, or none.
const OptionSpec* ForParameter(std::string_view key) {
  for (const OptionSpec& o : kOptions) {
    // Rows without `link`, such as "out", "path-csv" and "window", are not found here. A link
    // therefore cannot name a file to write, and ParseLinkQuery treats these names like unknown
    // parameters.
    if (o.link && key == o.name) return &o;
  }
  return nullptr;
}

std::string FlagOf(const OptionSpec& o) {
  return std::string("--").append(o.name);
}

// A count of slider steps as a decimal number: 1100 steps of 0.001 is "1.1".
std::string Decimal(long long steps, int places) {
  long long scale = 1;
  for (int i = 0; i < places; ++i)
    scale *= 10;
  // The sign is set aside and put back in the last line. Dividing the signed value would lose it
  // below one unit: -5 steps with one place have the whole part 0, yet must read "-0.5".
  const long long magnitude = steps < 0 ? -steps : steps;
  std::string text = std::to_string(magnitude / scale);
  // The fraction's digits with their leading zeros: 25 thousandths is "025".
  std::string fraction = std::to_string(scale + magnitude % scale).substr(1);
  while (!fraction.empty() && fraction.back() == '0')
    fraction.pop_back();
  if (!fraction.empty()) text += "." + fraction;
  return steps < 0 ? "-" + text : text;
}

struct Range {
  // Both bounds are allowed values. `start` is the value that the help text shows in brackets and
  // that LinkQuery leaves out of a link.
  long long min, max, start;  // in slider steps
};

// There are three sources: a kNumber row carries its range in the table, the beam width has no
// control and runs from 1 to kBeamWidths, and a slider is looked up in the window's design. The
// order of the tests matters, since a kNumber row has no control either and would otherwise get
// the beam width's range. For "electron-at", {0, 3200, 0} with one place means 0 to 320 ns.
Range RangeOf(const OptionSpec& option) {
  if (option.kind == Kind::kNumber) return {option.range.min, option.range.max, option.range.start};
  if (!option.control) return {1, app::kBeamWidths, app::DesignedSettings().beam_width};
  const app::ScrollRange& r = app::Design(*option.control).range;
  return {r.min, r.max, r.start};
}

// "10 bis 400 Volt in ganzen Volt", from the slider's range, in the
// catalogue's language with its decimal sign.
std::string Form(const OptionSpec& option, const app::Catalogue& texts) {
  const Range range = RangeOf(option);
  const auto number = [&](long long steps) {
    std::string text = Decimal(steps, option.places);
    if (texts.language() == app::Language::German) std::replace(text.begin(), text.end(), '.', ',');
    return text;
  };
  return app::Fill(texts.Translate("Range", option.form),
                   {number(range.min), number(range.max), number(1)});
}

// A text of the command in the catalogue's language; nothing stays nothing.
std::string Said(const app::Catalogue& texts, const char* source) {
  return *source ? texts.Translate("Snapshot", source) : std::string();
}

// What the option sets; a view slider by the caption of its field's label;
// the tube's option with the tubes there are.
std::string What(const OptionSpec& option, const app::Catalogue& texts) {
  // At most one of the three tests below holds for a row, so a single text is enough to fill %1.
  // For the other options it stays empty, and their help texts contain no %1.
  std::string caption;
  if (option.control == Id::RotXSlider)
    caption = texts.Translate("Form1", app::Design(Id::RotXLabel).caption);
  if (option.control == Id::RotYSlider)
    caption = texts.Translate("Form1", app::Design(Id::RotYLabel).caption);
  if (option.kind == Kind::kTube) caption = app::TubePresetIds();
  return app::Fill(Said(texts, option.help), {caption});
}

enum class Fault { kNone, kNotANumber, kOffStep, kOutOfRange };

// `value` for `option` in slider steps, or why it is not one.
std::optional<int> ReadRanged(const OptionSpec& option, const std::string& value, Fault* fault) {
  const Range range = RangeOf(option);
  bool off_step = false;
  // The parser counts in steps: "1,1" with three places gives 1100. `off_step` tells a number
  // between two steps, such as "1,1005", from text that is no usable number, and the range is
  // compared only once there is a value.
  const std::optional<long long> steps = ParseDecimal(value, option.places, &off_step);
  *fault = !steps ? off_step ? Fault::kOffStep : Fault::kNotANumber
           : *steps < range.min || *steps > range.max ? Fault::kOutOfRange
                                                      : Fault::kNone;
  if (*fault != Fault::kNone) return std::nullopt;
  return static_cast<int>(*steps);
}

// Parses `value` for `option`; on failure returns nothing and the message.
std::optional<int> ParseRanged(const OptionSpec& option, const std::string& value,
                               const app::Catalogue& texts, std::string* error) {
  Fault fault = Fault::kNone;
  const std::optional<int> steps = ReadRanged(option, value, &fault);
  const char* sentence =
      fault == Fault::kOffStep
          ? FSR_TR_NOOP("Snapshot",
                        "%1: „%2“ liegt zwischen zwei Schritten des Reglers; erlaubt: %3")
      : fault == Fault::kNotANumber
          ? FSR_TR_NOOP("Snapshot", "%1: „%2“ ist keine Zahl; erlaubt: %3")
          : FSR_TR_NOOP("Snapshot", "%1: „%2“ liegt außerhalb des Bereichs; erlaubt: %3");
  if (!steps) {
    *error = app::Fill(Said(texts, sentence), {FlagOf(option), app::Quotable(value),
                                               Form(option, texts) + Said(texts, option.example)});
  }
  return steps;
}

// A value beyond what the chosen tube is rated for: the option's name and
// why ("die Röhre r150-n130 ist für höchstens 300 V ausgelegt"), the voltage
// before the current; none where the tube takes every value given. A school
// set's tube and coils take only so much: such a value is refused rather
// than quietly lowered.
struct BeyondRating {
  // Must equal the row's name in kOptions: ParseSnapshotArguments puts "--" before it, and
  // ParseLinkQuery uses it to look up the parameter and to choose which of the two values to
  // reset.
  std::string_view name;
  std::string why;
};
// Call it when the options are complete, because the tube and the values may come in either order.
// It reports one value per call; a caller that wants to go on must remove that value and ask
// again, as ParseLinkQuery does.
std::optional<BeyondRating> BeyondTheRating(const SnapshotOptions& o, const app::Catalogue& texts,
                                            std::string_view decimal_sign) {
  if (!o.tube) return std::nullopt;
  // The dereference relies on both parsers storing a tube word only after TubeWordFault has found
  // no fault in it.
  const Apparatus rated = *TubeApparatus(*o.tube);
  const struct {
    std::string_view name;
    std::optional<int> value;
    int limit;
    std::string shown;
  } limits[] = {
      {"voltage", o.voltage_volts, rated.max_voltage, std::to_string(rated.max_voltage) + " V"},
      {"current", o.current_milliamps, rated.max_current_ma,
       app::FormatFixed(rated.max_current_ma / 1000.0, 1, decimal_sign) + " A"},
  };
  for (const auto& l : limits) {
    // The magnitude counts: against a limit of 1500 mA, -2000 is refused just like 2000. A value
    // equal to the limit passes, and an option that was not given is skipped.
    if (!l.value || std::abs(*l.value) <= l.limit) continue;
    return BeyondRating{
        l.name, app::Fill(texts.Translate("Snapshot", FSR_TR_NOOP("Snapshot",
                                                                  "die Röhre %1 ist für höchstens "
                                                                  "%2 ausgelegt")),
                          {*o.tube, l.shown})};
  }
  return std::nullopt;
}

std::string Lower(std::string s) {
  // std::tolower is defined for the values of unsigned char and for EOF. A plain char can be
  // negative, as the bytes of a UTF-8 umlaut are where char is signed, so it is converted first.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string Padded(std::string text, std::size_t width) {
  // The larger of the two lengths is taken so that at least one blank follows the text even where
  // it fills the column: 19 characters at width 19 become 20.
  text.resize(std::max(width, text.size() + 1), ' ');
  return text;
}

}  // namespace

std::string SnapshotUsage(const app::Catalogue& texts) {
  const auto T = [&texts](const char* source) { return Said(texts, source); };
  std::string usage = T(FSR_TR_NOOP(
      "Snapshot",
      "Aufruf: fadenstrahlrohr-snapshot --out DATEI [Optionen]\n"
      "\n"
      "Zeichnet, was das Fenster des Fadenstrahlrohrs zeigt, vom Zustand beim Start aus, und\n"
      "schreibt es in DATEI (.png, .jpg, .jpeg oder .bmp; - für die Standardausgabe als PNG):\n"
      "das Bild der Röhre mit 600 x 600 Pixeln oder, mit --window oder --page, das ganze\n"
      "Fenster.\n"
      "\n"));
  // One line for each option of the command, "--name VALUE" padded to a
  // column; a slider's line with its range and start value.
  for (const OptionSpec& o : kOptions) {
    if (!o.command_line || !*o.help) continue;
    std::string flag = FlagOf(o);
    if (*o.metavar) flag.append(" ").append(T(o.metavar));
    // A flag too long for the column puts its help on the next line.
    const std::string column = flag.size() < 19 ? Padded(flag, 19) : flag + "\n" + Padded("", 21);
    // Two blanks and a flag padded to 19 make 21, the same indent that Padded gives a help text
    // moved to the next line. The line breaks inside the table's help texts use it too, so a
    // change of the column width has to be made in all these places.
    std::string line = std::string("  ").append(column).append(What(o, texts));
    if (Ranged(o)) {
      std::string start = Decimal(RangeOf(o).start, o.places);
      if (texts.language() == app::Language::German)
        std::replace(start.begin(), start.end(), '.', ',');
      line += ", " + Form(o, texts) + T(o.help_tail) + " (" + start + ")";
    }
    usage += line + "\n";
  }
  return usage;
}

app::Language CommandLanguage(std::string_view locale) {
  return app::IsLanguage(locale, "de") ? app::Language::German : app::Language::English;
}

// Works on the digits as text and not through floating point, so "1.1" with three places is
// exactly 1100 steps. An empty result with *off_step true means a number finer than one step; with
// false, no usable number. The option's range is not known here and is left to the caller.
std::optional<long long> ParseDecimal(const std::string& text, int places, bool* off_step) {
  // [sign] digits [separator digits], with a digit somewhere.
  *off_step = false;
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++i;
  const auto digits = [&](std::string& into) {
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
      into += text[i++];
  };
  std::string whole, fraction;
  digits(whole);
  // Point and comma are both read whatever the language, so a link keeps its meaning between a
  // German and an English page. Grouped digits such as "1.000,5" are refused, because the second
  // separator is left over after the fraction's digits.
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
    ++i;
    digits(fraction);
  }
  // The text must be used up, and "-" or "." alone has no digit. Nine whole digits at most keep
  // the joined number well within long long: with three places, the largest count in the table, it
  // has no more than twelve digits.
  if (i != text.size() || (whole.empty() && fraction.empty()) || whole.size() > 9) {
    return std::nullopt;
  }
  // Digits beyond one step must be zeros.
  if (fraction.size() > static_cast<std::size_t>(places)) {
    if (fraction.find_first_not_of('0', static_cast<std::size_t>(places)) != std::string::npos) {
      *off_step = true;
      return std::nullopt;
    }
    fraction.resize(static_cast<std::size_t>(places));
  }
  // Fills the fraction up to `places` digits, so that writing it behind the whole part multiplies
  // by the right power of ten: "1" and "1" with three places become "1" and "100", read as 1100.
  fraction.append(static_cast<std::size_t>(places) - fraction.size(), '0');
  // The leading "0" covers the case where both parts are empty by now: ".0" with no places has
  // lost its fraction above, and std::stoll would throw on an empty string.
  const long long value = std::stoll("0" + whole + fraction);
  return negative ? -value : value;
}

// Works in two stages: the loop judges the arguments one by one, and the tests after it judge what
// depends on the whole set, such as the rating and the two file names. On failure the result has a
// message and no options; on success the message is empty.
ParsedSnapshot ParseSnapshotArguments(const std::vector<std::string>& args,
                                      const app::Catalogue& texts) {
  SnapshotOptions o;
  std::set<std::string> seen;
  const auto fail = [](std::string message) { return ParsedSnapshot{std::nullopt, message}; };
  const auto T = [&texts](const char* source) { return Said(texts, source); };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    // Ends the parsing at once, so whatever follows --help goes unchecked and --out may be
    // missing. A fault in an earlier argument is still reported first. The fresh SnapshotOptions
    // drops what was gathered so far.
    if (flag == "--help") {
      SnapshotOptions help;
      help.help = true;
      return {help, ""};
    }
    // Values are consumed together with their option further down and do not pass here, so
    // "--rot-x 10 --rot-y 10" is no repetition. The flag is compared as written, and a word
    // without "--" is left to the message about unknown options.
    if (!seen.insert(flag).second && flag.rfind("--", 0) == 0) {
      return fail(app::Fill(
          T(FSR_TR_NOOP("Snapshot", "%1: zweimal angegeben; jede Option nur einmal angeben")),
          {app::Quotable(flag)}));
    }
    const OptionSpec* option = ForFlag(flag);
    if (option && option->flag) {  // a switch
      o.*option->flag = true;
      continue;
    }
    if (!option) {
      return fail(app::Fill(T(FSR_TR_NOOP("Snapshot", "%1: unbekannte Option; siehe --help")),
                            {app::Quotable(flag)}));
    }
    if (i + 1 >= args.size())
      return fail(app::Fill(T(FSR_TR_NOOP("Snapshot", "%1: Wert fehlt")), {app::Quotable(flag)}));
    // The next argument is taken as it stands, dash or not: "-5" has to arrive as a number and "-"
    // as the name for standard output.
    const std::string& value = args[++i];
    if (Ranged(*option)) {
      std::string error;
      o.*option->value = ParseRanged(*option, value, texts, &error);
      if (!(o.*option->value)) return fail(error);
    } else if (option->kind == Kind::kTube) {
      const std::string fault = app::TubeWordFault(value, texts, ".");
      if (!fault.empty()) return fail(FlagOf(*option) + ": " + fault);
      o.tube = value;
    } else if (option->kind == Kind::kArrows) {
      // Used as a test here. The word itself is stored and converted again in
      // ApplySnapshotOptions, which dereferences the result without asking, so a word that fails
      // must not get into the options.
      if (!ArrowsFromWord(value)) {
        return fail(app::Fill(T(FSR_TR_NOOP("Snapshot",
                                            "%1: „%2“ ist nicht erlaubt; erlaubt ist eine "
                                            "Liste aus v, F, B, split und scale, etwa v,F")),
                              {FlagOf(*option), app::Quotable(value)}));
      }
      o.arrows = value;
    } else if (option->kind == Kind::kWords) {
      // The check knows exactly two words per row, and their order carries meaning:
      // ApplySnapshotOptions and PartInLink take words[1] for the coils' real field and for the
      // exact integrator. A third word in a row would be refused here.
      if (value != option->words[0] && value != option->words[1]) {
        return fail(app::Fill(T(FSR_TR_NOOP("Snapshot",
                                            "%1: „%2“ ist nicht erlaubt; erlaubt: %3 "
                                            "oder %4")),
                              {FlagOf(*option), app::Quotable(value), std::string(option->words[0]),
                               std::string(option->words[1])}));
      }
      o.*option->word = value;
    } else {
      // What is left for this branch are the two file names: --help has returned above, and the
      // other kinds were handled before. An empty name is refused because the tests after the loop
      // read an empty string as "not given".
      if (value.empty()) {
        return fail(app::Fill(T(FSR_TR_NOOP("Snapshot",
                                            "%1: der Name ist leer; eine Datei nennen oder - "
                                            "für die Standardausgabe")),
                              {FlagOf(*option)}));
      }
      (option->kind == Kind::kPathCsv ? o.path_csv : o.out) = value;
    }
  }
  // Stands after the loop so that "--voltage 400 --tube NAME" and the reverse order are judged
  // alike.
  if (const auto beyond = BeyondTheRating(o, texts, "."))
    return fail("--" + std::string(beyond->name) + ": " + beyond->why);
  if (o.out.empty()) {
    return fail(
        T(FSR_TR_NOOP("Snapshot",
                      "--out: fehlt; die Datei nennen, die geschrieben werden soll (.png, .jpg "
                      "oder .bmp)")));
  }
  // Tested before anything is written: the table is saved after the picture and would replace it
  // in a shared file.
  if (!o.path_csv.empty() && app::SameFile(o.out, o.path_csv)) {
    return fail(app::Fill(T(FSR_TR_NOOP("Snapshot",
                                        "--out und --path-csv nennen dieselbe Datei „%1“; "
                                        "jede Ausgabe braucht ihre eigene")),
                          {app::Quotable(o.path_csv)}));
  }
  // Takes what follows the last dot of the whole name, in lower case, so "bild.PNG" gives "png". A
  // name without a dot has an empty extension and is refused below unless it is "-".
  const std::size_t dot = o.out.rfind('.');
  const std::string extension = dot == std::string::npos ? "" : Lower(o.out.substr(dot + 1));
  if (o.out == "-") {
    o.format = "png";
  } else if (extension == "png" || extension == "bmp") {
    o.format = extension;
  } else if (extension == "jpg" || extension == "jpeg") {
    // Both spellings become "jpg", the word that main compares with when it chooses the JPEG
    // quality.
    o.format = "jpg";
  } else {
    return fail(app::Fill(T(FSR_TR_NOOP("Snapshot",
                                        "--out: „%1“ hat keine bekannte Endung; "
                                        "erlaubt: .png, .jpg, .jpeg, .bmp")),
                          {app::Quotable(o.out)}));
  }
  return {o, ""};
}

std::span<const OptionSpec> Options() {
  return kOptions;
}

// Options that were not given leave the model as it is. The controls come first, then the tube,
// the marks and the tint, then the physics in one call, and the electron last, because its place
// depends on the path that the earlier settings produce.
void ApplySnapshotOptions(app::Form1Model& m, const SnapshotOptions& o) {
  for (const OptionSpec& option : kOptions) {
    switch (option.kind) {
      case Kind::kSlider:
        if (o.*option.value) m.MoveScrollBar(*option.control, *(o.*option.value));
        break;
      case Kind::kBeamWidth:
        if (o.*option.value) m.Select(app::BeamWidthButton(*(o.*option.value)));
        break;
      case Kind::kSwitch:
        // "marks", "earth-field" and "field-tint" are switches without a control and are handled
        // after the loop. `tick` is the state the box gets, not whether the option was given:
        // "no-cube" carries false and so unticks the cube's box.
        if (o.*option.flag && option.control) m.SetTicked(*option.control, option.tick);
        break;
      case Kind::kWords:
        // The pages, by the buttons that show them.
        if (option.word == &SnapshotOptions::page && o.page == "info") m.Click(Id::InfoButton);
        if (option.word == &SnapshotOptions::page && o.page == "coils") m.Click(Id::CoilsButton);
        break;
      case Kind::kNumber:
      case Kind::kTube:
      case Kind::kArrows:
      case Kind::kWindow:
      case Kind::kOut:
      case Kind::kPathCsv:
      case Kind::kHelp:
        break;
    }
  }
  // The tube, then the physics as a whole, so that the path is computed once
  // for it.
  if (o.tube) m.SetTube(*o.tube);
  if (o.marks) m.SetMarksVisible(true);
  if (o.field_tint) m.SetFieldTint(true);
  // Starts from the model's present physics, so that a part no option names keeps its value when
  // the whole is set again.
  Physics physics = m.physics();
  bool chosen = false;
  for (const OptionSpec& option : kOptions) {
    switch (option.part) {
      case ModelPart::kNone:
      case ModelPart::kTube:
      case ModelPart::kMarks:
      case ModelPart::kFieldTint:
      case ModelPart::kElectron:
      case ModelPart::kArrows:
        // `continue` belongs to the loop and so skips `chosen = true`, while `break` leaves the
        // switch and reaches it. A new part of the physics must end in `break`; otherwise its
        // change stays in the local copy unless another option happens to set `chosen`.
        continue;
      case ModelPart::kField:
        if (!o.field) continue;
        physics.field = *o.field == option.words[1] ? FieldModel::kCoils : FieldModel::kHomogeneous;
        break;
      case ModelPart::kIntegrator:
        if (!o.integrator) continue;
        physics.integrator =
            *o.integrator == option.words[1] ? Integrator::kExact : Integrator::kDesigned;
        break;
      case ModelPart::kEarthField:
        if (!o.earth_field) continue;
        physics.earth.on = true;
        break;
      case ModelPart::kHeading:
        if (!o.heading_degrees) continue;
        physics.earth.heading_degrees = static_cast<Real>(*o.heading_degrees);
        break;
    }
    chosen = true;
  }
  if (chosen) m.SetPhysics(physics);
  // The electron on the path of all the settings above.
  if (o.arrows) m.SetElectronArrows(*ArrowsFromWord(*o.arrows));
  // The option counts tenths of a nanosecond and the model is given nanoseconds: 125 becomes 12.5.
  // Dividing by 10.0 instead of 10 keeps the fraction.
  if (o.electron_tenth_ns) m.ShowElectronAt(*o.electron_tenth_ns / 10.0);
}

// Links.

namespace {

// %XX escapes and '+' for a blank, as forms and browsers write them; nothing
// when an escape is broken.
std::optional<std::string> PercentDecoded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] != '%') {
      out += text[i];
    } else {
      // Both digits must lie within the text, so a "%4" at the end is broken. Testing them first
      // also matters for std::stoi, which would throw on other characters and would accept a blank
      // or a sign in front of a digit.
      if (i + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 1])) ||
          !std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
        return std::nullopt;
      }
      out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    }
  }
  return out;
}

}  // namespace

std::vector<std::string> FirstNotices(const std::vector<std::string>& notices, std::size_t most,
                                      const app::Catalogue& texts) {
  // A list of exactly `most` notices is returned whole. A longer one comes back with most + 1
  // entries, the last being the count of the rest: twelve notices with most = 10 give ten of them
  // and "… und 2 weitere".
  if (notices.size() <= most) return notices;
  std::vector<std::string> first(notices.begin(), notices.begin() + static_cast<long>(most));
  first.push_back(app::Fill(texts.Translate("Link", FSR_TR_NOOP("Link", "… und %1 weitere")),
                            {app::FormatInt(static_cast<int>(notices.size() - most))}));
  return first;
}

// Expects the query still percent-encoded; a leading '?' is optional. The result can be used
// whatever the notices say: accepted values are set, and those that were ignored stay unset.
ParsedLink ParseLinkQuery(std::string_view query, const app::Catalogue& texts) {
  const auto T = [&texts](const char* source) { return texts.Translate("Link", source); };
  ParsedLink link;
  if (!query.empty() && query.front() == '?') query.remove_prefix(1);
  // Measured on the encoded text and tested before any splitting, so an overlong query leads to a
  // single notice and untouched options.
  if (query.size() > kLongestLinkQuery) {
    link.notices.push_back(
        app::Fill(T(FSR_TR_NOOP("Link",
                                "Der Link ist mit %1 Zeichen zu lang (höchstens %2); seine "
                                "Einstellungen werden ignoriert.")),
                  {std::to_string(query.size()), std::to_string(kLongestLinkQuery)}));
    return link;
  }
  SnapshotOptions& o = link.options;
  std::set<std::string> seen;
  std::map<std::string, std::string> given;  // each parameter used, as the link wrote it
  while (!query.empty()) {
    const std::size_t end = std::min(query.find('&'), query.size());
    const std::string_view item = query.substr(0, end);
    // Removes the item together with its '&'. The last item has none behind it, and without the
    // bound remove_prefix would go one past the end; with it the query becomes empty and the loop
    // ends.
    query.remove_prefix(std::min(end + 1, query.size()));
    if (item.empty()) continue;
    const std::size_t equals = item.find('=');
    const bool has_value = equals != std::string_view::npos;
    // Items are split at '&' and the first '=' before they are decoded, so "%26" or "%3D" inside a
    // value does not divide it. Without an '=', substr up to npos takes the whole item as the key.
    const std::optional<std::string> key = PercentDecoded(item.substr(0, equals));
    const std::optional<std::string> value =
        has_value ? PercentDecoded(item.substr(equals + 1)) : std::string();
    // The parameter as the user wrote it, decoded where it can be.
    const std::string shown =
        key && value ? *key + (has_value ? "=" + *value : std::string()) : std::string(item);
    // Adding a notice is also what marks the parameter as unused: the end of the loop compares the
    // number of notices with the one before. A branch that rejects a value has to call this.
    const auto ignore = [&](const std::string& why) {
      link.notices.push_back(app::Fill(T(FSR_TR_NOOP("Link", "„%1“ wird ignoriert: %2")),
                                       {app::Quotable(shown), why}));
    };
    if (!key || !value) {
      ignore(T(FSR_TR_NOOP("Link", "ein %-Zeichen steht nicht vor zwei Hexadezimalziffern.")));
      continue;
    }
    // The first usable value wins: in "voltage=200&voltage=300" the second is ignored with a
    // notice, while in "voltage=abc&voltage=200" the first was not entered in `seen` and 200 is
    // taken.
    if (seen.count(*key)) {
      ignore(app::Fill(T(FSR_TR_NOOP("Link", "„%1“ steht schon vorher im Link.")),
                       {app::Quotable(*key)}));
      continue;
    }
    const std::size_t notices_before = link.notices.size();
    const OptionSpec* option = ForParameter(*key);
    const bool known = option != nullptr;
    if (option && option->flag) {
      if (value->empty()) {
        o.*option->flag = true;
      } else {
        ignore(app::Fill(T(FSR_TR_NOOP("Link", "„%1“ steht ohne Wert.")), {app::Quotable(*key)}));
      }
    } else if (option && Ranged(*option)) {
      Fault fault = Fault::kNone;
      o.*option->value = ReadRanged(*option, *value, &fault);
      if (!(o.*option->value)) {
        ignore(app::Fill(T(FSR_TR_NOOP("Link", "erlaubt sind %1.")), {Form(*option, texts)}));
      }
    } else if (option && option->kind == Kind::kTube) {
      const std::string fault =
          app::TubeWordFault(*value, texts, texts.language() == app::Language::German ? "," : ".");
      if (fault.empty()) {
        o.tube = *value;
      } else {
        ignore(fault);
      }
    } else if (option && option->kind == Kind::kArrows) {
      if (ArrowsFromWord(*value)) {
        o.arrows = *value;
      } else {
        ignore(T(option->allowed));
      }
    } else if (option && option->kind == Kind::kWords) {
      if (*value == option->words[0] || *value == option->words[1]) {
        o.*option->word = *value;
      } else {
        ignore(T(option->allowed));
      }
    }
    if (!known) ignore(T(FSR_TR_NOOP("Link", "diesen Parameter kennt die Seite nicht.")));
    // A parameter that was used counts; one that was ignored may come again.
    if (link.notices.size() == notices_before) {
      seen.insert(*key);
      given[*key] = shown;
    }
  }
  // A value beyond the tube's rating is left out, as the command refuses it.
  while (const auto beyond =
             BeyondTheRating(o, texts, texts.language() == app::Language::German ? "," : ".")) {
    // Each round clears the value it reports, so the loop ends after at most two rounds, one for
    // the voltage and one for the current. Without the reset the same value would be found again
    // and again.
    link.notices.push_back(
        app::Fill(T(FSR_TR_NOOP("Link", "„%1“ wird ignoriert: %2")),
                  {app::Quotable(given[std::string(beyond->name)]), beyond->why + "."}));
    (beyond->name == "voltage" ? o.voltage_volts : o.current_milliamps).reset();
  }
  link.language = o.language.value_or("");
  link.contrast = o.contrast.value_or("");
  return link;
}

namespace {

// What a link says for the option that chooses a part of the tube or its
// physics ("tube=r150-n130", "field=coils", "earth-field"), where that part
// is not the designed one.
std::optional<std::string> PartInLink(const OptionSpec& option, const app::Form1Model& model) {
  const Physics& physics = model.physics();
  // A default-constructed Physics is the measure of what counts as designed: the field, the
  // integrator and the heading are written where the model differs from it.
  const Physics designed;
  const std::string name(option.name);
  switch (option.part) {
    case ModelPart::kTube:
      if (model.tube() == TubePresets().front().id) break;
      return name + "=" + std::string(model.tube());
    case ModelPart::kMarks:
      if (model.marks_visible()) return name;
      break;
    case ModelPart::kFieldTint:
      if (model.field_tint()) return name;
      break;
    case ModelPart::kElectron: {
      if (!model.electron_shown()) break;
      std::string text = Decimal(std::lrint(model.electron_asked_ns() * 10), option.places);
      std::replace(text.begin(), text.end(), '.', ',');
      return name + "=" + text;
    }
    case ModelPart::kArrows:
      if (model.electron_arrows() == 0) break;
      return name + "=" + ArrowsWord(model.electron_arrows());
    case ModelPart::kField:
      if (physics.field == designed.field) break;
      // The index must agree with the comparison in ApplySnapshotOptions, or opening the link
      // would choose the other field.
      return name + "=" + std::string(option.words[physics.field == FieldModel::kCoils ? 1 : 0]);
    case ModelPart::kIntegrator:
      if (physics.integrator == designed.integrator) break;
      return name + "=" +
             std::string(option.words[physics.integrator == Integrator::kExact ? 1 : 0]);
    case ModelPart::kEarthField:
      if (physics.earth.on) return name;
      break;
    case ModelPart::kHeading:
      // The heading is written independently of the earth's field: turned while that field is off,
      // it still goes into the link and is back when the link is opened.
      if (physics.earth.heading_degrees == designed.earth.heading_degrees) break;
      return name + "=" +
             std::to_string(std::lrint(static_cast<double>(physics.earth.heading_degrees)));
    case ModelPart::kNone:
      break;
  }
  return std::nullopt;
}

}  // namespace

// The counterpart of ParseLinkQuery, which reads the result back. Language and contrast are taken
// from `page`, not from the model. The query has no leading '?' and is empty when nothing differs
// and `page` gives neither of the two.
std::string LinkQuery(const app::Form1Model& model, const SnapshotOptions& page) {
  // Only what differs from the start-up state.
  std::vector<std::string> parts;
  for (const OptionSpec& option : kOptions) {
    if (!option.link) continue;
    // Asked before the kind, because some rows with a part are switches without a control, and the
    // kSwitch branch below would dereference that missing control.
    if (option.part != ModelPart::kNone) {
      if (const std::optional<std::string> part = PartInLink(option, model)) parts.push_back(*part);
    } else if (Ranged(option)) {
      const int now = option.control ? model.Position(*option.control) : model.SelectedBeamWidth();
      if (now == RangeOf(option).start) continue;
      std::string text = Decimal(now, option.places);
      std::replace(text.begin(), text.end(), '.', ',');
      parts.push_back(std::string(option.name) + "=" + text);
    } else if (option.kind == Kind::kSwitch) {
      // The name alone is enough, since a box has two states and a row's name stands for the one
      // that departs from the window's design.
      if (model.Ticked(*option.control) != app::Design(*option.control).checked)
        parts.push_back(std::string(option.name));
    } else if (option.word == &SnapshotOptions::page) {
      if (model.page() == app::Page::Information)
        parts.push_back(std::string("page=").append(option.words[0]));
      if (model.page() == app::Page::CoilData)
        parts.push_back(std::string("page=").append(option.words[1]));
    } else if (option.word && page.*option.word) {  // the page's language and view
      parts.push_back(std::string(option.name) + "=" + *(page.*option.word));
    }
  }
  std::string query;
  for (const std::string& part : parts)
    query += (query.empty() ? "" : "&") + part;
  return query;
}

}  // namespace fsr
