#pragma once
// The benchmarks' console output: the usual table, then each benchmark's time next to the
// baseline (the first benchmark registered), then the goal it is held to.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // `unit` labels the times, which are in each benchmark's own time unit.
    RatioReporter(std::string unit, std::string goal)
        : myUnit(std::move(unit)), myGoal(std::move(goal)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                myTimes[run.benchmark_name()] = run.GetAdjustedRealTime();
                myOrder.push_back(run.benchmark_name());
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        if (myOrder.empty())
            return;
        const double baseline = myTimes[myOrder.front()];
        for (const std::string& name : myOrder) {
            std::printf("%-40s %10.2f %s  %5.2fx baseline\n", name.c_str(), myTimes[name],
                        myUnit.c_str(), baseline > 0.0 ? myTimes[name] / baseline : 0.0);
        }
        std::printf("goal: %s\n", myGoal.c_str());
    }

private:
    std::string myUnit;
    std::string myGoal;
    std::map<std::string, double> myTimes;
    std::vector<std::string> myOrder;
};
