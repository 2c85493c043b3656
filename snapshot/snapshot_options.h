#pragma once

#include <cstddef>
#include <optional>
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
};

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
// settings `model` shows now: only what differs, so the start-up state is "".
std::string LinkQuery(const app::Form1Model& model);

}  // namespace fsr
