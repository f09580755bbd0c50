#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include "devserver/api/Api.h"
#include "devserver/core/Chance.h"
#include "devserver/core/Settings.h"
#include "devserver/core/Text.h"
#include "devserver/http/HttpServer.h"

namespace {

constexpr std::size_t SHORTEST_SECRET = 16;
constexpr std::size_t LONGEST_SECRET = 1024;
constexpr int MEMORY_ARENAS = 2;

std::string contentBesideProgram() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "server";
}

/// The first line of standard input, which then reads as empty. An environment or a command line would show it to
/// every process of the same user for as long as this one runs.
std::string secretFromInput() {
    std::string secret;
    for (char next = 0; secret.size() < LONGEST_SECRET && read(STDIN_FILENO, &next, 1) == 1 && next != '\n';)
        secret += next;
    if (!secret.empty() && secret.back() == '\r') secret.pop_back();
    if (const int nothing = open("/dev/null", O_RDONLY); nothing >= 0) {
        dup2(nothing, STDIN_FILENO);
        close(nothing);
    }
    return secret;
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
    settings.controlSecret = secretFromInput();
    if (settings.controlSecret.size() < SHORTEST_SECRET) {
        server::logLine(
            "the control protocol needs a secret of at least 16 characters, as the first line of the "
            "standard input");
        return EXIT_FAILURE;
    }

    // The workers wait for one another most of the time, and memory that each kept for itself would add up to much.
    mallopt(M_ARENA_MAX, MEMORY_ARENAS);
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
