#pragma once

#include <functional>
#include <string>
#include <vector>

/// Figures are added by adding a file to this folder:
/// `const bench::Suite tables("tables", [] { bench::report("tables_load_ms", bench::medianMillis(9, loadTables)); });`
namespace bench {

using Work = std::function<void()>;

/// Registers work that reports figures. `bench NAME...` runs only the suites named.
struct Suite {
    Suite(const std::string& name, Work run);
};

/// Prints one `name value` line.
void report(const std::string& name, double value);
/// Says why a figure cannot be trusted, and makes the program fail.
void fail(const std::string& reason);

double median(std::vector<double> samples);
/// The median time of `work` over `runs` runs, after one to warm up.
double medianMillis(int runs, const Work& work);
/// The same for several rivals, which take turns so that a busy machine slows them alike.
std::vector<double> raceMillis(int runs, const std::vector<Work>& rivals);

}  // namespace bench
