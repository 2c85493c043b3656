// libFuzzer target for the two parsers of outside input: a link's query
// (the browser edition) and a command line (the snapshot command, arguments
// separated by NUL bytes). Whatever the input, nothing crashes, and every
// setting that comes out lies within its slider's range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/form_design.h"
#include "snapshot/snapshot_options.h"

namespace {

void ExpectWithin(const std::optional<int>& value, int min, int max) {
  if (value && (*value < min || *value > max)) std::abort();
}

void ExpectWithin(const std::optional<int>& value, const char* bar) {
  const fsr::app::ScrollRange& r = fsr::app::Design(bar).range;
  ExpectWithin(value, r.min, r.max);
}

void Check(const fsr::SnapshotOptions& o) {
  ExpectWithin(o.voltage_volts, "ScrollBar4");
  ExpectWithin(o.current_milliamps, "ScrollBar3");
  ExpectWithin(o.angle_tenth_degrees, "ScrollBar5");
  ExpectWithin(o.rot_x_degrees, "ScrollBar1");
  ExpectWithin(o.rot_y_degrees, "ScrollBar2");
  ExpectWithin(o.beam_width, 1, fsr::app::kBeamWidths);
  if (o.page && *o.page != "info" && *o.page != "coils") std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const fsr::ParsedLink link = fsr::ParseLinkQuery(text);
  Check(link.options);
  if (!link.options.out.empty() || link.options.window || link.options.help) std::abort();

  std::vector<std::string> args(1);
  for (const char c : text) {
    if (c == '\0') {
      args.emplace_back();
    } else {
      args.back() += c;
    }
  }
  const fsr::ParsedSnapshot parsed = fsr::ParseSnapshotArguments(args);
  if (parsed.options) Check(*parsed.options);
  if (!parsed.options && parsed.error.empty()) std::abort();
  return 0;
}
