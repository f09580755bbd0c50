#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include <sys/stat.h>

#include "devserver/api/Api.h"
#include "devserver/core/Chance.h"
#include "devserver/core/Settings.h"
#include "devserver/core/Text.h"
#include "devserver/http/HttpServer.h"

namespace {

constexpr const char* SECRET_VARIABLE = "CARDBATTLE_CONTROL_SECRET";
constexpr std::size_t SHORTEST_SECRET = 16;

std::string contentBesideProgram() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "server";
}

}  // namespace

int main(int argc, char** argv) {
    using server::settings;
    int port = 0;
    settings.contentFolder = contentBesideProgram();

    CLI::App options("The local game server. It listens on the loopback interface only.");
    options.add_option("--port", port, "0 picks a free one")->check(CLI::Range(0, 65535));
    options.add_option("--data", settings.dataFolder, "Where the players are kept")->required();
    options.add_option("--content", settings.contentFolder, "The tables and the card art")
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(options, argc, argv);
    if (const char* salt = std::getenv("CARDBATTLE_PASSWORD_SALT")) settings.passwordSalt = salt;
    if (const char* secret = std::getenv(SECRET_VARIABLE)) settings.controlSecret = secret;
    // Nothing that this process starts needs to know it.
    unsetenv(SECRET_VARIABLE);
    if (settings.controlSecret.size() < SHORTEST_SECRET) {
        server::logLine(std::string("the control protocol needs a secret of at least 16 characters in ") +
                        SECRET_VARIABLE);
        return EXIT_FAILURE;
    }

    // What it writes is for its own user alone.
    umask(077);
    // Every reply is saved before it is sent, so there is nothing to wind up.
    std::signal(SIGTERM, [](int) { std::_Exit(EXIT_SUCCESS); });
    try {
        server::chance() = server::Chance(std::random_device()());
        server::api::open();
        server::serve(port, [] {
            std::printf("listening on %s\n", settings.address.c_str());
            std::fflush(stdout);
        });
    } catch (const std::exception& error) {
        server::logLine(error.what());
    }
    return EXIT_FAILURE;
}
