// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/number_format.h"

namespace fsr::bench {

// Collects the time of named pairs of benchmarks (the median when
// repetitions were asked for, otherwise the single run) while the standard
// reporter of the chosen format writes the results, so that a figure like
// "trajectory / bare recurrence" needs no arithmetic by hand.
class RatioCollector {
 public:
  using Pair = std::pair<std::string, std::string>;  // numerator, denominator

  void Collect(const std::vector<benchmark::BenchmarkReporter::Run>& runs) {
    using Run = benchmark::BenchmarkReporter::Run;
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      const std::string name = run.run_name.str();
      // A median replaces single repetitions; otherwise the last run counts.
      if (run.run_type == Run::RT_Aggregate || !medians_.count(name)) {
        times_[name] = run.GetAdjustedRealTime();
        if (run.run_type == Run::RT_Aggregate) medians_[name] = true;
      }
    }
  }

  // One line per pair: "ratio A / B = 1.017".
  void Print(std::FILE* out, const std::vector<Pair>& pairs) const {
    for (const auto& [top, bottom] : pairs) {
      const auto a = times_.find(top);
      const auto b = times_.find(bottom);
      if (a == times_.end() || b == times_.end() || b->second <= 0) continue;
      // With a decimal point in every locale (the window's benchmark runs
      // under a QApplication, which sets the C library's number locale).
      const std::string ratio = app::FormatFixed(a->second / b->second, 3, ".");
      std::fprintf(out, "ratio %s / %s = %s\n", top.c_str(), bottom.c_str(), ratio.c_str());
    }
  }

 private:
  std::map<std::string, double> times_;
  std::map<std::string, bool> medians_;
};

// The console table, with the ratios printed after it.
class RatioConsoleReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, so that output sent to a file stays plain.
  explicit RatioConsoleReporter(std::vector<RatioCollector::Pair> pairs)
      : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular),
        pairs_(std::move(pairs)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    collector_.Collect(runs);
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::fflush(stdout);
    collector_.Print(stdout, pairs_);
  }

 private:
  std::vector<RatioCollector::Pair> pairs_;
  RatioCollector collector_;
};

// A standard reporter of another format (JSON, CSV) that also collects the
// times; its standard output stays exactly the format's.
template <typename Format>
class Collecting : public Format {
 public:
  explicit Collecting(RatioCollector& collector) : collector_(collector) {}
  void ReportRuns(const std::vector<benchmark::BenchmarkReporter::Run>& runs) override {
    collector_.Collect(runs);
    Format::ReportRuns(runs);
  }

 private:
  RatioCollector& collector_;
};

// The main of a benchmark binary: runs what the command line selects. In the
// console format the ratios of the given pairs follow the table; with
// --benchmark_format=json or csv the standard output is that format alone
// and the ratios go to standard error.
inline int RunBenchmarks(int argc, char** argv, std::vector<RatioCollector::Pair> pairs) {
  std::string format = "console";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--benchmark_format=", 0) == 0) format = arg.substr(19);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioCollector collector;
  if (format == "json") {
    Collecting<benchmark::JSONReporter> reporter(collector);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    collector.Print(stderr, pairs);
  } else if (format == "csv") {
    // Deprecated in the library, but still the one reporter of its format.
    BENCHMARK_DISABLE_DEPRECATED_WARNING
    Collecting<benchmark::CSVReporter> reporter(collector);
    BENCHMARK_RESTORE_DEPRECATED_WARNING
    benchmark::RunSpecifiedBenchmarks(&reporter);
    collector.Print(stderr, pairs);
  } else {
    RatioConsoleReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
  }
  benchmark::Shutdown();
  return 0;
}

}  // namespace fsr::bench
