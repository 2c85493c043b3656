// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the two parsers of outside input: a link's query
// (the browser edition) and a command line (the snapshot command, arguments
// separated by NUL bytes). Whatever the input, nothing crashes, and every
// setting that comes out lies within its slider's range. At the end it says
// how many inputs were valid: a fuzzer that never reaches the success path
// has not tested it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/form_design.h"
#include "app/link_query.h"

namespace {

void ExpectWithin(const std::optional<int>& value, int min, int max) {
  if (value && (*value < min || *value > max)) std::abort();
}

void ExpectWithin(const std::optional<int>& value, const char* bar) {
  const fsr::app::ScrollRange& r = fsr::app::Design(bar).range;
  ExpectWithin(value, r.min, r.max);
}

void Check(const fsr::app::GivenSettings& o) {
  ExpectWithin(o.Number("voltage"), "ScrollBar4");
  ExpectWithin(o.Number("current"), "ScrollBar3");
  ExpectWithin(o.Number("angle"), "ScrollBar5");
  ExpectWithin(o.Number("rot-x"), "ScrollBar1");
  ExpectWithin(o.Number("rot-y"), "ScrollBar2");
  ExpectWithin(o.Number("beam-width"), 1, fsr::app::kBeamWidths);
  const auto page = o.Word("page");
  if (page && *page != "info" && *page != "coils") std::abort();
}

// What the run reached, said when the fuzzer ends.
struct Reached {
  std::size_t inputs = 0;
  std::size_t valid_command_lines = 0;
  std::size_t links_without_notice = 0;
  ~Reached() {
    std::fprintf(stderr, "valid command lines: %zu, links without a notice: %zu, of %zu inputs\n",
                 valid_command_lines, links_without_notice, inputs);
  }
};

Reached& Tally() {
  static Reached reached;
  return reached;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Reached& tally = Tally();
  ++tally.inputs;
  const fsr::app::ParsedLink link = fsr::app::ParseLinkQuery(text);
  Check(link.settings);
  if (link.notices.empty()) ++tally.links_without_notice;

  std::vector<std::string> args(1);
  for (const char c : text) {
    if (c == '\0') {
      args.emplace_back();
    } else {
      args.back() += c;
    }
  }
  const fsr::app::ParsedSnapshot parsed = fsr::app::ParseSnapshotArguments(args);
  if (parsed.options) {
    Check(parsed.options->settings);
    ++tally.valid_command_lines;
  }
  if (!parsed.options && parsed.error.empty()) std::abort();
  return 0;
}
