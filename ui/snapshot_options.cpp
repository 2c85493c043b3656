/*
 * Turns the command's arguments into a SnapshotOptions or a single error message. One pass over
 * the arguments sets the switches and sends slider values through ParseRanged, which has
 * ParseDecimal read the decimal text as a whole number of slider steps, so no floating-point
 * rounding comes in. The first error ends the pass. The file name and the format taken from its
 * extension are checked afterwards, since they may come anywhere on the command line.
 */
#include "ui/snapshot_options.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace fsr {

const char* const kSnapshotUsage =
    "usage: fadenstrahlrohr-snapshot --out FILE [options]\n"
    "\n"
    "Draws what the Fadenstrahlrohr window shows, starting from its start-up state, and\n"
    "writes it to FILE (.png, .jpg, .jpeg or .bmp): the 600 x 600 picture of the tube,\n"
    "or the whole window with --window or --page.\n"
    "\n"
    "  --voltage V        accelerating voltage, 10 to 400 volts in whole volts (250)\n"
    "  --current A        coil current, -5 to 5 amperes in steps of 0.001; decimal point\n"
    "                     or comma (1.1)\n"
    "  --angle DEG        gun angle against the vertical, -90 to 90 degrees in steps of 0.1 (0)\n"
    "  --rot-x DEG        view slider \"um die x-Achse\", -180 to 180 whole degrees (7)\n"
    "  --rot-y DEG        view slider \"links <-> rechts\", -180 to 180 whole degrees (-16)\n"
    "  --axes             show the coordinate system\n"
    "  --no-x-axis, --no-y-axis, --no-z-axis\n"
    "                     untick a single axis\n"
    "  --no-cube          hide the reference cube\n"
    "  --coils            show the Helmholtz coils\n"
    "  --beam-width N     beam width, 1 to 5 pixels (2)\n"
    "  --window           write the whole window instead of the picture\n"
    "  --page info|coils  write the whole window with that information page shown\n"
    "  --help             show this text\n";

