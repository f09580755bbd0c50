/*
 * Reads the command line and plays one session of the game. play() depends on its order: the data
 * folder is set before the settings are loaded, and the server's address is settled before an
 * account is adopted or the game launched. A failure on the way travels as an exception to main(),
 * which prints it and ends the process with a failure code.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "engine/activity/Settings.h"
#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "engine/files/UserDefaults.h"
#include "host/Configuration.h"
#include "host/Host.h"
#include "host/LocalServer.h"
#include "host/PlatformAccount.h"
#include "host/Process.h"
#include "host/Window.h"

namespace {

namespace settings = engine::settings;

// An empty text means that the option was not given.
struct Options {
    std::string size;
    std::string dataFolder = host::defaultDataFolder();
    std::string server;
    std::string account;
};

/// Starts the local server, unless the settings name another.
std::unique_ptr<host::LocalServer> chooseServer(const Options& options) {
    // Stored before the setting is read, so the option wins over an address that was already
    // there.
    if (!options.server.empty()) settings::set(settings::REMOTE_CONFIG_SERVER, options.server);
    if (!settings::get(settings::REMOTE_CONFIG_SERVER).empty()) return nullptr;
    auto server = host::LocalServer::start(options.dataFolder + "/server");
    // From here on the local server is found through the same setting as a remote one.
    settings::set(settings::REMOTE_CONFIG_SERVER, server->address());
    return server;
}

/// Starts a new device as a copy of a ready account of the local server. A device that has an account keeps it.
void adoptReadyAccount(const Options& options, const host::LocalServer* server) {
    if (options.account.empty()) return;
    if (host::PlatformAccount::isStored()) {
        std::cerr << "cardbattle: " << options.dataFolder << " has a player already, who plays on; --account is for a "
                  << "new folder\n";
        return;
    }
    host::PlatformAccount::adoptReadyAccount(
        options.account, [server](const std::string& name, const Json::Value& body) {
            // A local server is asked directly. It is null when the settings name another, and
            // then the call goes to that address.
            if (server) return server->control(name, body);
            // A server started by hand is reached with the secret that it was started with.
            const char* secret = std::getenv("CARDBATTLE_CONTROL_SECRET");
            if (!secret || !*secret)
                throw host::ServerError("--account needs the server's CARDBATTLE_CONTROL_SECRET in the environment");
            return host::controlCall(settings::get(settings::REMOTE_CONFIG_SERVER), secret, name, body);
        });
}

[[noreturn]] void play(const Options& options, const host::CommandLine& command) {
    engine::files::setWritablePath(options.dataFolder + "/client");
    host::loadSettings();
    // Opened before the server, so that a missing display ends the run before a server has been
    // started.
    const auto window = host::Window::open(host::parseSize(options.size));
    if (!window) throw std::runtime_error("cannot open a window: is there a display?");
    auto server = chooseServer(options);
    adoptReadyAccount(options, server.get());
    engine::audio::openDevice();

    host::Host host(*window, server.get(), window->pixelSize());
    if (!host.launch()) throw std::runtime_error("the library holds no game to start");
    window->run(host);

    // Workers may be waiting on requests, so nothing is torn down: what must last is saved, and the process ends.
    engine::userDefaults::flush();
    engine::audio::end();
    // Reset by hand, because play() never returns and its locals are not destroyed. It comes
    // before runAgain() so that the old server is gone when the program is started again with the
    // same data folder.
    server.reset();
    if (host.phone().wish() == host::Phone::Wish::Restart) host::runAgain(command);
    host::endProcess(EXIT_SUCCESS);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Plays the game in a window.");
    // CLI11 takes an empty answer from a check as valid and any other text as the error to show.
    app.add_option("--size", options.size, "The window's size (default: portrait, fitting the screen)")
        ->type_name("WxH")
        ->check([](const std::string& text) { return host::parseSize(text) ? "" : "write it like 640x1136"; });
    app.add_option("--data", options.dataFolder, "Where the game and its local server keep their data")
        ->capture_default_str();
    app.add_option("--server", options.server, "The remote configuration server (default: start the local one)")
        ->type_name("https://HOST");
    app.add_option(
           "--account", options.account,
           "Starts a new data folder as a copy of a ready account of the local server: fresh, novice or veteran")
        ->type_name("NAME");
    CLI11_PARSE(app, argc, argv);

    // Writing to a connection that the other side has closed now fails with an error instead of
    // killing the process.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        play(options, {argv, argv + argc});
    } catch (const std::exception& error) {
        // By now unwinding has destroyed the locals of play(), a started server among them.
        std::cerr << "cardbattle: " << error.what() << '\n';
        host::endProcess(EXIT_FAILURE);
    }
}
