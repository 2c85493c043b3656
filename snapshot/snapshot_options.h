#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/catalogue.h"
#include "app/form1_model.h"

namespace fsr {

// What fadenstrahlrohr-snapshot was asked for, in the units of the controls.
struct SnapshotOptions {
  std::string out;     // file to write; its extension picks the format
  std::string format;  // "png", "jpg" or "bmp"
  std::optional<int> voltage_volts;
  std::optional<int> current_milliamps;
  std::optional<int> angle_tenth_degrees;
  std::optional<int> rot_x_degrees;
  std::optional<int> rot_y_degrees;
  std::optional<int> beam_width;
  bool axes = false;
  bool no_x_axis = false, no_y_axis = false, no_z_axis = false;
  bool no_cube = false;
  bool coils = false;
  bool window = false;
  std::optional<std::string> page;  // "info" or "coils"
  bool help = false;
  // The tube, its marks, and how the field and the motion are computed.
  std::optional<std::string> tube;  // a preset's id or a tube of one's own
  bool marks = false;
  std::optional<std::string> field;       // "homogeneous" or "coils"
  std::optional<std::string> integrator;  // "designed" or "exact"
  bool earth_field = false;
  std::optional<int> heading_degrees;
  bool field_tint = false;  // the beam coloured by the real field's deviation
  // The electron on its path: its time in tenths of a nanosecond, and the
  // arrows at it ("v,F,B").
  std::optional<int> electron_tenth_ns;
  std::optional<std::string> arrows;
  std::string path_csv;  // where the command writes the path as a table
  // Links only: the page's language and view.
  std::optional<std::string> language;  // "de" or "en"
  std::optional<std::string> contrast;  // "high" or "normal"
};

// Every setting of the snapshot command and of links to the browser edition,
// in one table in the order of the help text. The command line ("--voltage
// 200"), the links ("voltage=200"), the address the page writes for its
// settings, ApplySnapshotOptions, --help and the tools' settings all read it;
// tests hold the manual pages to it. The texts are German sources, translated
// where they are shown.
enum class OptionKind : std::uint8_t {
  kSlider,     // a slider's value in the user's units, within its range and steps
  kBeamWidth,  // the beam width in pixels, one of the five buttons
  kSwitch,     // sets a check box's tick: "--axes", "axes"
  kWords,      // one of two words: "--page info", "lang=en"
  kNumber,     // a whole number within the option's own range: "--heading 90"
  kTube,       // a tube by its word: "--tube r150-n130", "--tube r160-n140-b160-g50"
  kArrows,     // the electron's arrows: "--arrows v,F"
  kWindow,     // the command writes the whole window
  kOut,        // the command's file
  kPathCsv,    // the command's table of the path
  kHelp,
};
// The part of the apparatus or its physics an option chooses, if any.
enum class ModelPart : std::uint8_t {
  kNone,
  kTube,
  kMarks,
  kField,
  kIntegrator,
  kEarthField,
  kHeading,
  kFieldTint,
  kElectron,
  kArrows
};
struct OwnRange {
  int min = 0, max = 0, start = 0;
};
struct OptionSpec {
  std::string_view name;  // the link's parameter; on the command line "--" + name
  OptionKind kind;
  bool command_line;               // taken by the snapshot command
  bool link;                       // taken by links
  std::optional<app::Id> control;  // the slider or check box it sets
  bool tick = false;               // a switch: the tick it gives its box
  int places = 0;                  // a slider: decimal places per step
  const char* metavar = "";        // the value's name in the help ("V", "GRAD")
  const char* help = "";           // the help line; a slider's: %1 is its label's caption
  // A slider's value range for the help and the messages ("%1 bis %2 Volt in
  // ganzen Volt"), an example added to messages, a remark added to the help.
  const char* form = "";
  const char* example = "";
  const char* help_tail = "";
  std::string_view words[2] = {};                        // kWords: the two values
  const char* allowed = "";                              // kWords: the notice for any other value
  std::optional<int> SnapshotOptions::*value = nullptr;  // where a number goes
  bool SnapshotOptions::*flag = nullptr;                 // where a switch goes
  std::optional<std::string> SnapshotOptions::*word = nullptr;  // where a word goes
  ModelPart part = ModelPart::kNone;  // what it chooses of the tube or the physics
  OwnRange range = {};                                          // kNumber: its range and start
};
std::span<const OptionSpec> Options();

// The command line parsed, or the one-line reason it cannot be.
struct ParsedSnapshot {
  std::optional<SnapshotOptions> options;
  std::string error;  // empty when options are set
};

// Messages in the catalogue's language.
ParsedSnapshot ParseSnapshotArguments(const std::vector<std::string>& args,
                                      const app::Catalogue& texts = app::German());

// A decimal number with '.' or ',' as separator, as an exact integer count of
// 10^-places units ("1,1" with 3 places is 1100); nothing when the text is
// not such a number or has more fractional digits than `places` that are not
// zeros (`off_step` is then set).
std::optional<long long> ParseDecimal(const std::string& text, int places, bool* off_step);

// The --help text, with the ranges and start values of the window's sliders,
// in the catalogue's language.
std::string SnapshotUsage(const app::Catalogue& texts = app::German());

// The command's language: German in a German locale ("de_DE.UTF-8", "de_AT"),
// English in every other, "C" included.
app::Language CommandLanguage(std::string_view locale);

// Applies the options to a model in its start-up state, in the order of the
// help text, as a user would set the controls.
void ApplySnapshotOptions(app::Form1Model& model, const SnapshotOptions& options);

// What a link to the browser edition asks for: the settings of the snapshot
// command's options given as query parameters, with the same ranges and
// steps ("?voltage=200&current=1,5&axes&no-z-axis&page=info"). A link is
// outside input: a parameter that cannot be used is left out, with a short
// notice (UTF-8, in the catalogue's language) that names it and what is
// allowed; the rest applies. "lang=de" or "lang=en" chooses the page's
// language, "contrast=high" or "contrast=normal" its view.
struct ParsedLink {
  SnapshotOptions options;  // out, format, window and help stay unset
  std::string language;     // "de", "en" or empty
  std::string contrast;     // "high", "normal" or empty
  std::vector<std::string> notices;
};
ParsedLink ParseLinkQuery(std::string_view query, const app::Catalogue& texts = app::German());

// The longest query a link may have: every real link is far shorter; a
// longer one is refused whole with one notice (the page too ignores its
// "lang" and "contrast").
inline constexpr std::size_t kLongestLinkQuery = 65536;

// The first `most` notices, and a last line that counts the rest ("… und
// 2997 weitere"), so that a link full of mistakes gives a short notice.
std::vector<std::string> FirstNotices(const std::vector<std::string>& notices, std::size_t most,
                                      const app::Catalogue& texts = app::German());

// The query (without '?') that brings a model from its start-up state to the
// settings `model` shows now: only what differs, so the start-up state is "";
// then the page's language and view where `page` chose them ("lang=en").
std::string LinkQuery(const app::Form1Model& model, const SnapshotOptions& page = {});

}  // namespace fsr
