#pragma once
// The benchmarks' console output: the usual table, then each goal's ratio next to its
// baseline, both measured in the same run.
//
// Two ways to use it:
//   RatioReporter("goal")   every benchmark against the first one registered;
//   addRatio(measured, baseline, goal)   named pairs, each with its own goal.
// With --benchmark_repetitions=N the ratio is taken per repetition (repetition i of the
// measured side over repetition i of its baseline); the measured time and the ratio are
// printed as min / median / max, in microseconds, with the baseline's median time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() = default;
    explicit RatioReporter(std::string goal) : myGoal(std::move(goal)) {}

    // Benchmark names as registered ("BM_sale", without arguments or repetitions).
    void addRatio(std::string measured, std::string baseline, std::string goal) {
        myPairs.push_back({std::move(measured), std::move(baseline), std::move(goal)});
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                const std::string& name = run.run_name.function_name;
                if (myTimes.find(name) == myTimes.end())
                    myOrder.push_back(name);
                // Microseconds whatever unit the benchmark reports in, so pairs compare.
                myTimes[name].push_back(run.GetAdjustedRealTime() * 1e6 /
                                        benchmark::GetTimeUnitMultiplier(run.time_unit));
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        if (myOrder.empty())
            return;
        if (myPairs.empty()) {
            for (const std::string& name : myOrder)
                printPair({name, myOrder.front(), ""});
            std::printf("goal: %s\n", myGoal.c_str());
            return;
        }
        for (const Pair& pair : myPairs)
            printPair(pair);
    }

private:
    struct Pair {
        std::string measured;
        std::string baseline;
        std::string goal;
    };

    static double median(std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    }

    void printPair(const Pair& pair) const {
        const auto measured = myTimes.find(pair.measured);
        const auto baseline = myTimes.find(pair.baseline);
        if (measured == myTimes.end() || baseline == myTimes.end())
            return;
        std::vector<double> ratios;
        const size_t count = std::min(measured->second.size(), baseline->second.size());
        for (size_t i = 0; i < count; ++i) {
            if (baseline->second[i] > 0.0)
                ratios.push_back(measured->second[i] / baseline->second[i]);
        }
        if (ratios.empty())
            return;
        const std::vector<double>& times = measured->second;
        std::printf("%s: %.3f / %.3f / %.3f us = %.3f / %.3f / %.3f x %s (%.3f us)%s%s\n",
                    pair.measured.c_str(), *std::min_element(times.begin(), times.end()),
                    median(times), *std::max_element(times.begin(), times.end()),
                    *std::min_element(ratios.begin(), ratios.end()), median(ratios),
                    *std::max_element(ratios.begin(), ratios.end()), pair.baseline.c_str(),
                    median(baseline->second), pair.goal.empty() ? "" : "  goal: ",
                    pair.goal.c_str());
    }

    std::string myGoal;
    std::vector<Pair> myPairs;
    std::map<std::string, std::vector<double>> myTimes;
    std::vector<std::string> myOrder;
};
