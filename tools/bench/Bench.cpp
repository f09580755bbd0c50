/*
 * Runs benchmark suites by name and prints their figures. Each Suite object enters its function in
 * a shared map, which main reads, so it must exist before main starts. A suite measures with
 * medianMillis or raceMillis and prints through report; fail only sets a flag, so later suites
 * still run and the exit code tells of it.
 */
#include "tools/bench/Bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

#include "engine/base/Object.h"

namespace bench {
namespace {

bool hasFailed = false;

// A static inside the function is built on first use, so Suite objects set up before main find the
// map ready.
std::map<std::string, Work>& suites() {
    static std::map<std::string, Work> suites;
    return suites;
}

double millisOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void run(const std::string& name) {
    if (!suites().contains(name)) return fail("no suite is called " + name);
    suites().at(name)();
    engine::drainAutoreleasePool();
}

}  // namespace

Suite::Suite(const std::string& name, Work run) {
    suites()[name] = std::move(run);
}

void report(const std::string& name, double value) {
    std::printf("%s %.6g\n", name.c_str(), value);
    std::fflush(stdout);
}

void fail(const std::string& reason) {
    std::fprintf(stderr, "bench: %s\n", reason.c_str());
    hasFailed = true;
}

double median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    // An even count gives the upper of the two middle values: 1, 2, 3, 4 yields 3.
    return samples.empty() ? 0 : samples[samples.size() / 2];
}

double medianMillis(int runs, const Work& work) {
    return raceMillis(runs, {work}).front();
}

std::vector<double> raceMillis(int runs, const std::vector<Work>& rivals) {
    for (const Work& warmUp : rivals) warmUp();
    std::vector<std::vector<double>> samples(rivals.size());
    for (int run = 0; run < runs; ++run) {
        // Rivals take turns within each round, so a machine that slows down affects them alike.
        for (std::size_t i = 0; i < rivals.size(); ++i) samples[i].push_back(millisOf(rivals[i]));
    }
    std::vector<double> medians;
    for (auto& times : samples) medians.push_back(median(std::move(times)));
    return medians;
}

}  // namespace bench

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) bench::run(argv[i]);
    if (argc == 1) {
        for (const auto& [name, work] : bench::suites()) bench::run(name);
    }
    return bench::hasFailed ? 1 : 0;
}
