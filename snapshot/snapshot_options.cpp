#include "snapshot/snapshot_options.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "app/form_design.h"
#include "app/frame_pipeline.h"

namespace fsr {

namespace {

// The options that set a slider, with the slider's range taken from the
// window's design: the user gives volts, amperes and degrees, `places`
// decimal places per slider step, while the slider counts its own steps.
struct RangedOption {
  const char* flag;
  const char* metavar;
  const char* control;  // the scroll bar; none: the beam-width buttons
  int places;
  const char* what;       // for the help text; %label: the slider's caption
  const char* form;       // %min, %max and %step are filled in
  const char* example;    // added to error messages
  const char* help_tail;  // added to the help line before the start value
};

constexpr RangedOption kRanged[] = {
    {"--voltage", "V", "ScrollBar4", 0, "accelerating voltage", "%min to %max volts in whole volts",
     "", ""},
    {"--current", "A", "ScrollBar3", 3, "coil current", "%min to %max amperes in steps of %step",
     " (1.1 or 1,1)", "; decimal point\n                     or comma"},
    {"--angle", "DEG", "ScrollBar5", 1, "gun angle against the vertical",
     "%min to %max degrees in steps of %step", "", ""},
    {"--rot-x", "DEG", "ScrollBar1", 0, "view slider \"%label\"", "%min to %max whole degrees", "",
     ""},
    {"--rot-y", "DEG", "ScrollBar2", 0, "view slider \"%label\"", "%min to %max whole degrees", "",
     ""},
    {"--beam-width", "N", nullptr, 0, "beam width", "%min to %max pixels", "", ""},
};

// A count of slider steps as a decimal number: 1100 steps of 0.001 is "1.1".
std::string Decimal(long long steps, int places) {
  long long scale = 1;
  for (int i = 0; i < places; ++i)
    scale *= 10;
  const long long magnitude = steps < 0 ? -steps : steps;
  std::string text = std::to_string(magnitude / scale);
  // The fraction's digits with their leading zeros: 25 thousandths is "025".
  std::string fraction = std::to_string(scale + magnitude % scale).substr(1);
  while (!fraction.empty() && fraction.back() == '0')
    fraction.pop_back();
  if (!fraction.empty()) text += "." + fraction;
  return steps < 0 ? "-" + text : text;
}

void Replace(std::string& text, const std::string& key, const std::string& value) {
  for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at)) {
    text.replace(at, key.size(), value);
    at += value.size();
  }
}

struct Range {
  long long min, max, start;  // in slider steps
};

Range RangeOf(const RangedOption& option) {
  if (!option.control) return {1, app::kBeamWidths, app::DesignedSettings().beam_width};
  const app::ScrollRange& r = app::Design(option.control).range;
  return {r.min, r.max, r.start};
}

// "10 to 400 volts in whole volts", from the slider's range.
std::string Form(const RangedOption& option) {
  const Range range = RangeOf(option);
  std::string form = option.form;
  Replace(form, "%min", Decimal(range.min, option.places));
  Replace(form, "%max", Decimal(range.max, option.places));
  Replace(form, "%step", Decimal(1, option.places));
  return form;
}

// What the option sets; a view slider by the caption of its field's label.
std::string What(const RangedOption& option) {
  std::string what = option.what;
  if (option.control) {
    const bool about_x = std::string(option.control) == "ScrollBar1";
    Replace(what, "%label", std::string(app::Design(about_x ? "Label13" : "Label14").caption));
  }
  return what;
}

// Parses `value` for `option`; on failure returns nothing and the message.
std::optional<int> ParseRanged(const RangedOption& option, const std::string& value,
                               std::string* error) {
  const Range range = RangeOf(option);
  const std::string allowed = Form(option) + option.example;
  bool off_step = false;
  const std::optional<long long> steps = ParseDecimal(value, option.places, &off_step);
  if (!steps) {
    *error = std::string(option.flag) + ": '" + value + "' is " +
             (off_step ? "off the slider's step; allowed: " : "not a number; allowed: ") + allowed;
    return std::nullopt;
  }
  if (*steps < range.min || *steps > range.max) {
    *error = std::string(option.flag) + ": '" + value + "' is out of range; allowed: " + allowed;
    return std::nullopt;
  }
  return static_cast<int>(*steps);
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string Padded(std::string text, std::size_t width) {
  text.resize(std::max(width, text.size() + 1), ' ');
  return text;
}

}  // namespace