namespace {

// Limits count slider steps, not units: with three places, -5000 to 5000 means -5 to 5. The flag
// serves both to match the argument and to begin the error message.
struct SliderRange {
  const char* flag;
  int places;          // decimal places of one slider step
  long long min, max;  // in steps
  const char* form;    // for messages
};

// Parses `value` for `range`; on failure returns the message.
std::optional<int> ParseRanged(const SliderRange& range, const std::string& value,
                               std::string* error) {
  // Separates two failures of ParseDecimal: with three places, "1.2345" is a number between two
  // steps, while "abc" is no number at all.
  bool off_step = false;
  const std::optional<long long> steps = ParseDecimal(value, range.places, &off_step);
  if (!steps) {
    *error = std::string(range.flag) + ": '" + value + "' is " +
             (off_step ? "off the slider's step; allowed: " : "not a number; allowed: ") +
             range.form;
    return std::nullopt;
  }
  if (*steps < range.min || *steps > range.max) {
    *error = std::string(range.flag) + ": '" + value + "' is out of range; allowed: " + range.form;
    return std::nullopt;
  }
  // The range check above comes first, so the narrowing to int cannot change the value.
  return static_cast<int>(*steps);
}

std::string Lower(std::string s) {
  // Going through unsigned char matters: std::tolower is undefined for negative values, which a
  // plain char can hold in a non-ASCII file name.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

// Gives the value in units of the last allowed decimal place. An empty result with off_step false
// means the text has the wrong form or too many whole digits.
std::optional<long long> ParseDecimal(const std::string& text, int places, bool* off_step) {
  // [sign] digits [separator digits], with a digit somewhere.
  *off_step = false;
  std::size_t i = 0;
  // The sign is held apart from the digits, because in "-0.5" the whole part alone is 0 and would
  // lose it.
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++i;
  const auto digits = [&](std::string& into) {
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
      into += text[i++];
  };
  std::string whole, fraction;
  digits(whole);
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
    ++i;
    digits(fraction);
  }
  // Left-over characters reject "1.2.3", "1e3" and blanks; "5." and ".5" pass, a lone "." does
  // not. Nine whole digits plus the few decimal places used here fit a long long, so std::stoll
  // below cannot overflow.
  if (i != text.size() || (whole.empty() && fraction.empty()) || whole.size() > 9) {
    return std::nullopt;
  }
  // Digits beyond one step must be zeros.
  if (fraction.size() > static_cast<std::size_t>(places)) {
    // With three places, "1.1000" passes and is cut to "100", while "1.1005" is off the step.
    if (fraction.find_first_not_of('0', static_cast<std::size_t>(places)) != std::string::npos) {
      *off_step = true;
      return std::nullopt;
    }
    fraction.resize(static_cast<std::size_t>(places));
  }
  // Padding makes whole and fraction read as one integer: "1,1" with three places becomes "1" and
  // "100", thus 1100 steps.
  fraction.append(static_cast<std::size_t>(places) - fraction.size(), '0');
  // The leading zero keeps the text from being empty, as it would be for ".0" with no decimal
  // places, where std::stoll would throw.
  const long long value = std::stoll("0" + whole + fraction);
  return negative ? -value : value;
}

ParsedSnapshot ParseSnapshotArguments(const std::vector<std::string>& args) {
  static const SliderRange kVoltage{"--voltage", 0, 10, 400, "10 to 400 volts in whole volts"};
  static const SliderRange kCurrent{"--current", 3, -5000, 5000,
                                    "-5 to 5 amperes in steps of 0.001 (1.1 or 1,1)"};
  static const SliderRange kAngle{"--angle", 1, -900, 900, "-90 to 90 degrees in steps of 0.1"};
  static const SliderRange kRotX{"--rot-x", 0, -180, 180, "-180 to 180 whole degrees"};
  static const SliderRange kRotY{"--rot-y", 0, -180, 180, "-180 to 180 whole degrees"};
  static const SliderRange kWidth{"--beam-width", 0, 1, 5, "1 to 5 pixels"};

  SnapshotOptions o;
  std::set<std::string> seen;
  const auto fail = [](std::string message) { return ParsedSnapshot{std::nullopt, message}; };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    // Help wins over everything after it and needs no --out, but an error in an earlier argument
    // is reported first.
    if (flag == "--help") {
      SnapshotOptions help;
      help.help = true;
      return {help, ""};
    }
    // Values are consumed together with their flag further down, so a value that equals an earlier
    // flag does not count as a repeat.
    if (!seen.insert(flag).second && flag.rfind("--", 0) == 0) {
      return fail(flag + ": given twice; give each option once");
    }
    const std::pair<const char*, bool*> switches[] = {
        {"--axes", &o.axes},           {"--no-x-axis", &o.no_x_axis}, {"--no-y-axis", &o.no_y_axis},
        {"--no-z-axis", &o.no_z_axis}, {"--no-cube", &o.no_cube},     {"--coils", &o.coils},
        {"--window", &o.window}};
    bool matched = false;
    for (const auto& [name, value] : switches) {
      if (flag == name) *value = matched = true;
    }
    if (matched) continue;

    // Both pointers are set together; a null range means the flag is not a slider's.
    const SliderRange* ranged = nullptr;
    std::optional<int>* target = nullptr;
    const std::pair<const SliderRange*, std::optional<int>*> table[] = {
        {&kVoltage, &o.voltage_volts},     {&kCurrent, &o.current_milliamps},
        {&kAngle, &o.angle_tenth_degrees}, {&kRotX, &o.rot_x_degrees},
        {&kRotY, &o.rot_y_degrees},        {&kWidth, &o.beam_width}};
    for (const auto& [range, field] : table) {
      if (flag == range->flag) ranged = range, target = field;
    }
    const bool takes_value = ranged || flag == "--out" || flag == "--page";
    if (!takes_value) return fail(flag + ": unknown option; see --help");
    // The next argument is the value whatever it looks like, so "--rot-y -16" works, and "--out
    // --axes" is taken as a file name.
    if (i + 1 >= args.size()) return fail(flag + ": missing value");
    const std::string& value = args[++i];
    if (ranged) {
      std::string error;
      *target = ParseRanged(*ranged, value, &error);
      if (!*target) return fail(error);
    } else if (flag == "--page") {
      if (value != "info" && value != "coils") {
        return fail("--page: '" + value + "' is not a page; allowed: info or coils");
      }
      o.page = value;
    } else {
      o.out = value;
    }
  }
  // Also catches an --out whose value is empty.
  if (o.out.empty()) return fail("--out: missing; name the file to write (.png, .jpg or .bmp)");
  const std::size_t dot = o.out.rfind('.');
  // Searches the whole path for the last dot: "TUBE.PNG" gives "png", but "a.b/c" gives "b/c",
  // which is refused below.
  const std::string extension = dot == std::string::npos ? "" : Lower(o.out.substr(dot + 1));
  if (extension == "png" || extension == "bmp") {
    o.format = extension;
  } else if (extension == "jpg" || extension == "jpeg") {
    // Both spellings become one, so main can choose the JPEG quality by comparing with "jpg"
    // alone.
    o.format = "jpg";
  } else {
    return fail("--out: '" + o.out + "' has no known extension; allowed: .png, .jpg, .jpeg, .bmp");
  }
  return {o, ""};
}

}  // namespace fsr
