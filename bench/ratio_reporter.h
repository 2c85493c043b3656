#pragma once

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace fsr::bench {

// Console output as usual, followed by the ratio of named pairs of benchmarks
// (the median when repetitions were asked for, otherwise the single run), so
// that a figure like "trajectory / bare recurrence" needs no arithmetic by hand.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  using Pair = std::pair<std::string, std::string>;  // numerator, denominator
  // Colours only on a terminal, so that output sent to a file stays plain.
  explicit RatioReporter(std::vector<Pair> pairs)
      : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular),
        pairs_(std::move(pairs)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      const std::string name = run.run_name.str();
      // A median replaces single repetitions; otherwise the last run counts.
      if (run.run_type == Run::RT_Aggregate || !medians_.count(name)) {
        times_[name] = run.GetAdjustedRealTime();
        if (run.run_type == Run::RT_Aggregate) medians_[name] = true;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const auto& [top, bottom] : pairs_) {
      const auto a = times_.find(top);
      const auto b = times_.find(bottom);
      if (a == times_.end() || b == times_.end() || b->second <= 0) continue;
      std::printf("ratio %s / %s = %.3f\n", top.c_str(), bottom.c_str(), a->second / b->second);
    }
  }

 private:
  std::vector<Pair> pairs_;
  std::map<std::string, double> times_;
  std::map<std::string, bool> medians_;
};

// The main of a benchmark binary: runs what the command line selects and
// prints the ratios of the given pairs after the table.
inline int RunBenchmarks(int argc, char** argv, std::vector<RatioReporter::Pair> pairs) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter(std::move(pairs));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace fsr::bench
