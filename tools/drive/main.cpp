/*
 * Turns the command line into a plan and plays it in a session. The plan comes from one of three
 * sources: a script in a file or on standard input, a random run from a seed, or the JSON of a
 * plan to resume. Parsing and its checks come first, because building a plan relies on values that
 * they have let through. Only new plans get a data folder and have the pictures under their
 * journey's name cleared.
 */
#include <json/reader.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "host/Configuration.h"
#include "tools/drive/CrashReport.h"
#include "tools/drive/Gallery.h"
#include "tools/drive/Session.h"
#include "tools/drive/Target.h"
#include "tools/drive/Verb.h"

namespace {

namespace fs = std::filesystem;

struct Options {
    std::string script;
    // newPlan compares against this default, so changing it also changes which size goes without a
    // suffix in the journey's name.
    std::string size = "640x1136";
    std::string dataFolder;
    std::string resume;
    bool accepts = false;
    // The 2000 steps stand even without --monkey, but only monkeyPlan copies them into a plan. A
    // script's plan keeps the default of Romp itself, which main relies on to tell the two apart.
    drive::Plan::Romp romp{.steps = 2000};
};

// Takes an rvalue so that a temporary stream can be passed in. A file that cannot be opened reads
// as empty text, not as an error.
std::string readAll(std::istream&& stream) {
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::string newTemporaryFolder() {
    // mkdtemp overwrites the six X's in place, so the string must be writable and must end in
    // them.
    std::string folder = fs::temp_directory_path() / "drive-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot create " + folder);
    return folder;
}

drive::Plan scriptPlan(const std::string& script) {
    const bool isPiped = script == "-";
    // Made absolute first, so that a bare file name still has a parent folder to be named after.
    // For standard input the parent is the working directory.
    const fs::path path = fs::absolute(script).lexically_normal();
    // The journey is named after folder and file: arena/fight.txt becomes arena-fight. Standard
    // input is read to its end before anything is played.
    return {.file = isPiped ? "stdin" : script,
            .journey = isPiped ? "stdin" : path.parent_path().filename().string() + "-" + path.stem().string(),
            .folder = path.parent_path(),
            .script = isPiped ? readAll(std::istream(std::cin.rdbuf())) : readAll(std::ifstream(path))};
}

// Seed 7 with faults is named monkey-7-faults. Steps and account are not in the name, so runs that
// differ only in those share it.
drive::Plan monkeyPlan(const drive::Plan::Romp& romp) {
    const std::string name = "monkey-" + std::to_string(romp.seed) + (romp.hasFaults ? "-faults" : "");
    return {.file = name, .journey = name, .romp = romp};
}

drive::Plan newPlan(const Options& options) {
    drive::Plan plan = options.script.empty() ? monkeyPlan(options.romp) : scriptPlan(options.script);
    plan.keepsData = !options.dataFolder.empty();
    plan.accepts = options.accepts;
    plan.dataFolder = plan.keepsData ? fs::absolute(options.dataFolder).string() : newTemporaryFolder();
    // Dereferenced without a test because the option's check has refused unreadable sizes. The
    // default does not pass through that check, so it must stay readable too.
    plan.screen = *host::parseSize(options.size);
    // A script played at another size keeps the pictures of each size apart.
    if (!options.script.empty() && options.size != Options{}.size) plan.journey += "-" + options.size;
    // Comes after the size suffix, so that only the pictures of this very name are cleared. A
    // resumed plan does not pass here.
    drive::gallery::clear(plan.journey);
    return plan;
}

/// Yields the option that calls for the monkey.
CLI::Option* addMonkeyOptions(CLI::App& app, drive::Plan::Romp& romp) {
    auto* monkey = app.add_option("--monkey", romp.seed, "Play at random from this seed, and print what was played");
    app.add_option("--steps", romp.steps, "The monkey's steps")
        ->capture_default_str()
        ->check(CLI::PositiveNumber)
        ->needs(monkey);
    app.add_flag("--faults", romp.hasFaults, "Spoil a share of the replies that the monkey gets")->needs(monkey);
    app.add_option("--account", romp.account, "The monkey's account")->capture_default_str()->needs(monkey);
    return monkey;
}

// The plan comes wholly from the file, so other options given beside --resume have no effect on
// it. The stream operator of jsoncpp throws on text that it cannot parse.
drive::Plan resumedPlan(const std::string& path) {
    Json::Value json;
    std::ifstream(path) >> json;
    return drive::Plan::fromJson(json);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Plays a script against the game, without a display. See docs/journeys.md.");
    auto* script = app.add_option("script", options.script, "The script, or - for standard input")
                       ->check(CLI::ExistingFile | CLI::IsMember({"-"}));
    // An empty string from the check means that the value passes; other text is the error shown.
    app.add_option("--size", options.size, "The screen in pixels")
        ->capture_default_str()
        ->check([](const std::string& text) { return host::parseSize(text) ? "" : "write it like 640x1136"; });
    app.add_option("--data", options.dataFolder, "Keep the game's and the server's data here (default: thrown away)");
    app.add_flag("--accept", options.accepts, "Store the pictures that compare takes, after an intended change");
    auto* monkey = addMonkeyOptions(app, options.romp)->excludes(script);
    // The empty group keeps this option out of the help.
    app.add_option("--resume", options.resume)->group("")->excludes(script);
    app.footer(drive::Verb::helpForAll() + drive::Target::HELP);
    CLI11_PARSE(app, argc, argv);
    // The script cannot be marked as required, since --monkey or --resume may replace it. The
    // option itself is asked whether it was given, because no value of the seed could tell.
    if (options.script.empty() && options.resume.empty() && !*monkey) return app.exit(CLI::RequiredError("script"));

    // A write to a closed pipe or socket now returns an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    drive::Session session(options.resume.empty() ? newPlan(options) : resumedPlan(options.resume));
    // The monkey's standard output is its script and nothing else.
    if (session.plan().romp.steps > 0) std::cout.rdbuf(std::cerr.rdbuf());
    drive::reportCrashes();
    session.play();
}
