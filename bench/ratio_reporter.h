#pragma once
// Console output plus one line per benchmark giving its time as a ratio to the baseline of the
// same run: the benchmark whose name starts with "BM_Baseline" (of the same argument, when the
// benchmarks take one). Use POTIONSHOP_BENCH_MAIN() in place of BENCHMARK_MAIN().
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
            results_.push_back({r.run_name.function_name, r.run_name.args, r.GetAdjustedRealTime()});
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::map<std::string, double> baseline;  // by argument
        for (auto& r : results_)
            if (r.name.rfind("BM_Baseline", 0) == 0) baseline[r.args] = r.time;
        if (baseline.empty()) return;
        std::printf("\nratio to baseline (time / baseline time, same run):\n");
        for (auto& r : results_) {
            auto it = baseline.find(r.args);
            if (it == baseline.end()) it = baseline.begin();
            if (r.name.rfind("BM_Baseline", 0) == 0 || it->second <= 0) continue;
            std::printf("  %-40s %8.2fx\n", (r.name + (r.args.empty() ? "" : "/" + r.args)).c_str(), r.time / it->second);
        }
    }

private:
    struct Result {
        std::string name, args;
        double time;
    };
    std::vector<Result> results_;
};

}  // namespace bench

#define POTIONSHOP_BENCH_MAIN()                           \
    int main(int argc, char** argv) {                     \
        benchmark::Initialize(&argc, argv);               \
        bench::RatioReporter reporter;                    \
        benchmark::RunSpecifiedBenchmarks(&reporter);     \
        benchmark::Shutdown();                            \
        return 0;                                         \
    }