std::string SnapshotUsage() {
  std::string usage =
      "usage: fadenstrahlrohr-snapshot --out FILE [options]\n"
      "\n"
      "Draws what the Fadenstrahlrohr window shows, starting from its start-up state, and\n"
      "writes it to FILE (.png, .jpg, .jpeg or .bmp): the 600 x 600 picture of the tube,\n"
      "or the whole window with --window or --page.\n"
      "\n";
  const auto line = [&usage](const RangedOption& o) {
    usage += "  " + Padded(std::string(o.flag) + " " + o.metavar, 19) + What(o) + ", " + Form(o) +
             o.help_tail + " (" + Decimal(RangeOf(o).start, o.places) + ")\n";
  };
  for (int k = 0; k < 5; ++k)  // the five sliders
    line(kRanged[k]);
  usage +=
      "  --axes             show the coordinate system\n"
      "  --no-x-axis, --no-y-axis, --no-z-axis\n"
      "                     untick a single axis\n"
      "  --no-cube          hide the reference cube\n"
      "  --coils            show the Helmholtz coils\n";
  line(kRanged[5]);
  usage +=
      "  --window           write the whole window instead of the picture\n"
      "  --page info|coils  write the whole window with that information page shown\n"
      "  --help             show this text\n";
  return usage;
}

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
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
    ++i;
    digits(fraction);
  }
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
  fraction.append(static_cast<std::size_t>(places) - fraction.size(), '0');
  const long long value = std::stoll("0" + whole + fraction);
  return negative ? -value : value;
}

ParsedSnapshot ParseSnapshotArguments(const std::vector<std::string>& args) {
  SnapshotOptions o;
  std::set<std::string> seen;
  const auto fail = [](std::string message) { return ParsedSnapshot{std::nullopt, message}; };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (flag == "--help") {
      SnapshotOptions help;
      help.help = true;
      return {help, ""};
    }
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

    std::optional<int>* const targets[] = {&o.voltage_volts,       &o.current_milliamps,
                                           &o.angle_tenth_degrees, &o.rot_x_degrees,
                                           &o.rot_y_degrees,       &o.beam_width};
    const RangedOption* ranged = nullptr;
    std::optional<int>* target = nullptr;
    for (std::size_t k = 0; k < std::size(kRanged); ++k) {
      if (flag == kRanged[k].flag) ranged = &kRanged[k], target = targets[k];
    }
    const bool takes_value = ranged || flag == "--out" || flag == "--page";
    if (!takes_value) return fail(flag + ": unknown option; see --help");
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
  if (o.out.empty()) return fail("--out: missing; name the file to write (.png, .jpg or .bmp)");
  const std::size_t dot = o.out.rfind('.');
  const std::string extension = dot == std::string::npos ? "" : Lower(o.out.substr(dot + 1));
  if (extension == "png" || extension == "bmp") {
    o.format = extension;
  } else if (extension == "jpg" || extension == "jpeg") {
    o.format = "jpg";
  } else {
    return fail("--out: '" + o.out + "' has no known extension; allowed: .png, .jpg, .jpeg, .bmp");
  }
  return {o, ""};
}

void ApplySnapshotOptions(app::Form1Model& m, const SnapshotOptions& o) {
  if (o.voltage_volts) m.MoveScrollBar("ScrollBar4", *o.voltage_volts);
  if (o.current_milliamps) m.MoveScrollBar("ScrollBar3", *o.current_milliamps);
  if (o.angle_tenth_degrees) m.MoveScrollBar("ScrollBar5", *o.angle_tenth_degrees);
  if (o.rot_x_degrees) m.MoveScrollBar("ScrollBar1", *o.rot_x_degrees);
  if (o.rot_y_degrees) m.MoveScrollBar("ScrollBar2", *o.rot_y_degrees);
  if (o.axes) m.SetTicked("CheckBox1", true);
  if (o.no_x_axis) m.SetTicked("CheckBox2", false);
  if (o.no_y_axis) m.SetTicked("CheckBox3", false);
  if (o.no_z_axis) m.SetTicked("CheckBox4", false);
  if (o.no_cube) m.SetTicked("CheckBox5", false);
  if (o.coils) m.SetTicked("CheckBox6", true);
  if (o.beam_width) m.Select("RadioButton" + std::to_string(*o.beam_width));
  if (o.page == "info") m.Click("Button1");
  if (o.page == "coils") m.Click("Button7");
}

}  // namespace fsr
