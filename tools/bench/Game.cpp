// The whole game, booted against the local server. Each measurement is a script for `drive` in a process of its own,
// so that a boot is a real start and the memory is the game's alone.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/files/Files.h"
#include "host/Process.h"
#include "tools/bench/Bench.h"

namespace {

namespace fs = std::filesystem;

/// A phone with its data folder, and the figures that were taken on it.
class Device {
public:
    Device() { fs::create_directories(folder); }

    ~Device() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    void wipe() { fs::remove_all(folder / "data"); }

    void play(const std::string& script) {
        const bool hasPassed = runDriver(script);
        const std::string output = engine::files::read(folder / "output").value_or("");
        collectFigures(output);
        if (!hasPassed) bench::fail("the driver failed:\n" + output);
    }

    void reportMedians() const {
        for (const auto& [name, values] : figures) bench::report(name, bench::median(values));
    }

private:
    bool runDriver(const std::string& script) const {
        std::ofstream(folder / "game.drive") << script << '\n';
        const int output = open((folder / "output").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const pid_t driver = host::startChild(
            {engine::files::programFolder() + "drive", "--data", folder / "data", folder / "game.drive"}, output);
        close(output);
        int status = -1;
        return driver > 0 && waitpid(driver, &status, 0) == driver && status == 0;
    }

    void collectFigures(const std::string& output) {
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);) {
            std::string mark, name;
            double value = 0;
            if (std::istringstream(line) >> mark >> name >> value && mark == "figure") figures[name].push_back(value);
        }
    }

    const fs::path folder = fs::temp_directory_path() / ("bench-" + std::to_string(getpid()));
    std::map<std::string, std::vector<double>> figures;
};

void measure(int runs, const std::string& script) {
    Device device;
    for (int run = 0; run < runs; ++run) {
        device.wipe();
        device.play(script);
    }
    device.reportMedians();
}

/// The first start downloads what the others find in place.
void measureWarmBoot() {
    Device device;
    device.play("account veteran");
    for (int run = 0; run < 5; ++run) device.play("timeboot");
    device.reportMedians();
}

/// Mesa's software driver sorts triangles into tiles while they are submitted, which is rasterising already.
void measureFrames() {
    setenv("GALLIUM_NOOP", "1", 1);
    // A helper thread in the driver would do part of the submission uncounted.
    setenv("GALLIUM_THREAD", "0", 1);
    measure(3, "account veteran\ntimehome 30\ntimebattle");
    unsetenv("GALLIUM_NOOP");
    unsetenv("GALLIUM_THREAD");
}

const bench::Suite suites[] = {
    {"boot", measureWarmBoot},
    {"tabs", [] { measure(3, "account veteran\ntimetabs"); }},
    {"frames", measureFrames},
    {"rounds", [] { measure(1, "account veteran\nrounds 100"); }},
    {"drawn", [] { measure(1, "account veteran\ndrawnrounds 10"); }},
};

}  // namespace
