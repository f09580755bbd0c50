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
    std::string size = "640x1136";
    std::string dataFolder;
    std::string resume;
};

std::string readAll(std::istream&& stream) {
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::string newTemporaryFolder() {
    std::string folder = fs::temp_directory_path() / "drive-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot create " + folder);
    return folder;
}

drive::Plan newPlan(const Options& options) {
    const bool isPiped = options.script == "-";
    const fs::path path = fs::absolute(options.script).lexically_normal();
    drive::Plan plan{
        .file = isPiped ? "stdin" : options.script,
        .journey = isPiped ? "stdin" : path.parent_path().filename().string() + "-" + path.stem().string(),
        .folder = path.parent_path(),
        .script = isPiped ? readAll(std::istream(std::cin.rdbuf())) : readAll(std::ifstream(path)),
        .dataFolder = options.dataFolder.empty() ? newTemporaryFolder() : fs::absolute(options.dataFolder).string(),
        .keepsData = !options.dataFolder.empty(),
        .screen = *host::parseSize(options.size)};
    drive::gallery::clear(plan.journey);
    return plan;
}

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
    app.add_option("--size", options.size, "The screen in pixels")
        ->capture_default_str()
        ->check([](const std::string& text) { return host::parseSize(text) ? "" : "write it like 640x1136"; });
    app.add_option("--data", options.dataFolder, "Keep the game's and the server's data here (default: thrown away)");
    app.add_option("--resume", options.resume)->group("")->excludes(script);
    app.footer(drive::Verb::helpForAll() + drive::Target::HELP);
    CLI11_PARSE(app, argc, argv);
    if (options.script.empty() && options.resume.empty()) return app.exit(CLI::RequiredError("script"));

    std::signal(SIGPIPE, SIG_IGN);
    drive::Session session(options.resume.empty() ? newPlan(options) : resumedPlan(options.resume));
    drive::reportCrashes();
    session.play();
}
