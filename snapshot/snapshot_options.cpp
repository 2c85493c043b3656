#include "snapshot/snapshot_options.h"

#include "app/number_format.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <set>

#include "app/catalogue.h"
#include "app/form_design.h"
#include "app/frame_pipeline.h"

namespace fsr {

namespace {

// The options that set a slider, with the slider's range taken from the
// window's design: the user gives volts, amperes and degrees, `places`
// decimal places per slider step, while the slider counts its own steps.
// The texts are German sources, translated where they are shown.
struct RangedOption {
  const char* flag;
  const char* metavar;
  std::optional<app::Id> control;  // the scroll bar; none: the beam-width buttons
  int places;
  const char* what;       // for the help text; %1: the slider's caption
  const char* form;       // %1 to %3: smallest, largest value, one step
  const char* example;    // added to error messages
  const char* help_tail;  // added to the help line before the start value
};

constexpr RangedOption kRanged[] = {
    {"--voltage", "V", app::Id::VoltageSlider, 0,
     FSR_TR_NOOP("Snapshot", "Beschleunigungsspannung"),
     FSR_TR_NOOP("Range", "%1 bis %2 Volt in ganzen Volt"), "", ""},
    {"--current", "A", app::Id::CurrentSlider, 3, FSR_TR_NOOP("Snapshot", "Spulenstrom"),
     FSR_TR_NOOP("Range", "%1 bis %2 Ampere in Schritten von %3"),
     FSR_TR_NOOP("Snapshot", " (1,1 oder 1.1)"),
     FSR_TR_NOOP("Snapshot", "; Dezimalkomma\n                     oder -punkt")},
    {"--angle", FSR_TR_NOOP("Snapshot", "GRAD"), app::Id::AngleSlider, 1,
     FSR_TR_NOOP("Snapshot", "Winkel der Kanone gegen die Senkrechte"),
     FSR_TR_NOOP("Range", "%1 bis %2 Grad in Schritten von %3"), "", ""},
    {"--rot-x", FSR_TR_NOOP("Snapshot", "GRAD"), app::Id::RotXSlider, 0,
     FSR_TR_NOOP("Snapshot", "Ansichtsregler „%1“"), FSR_TR_NOOP("Range", "%1 bis %2 ganze Grad"),
     "", ""},
    {"--rot-y", FSR_TR_NOOP("Snapshot", "GRAD"), app::Id::RotYSlider, 0,
     FSR_TR_NOOP("Snapshot", "Ansichtsregler „%1“"), FSR_TR_NOOP("Range", "%1 bis %2 ganze Grad"),
     "", ""},
    {"--beam-width", "N", std::nullopt, 0, FSR_TR_NOOP("Snapshot", "Strahlbreite"),
     FSR_TR_NOOP("Range", "%1 bis %2 Pixel"), "", ""},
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

struct Range {
  long long min, max, start;  // in slider steps
};

Range RangeOf(const RangedOption& option) {
  if (!option.control) return {1, app::kBeamWidths, app::DesignedSettings().beam_width};
  const app::ScrollRange& r = app::Design(*option.control).range;
  return {r.min, r.max, r.start};
}

// "10 bis 400 Volt in ganzen Volt", from the slider's range, in the
// catalogue's language with its decimal sign.
std::string Form(const RangedOption& option, const app::Catalogue& texts) {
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

// What the option sets; a view slider by the caption of its field's label.
std::string What(const RangedOption& option, const app::Catalogue& texts) {
  std::string caption;
  if (option.control) {
    const bool about_x = *option.control == app::Id::RotXSlider;
    caption = texts.Translate(
        "Form1", app::Design(about_x ? app::Id::RotXLabel : app::Id::RotYLabel).caption);
  }
  return app::Fill(Said(texts, option.what), {caption});
}

enum class Fault { kNone, kNotANumber, kOffStep, kOutOfRange };

// `value` for `option` in slider steps, or why it is not one.
std::optional<int> ReadRanged(const RangedOption& option, const std::string& value, Fault* fault) {
  const Range range = RangeOf(option);
  bool off_step = false;
  const std::optional<long long> steps = ParseDecimal(value, option.places, &off_step);
  *fault = !steps ? off_step ? Fault::kOffStep : Fault::kNotANumber
           : *steps < range.min || *steps > range.max ? Fault::kOutOfRange
                                                      : Fault::kNone;
  if (*fault != Fault::kNone) return std::nullopt;
  return static_cast<int>(*steps);
}

// Parses `value` for `option`; on failure returns nothing and the message.
std::optional<int> ParseRanged(const RangedOption& option, const std::string& value,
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
    *error = app::Fill(Said(texts, sentence),
                       {option.flag, app::Quotable(value), Form(option, texts) + Said(texts, option.example)});
  }
  return steps;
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

std::string SnapshotUsage(const app::Catalogue& texts) {
  const auto T = [&texts](const char* source) { return Said(texts, source); };
  std::string usage = T(FSR_TR_NOOP(
      "Snapshot",
      "Aufruf: fadenstrahlrohr-snapshot --out DATEI [Optionen]\n"
      "\n"
      "Zeichnet, was das Fenster des Fadenstrahlrohrs zeigt, vom Zustand beim Start aus, und\n"
      "schreibt es in DATEI (.png, .jpg, .jpeg oder .bmp): das Bild der Röhre mit 600 x 600\n"
      "Pixeln oder, mit --window oder --page, das ganze Fenster.\n"
      "\n"));
  const auto line = [&](const RangedOption& o) {
    std::string start = Decimal(RangeOf(o).start, o.places);
    if (texts.language() == app::Language::German)
      std::replace(start.begin(), start.end(), '.', ',');
    usage += "  " + Padded(std::string(o.flag) + " " + T(o.metavar), 19) + What(o, texts) + ", " +
             Form(o, texts) + T(o.help_tail) + " (" + start + ")\n";
  };
  for (int k = 0; k < 5; ++k)  // the five sliders
    line(kRanged[k]);
  usage += T(FSR_TR_NOOP("Snapshot",
                         "  --axes             das Koordinatensystem zeigen\n"
                         "  --no-x-axis, --no-y-axis, --no-z-axis\n"
                         "                     eine einzelne Achse ausblenden\n"
                         "  --no-cube          den Würfel ausblenden\n"
                         "  --coils            die Helmholtz-Spulen zeigen\n"));
  line(kRanged[5]);
  usage += T(
      FSR_TR_NOOP("Snapshot",
                  "  --window           das ganze Fenster schreiben statt des Bildes\n"
                  "  --page info|coils  das ganze Fenster mit dieser Informationsseite schreiben\n"
                  "  --help             diesen Text zeigen\n"));
  return usage;
}

app::Language CommandLanguage(std::string_view locale) {
  return app::IsLanguage(locale, "de") ? app::Language::German : app::Language::English;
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

ParsedSnapshot ParseSnapshotArguments(const std::vector<std::string>& args,
                                      const app::Catalogue& texts) {
  SnapshotOptions o;
  std::set<std::string> seen;
  const auto fail = [](std::string message) { return ParsedSnapshot{std::nullopt, message}; };
  const auto T = [&texts](const char* source) { return Said(texts, source); };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (flag == "--help") {
      SnapshotOptions help;
      help.help = true;
      return {help, ""};
    }
    if (!seen.insert(flag).second && flag.rfind("--", 0) == 0) {
      return fail(app::Fill(
          T(FSR_TR_NOOP("Snapshot", "%1: zweimal angegeben; jede Option nur einmal angeben")),
          {app::Quotable(flag)}));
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
    if (!takes_value) {
      return fail(
          app::Fill(T(FSR_TR_NOOP("Snapshot", "%1: unbekannte Option; siehe --help")),
                    {app::Quotable(flag)}));
    }
    if (i + 1 >= args.size())
      return fail(app::Fill(T(FSR_TR_NOOP("Snapshot", "%1: Wert fehlt")), {app::Quotable(flag)}));
    const std::string& value = args[++i];
    if (ranged) {
      std::string error;
      *target = ParseRanged(*ranged, value, texts, &error);
      if (!*target) return fail(error);
    } else if (flag == "--page") {
      if (value != "info" && value != "coils") {
        return fail(app::Fill(
            T(FSR_TR_NOOP("Snapshot", "--page: „%1“ ist keine Seite; erlaubt: info oder coils")),
            {app::Quotable(value)}));
      }
      o.page = value;
    } else {
      o.out = value;
    }
  }
  if (o.out.empty()) {
    return fail(
        T(FSR_TR_NOOP("Snapshot",
                      "--out: fehlt; die Datei nennen, die geschrieben werden soll (.png, .jpg "
                      "oder .bmp)")));
  }
  const std::size_t dot = o.out.rfind('.');
  const std::string extension = dot == std::string::npos ? "" : Lower(o.out.substr(dot + 1));
  if (extension == "png" || extension == "bmp") {
    o.format = extension;
  } else if (extension == "jpg" || extension == "jpeg") {
    o.format = "jpg";
  } else {
    return fail(app::Fill(T(FSR_TR_NOOP("Snapshot",
                                        "--out: „%1“ hat keine bekannte Endung; "
                                        "erlaubt: .png, .jpg, .jpeg, .bmp")),
                          {app::Quotable(o.out)}));
  }
  return {o, ""};
}

void ApplySnapshotOptions(app::Form1Model& m, const SnapshotOptions& o) {
  if (o.voltage_volts) m.MoveScrollBar(app::Id::VoltageSlider, *o.voltage_volts);
  if (o.current_milliamps) m.MoveScrollBar(app::Id::CurrentSlider, *o.current_milliamps);
  if (o.angle_tenth_degrees) m.MoveScrollBar(app::Id::AngleSlider, *o.angle_tenth_degrees);
  if (o.rot_x_degrees) m.MoveScrollBar(app::Id::RotXSlider, *o.rot_x_degrees);
  if (o.rot_y_degrees) m.MoveScrollBar(app::Id::RotYSlider, *o.rot_y_degrees);
  if (o.axes) m.SetTicked(app::Id::AxesBox, true);
  if (o.no_x_axis) m.SetTicked(app::Id::XAxisBox, false);
  if (o.no_y_axis) m.SetTicked(app::Id::YAxisBox, false);
  if (o.no_z_axis) m.SetTicked(app::Id::ZAxisBox, false);
  if (o.no_cube) m.SetTicked(app::Id::CubeBox, false);
  if (o.coils) m.SetTicked(app::Id::CoilsBox, true);
  if (o.beam_width) m.Select(app::BeamWidthButton(*o.beam_width));
  if (o.page == "info") m.Click(app::Id::InfoButton);
  if (o.page == "coils") m.Click(app::Id::CoilsButton);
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
  if (notices.size() <= most) return notices;
  std::vector<std::string> first(notices.begin(), notices.begin() + static_cast<long>(most));
  first.push_back(app::Fill(texts.Translate("Link", FSR_TR_NOOP("Link", "… und %1 weitere")),
                            {app::FormatInt(static_cast<int>(notices.size() - most))}));
  return first;
}

ParsedLink ParseLinkQuery(std::string_view query, const app::Catalogue& texts) {
  const auto T = [&texts](const char* source) { return texts.Translate("Link", source); };
  ParsedLink link;
  if (!query.empty() && query.front() == '?') query.remove_prefix(1);
  if (query.size() > kLongestLinkQuery) {
    link.notices.push_back(app::Fill(
        T(FSR_TR_NOOP("Link", "Der Link ist mit %1 Zeichen zu lang (höchstens %2); seine "
                              "Einstellungen werden ignoriert.")),
        {std::to_string(query.size()), std::to_string(kLongestLinkQuery)}));
    return link;
  }
  SnapshotOptions& o = link.options;
  const std::pair<const char*, bool*> switches[] = {
      {"axes", &o.axes},           {"no-x-axis", &o.no_x_axis}, {"no-y-axis", &o.no_y_axis},
      {"no-z-axis", &o.no_z_axis}, {"no-cube", &o.no_cube},     {"coils", &o.coils}};
  std::optional<int>* const targets[] = {&o.voltage_volts,       &o.current_milliamps,
                                         &o.angle_tenth_degrees, &o.rot_x_degrees,
                                         &o.rot_y_degrees,       &o.beam_width};
  // The parameters that take one of two words.
  struct Choice {
    const char* name;
    const char* words[2];
    const char* allowed;  // the notice for any other value
    std::function<void(const std::string&)> take;
  };
  const Choice choices[] = {
      {"page",
       {"info", "coils"},
       FSR_TR_NOOP("Link", "erlaubt sind info und coils."),
       [&o](const std::string& word) { o.page = word; }},
      {"lang",
       {"de", "en"},
       FSR_TR_NOOP("Link", "erlaubt sind de und en."),
       [&link](const std::string& word) { link.language = word; }},
      {"contrast",
       {"high", "normal"},
       FSR_TR_NOOP("Link", "erlaubt sind high und normal."),
       [&link](const std::string& word) { link.contrast = word; }},
  };
  std::set<std::string> seen;
  while (!query.empty()) {
    const std::size_t end = std::min(query.find('&'), query.size());
    const std::string_view item = query.substr(0, end);
    query.remove_prefix(std::min(end + 1, query.size()));
    if (item.empty()) continue;
    const std::size_t equals = item.find('=');
    const bool has_value = equals != std::string_view::npos;
    const std::optional<std::string> key = PercentDecoded(item.substr(0, equals));
    const std::optional<std::string> value =
        has_value ? PercentDecoded(item.substr(equals + 1)) : std::string();
    // The parameter as the user wrote it, decoded where it can be.
    const std::string shown =
        key && value ? *key + (has_value ? "=" + *value : std::string()) : std::string(item);
    const auto ignore = [&](const std::string& why) {
      link.notices.push_back(app::Fill(T(FSR_TR_NOOP("Link", "„%1“ wird ignoriert: %2")),
                                       {app::Quotable(shown), why}));
    };
    if (!key || !value) {
      ignore(T(FSR_TR_NOOP("Link", "ein %-Zeichen steht nicht vor zwei Hexadezimalziffern.")));
      continue;
    }
    if (seen.count(*key)) {
      ignore(app::Fill(T(FSR_TR_NOOP("Link", "„%1“ steht schon vorher im Link.")),
                       {app::Quotable(*key)}));
      continue;
    }
    const std::size_t notices_before = link.notices.size();
    bool known = false;
    for (const auto& [name, flag] : switches) {
      if (*key != name) continue;
      known = true;
      if (value->empty()) {
        *flag = true;
      } else {
        ignore(app::Fill(T(FSR_TR_NOOP("Link", "„%1“ steht ohne Wert.")), {app::Quotable(*key)}));
      }
    }
    for (std::size_t k = 0; k < std::size(kRanged); ++k) {
      if (*key != kRanged[k].flag + 2) continue;
      known = true;
      Fault fault = Fault::kNone;
      *targets[k] = ReadRanged(kRanged[k], *value, &fault);
      if (!*targets[k]) {
        ignore(app::Fill(T(FSR_TR_NOOP("Link", "erlaubt sind %1.")), {Form(kRanged[k], texts)}));
      }
    }
    for (const Choice& choice : choices) {
      if (*key != choice.name) continue;
      known = true;
      if (*value == choice.words[0] || *value == choice.words[1]) {
        choice.take(*value);
      } else {
        ignore(T(choice.allowed));
      }
    }
    if (!known) ignore(T(FSR_TR_NOOP("Link", "diesen Parameter kennt die Seite nicht.")));
    // A parameter that was used counts; one that was ignored may come again.
    if (link.notices.size() == notices_before) seen.insert(*key);
  }
  return link;
}

std::string LinkQuery(const app::Form1Model& model) {
  std::vector<std::string> parts;
  for (const RangedOption& option : kRanged) {
    const int now = option.control ? model.Position(*option.control) : model.SelectedBeamWidth();
    if (now == RangeOf(option).start) continue;
    std::string text = Decimal(now, option.places);
    std::replace(text.begin(), text.end(), '.', ',');
    parts.push_back(std::string(option.flag + 2) + "=" + text);
  }
  // The switches say what differs from the start-up state.
  const struct {
    const char* name;
    app::Id box;
  } switches[] = {{"axes", app::Id::AxesBox},       {"no-x-axis", app::Id::XAxisBox},
                  {"no-y-axis", app::Id::YAxisBox}, {"no-z-axis", app::Id::ZAxisBox},
                  {"no-cube", app::Id::CubeBox},    {"coils", app::Id::CoilsBox}};
  for (const auto& s : switches) {
    if (model.Ticked(s.box) != app::Design(s.box).checked) parts.push_back(s.name);
  }
  if (model.page() == app::Page::Information) parts.push_back("page=info");
  if (model.page() == app::Page::CoilData) parts.push_back("page=coils");
  std::string query;
  for (const std::string& part : parts)
    query += (query.empty() ? "" : "&") + part;
  return query;
}

}  // namespace fsr
