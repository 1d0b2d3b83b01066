/*
 * Turns the command line into `GameOptions` and runs one game with them until the player quits. A
 * failure that arrives as a standard exception ends as one line on the error stream and exit code
 * 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "Engine/platform/Device.h"
#include "Engine/platform/Files.h"
#include "Scripts/app/Game.h"

int main(int argc, char** argv) {
    using namespace Kestrane;

    // Set before the options are declared, because the help shows the data folder as its default
    // and the version flag reads the build. The empty window options replace the offscreen default
    // of `GameOptions`.
    GameOptions options{.dataFolder = Files::UserDataFolder("kestrane"),
                        .window = {},
                        .build = BuildSettings::Configured(),
                        .language = Device::SystemLanguage()};
    bool verbose = false;

    CLI::App commandLine("Kestrane, a turn-based sniper duel. The mouse is your finger, and Escape is the back key.", "kestrane");
    commandLine.set_version_flag("--version", "Kestrane " + options.build.version);
    commandLine.add_option("--data", options.dataFolder, "The folder for saves and the log")->type_name("DIR")->capture_default_str();
    commandLine.add_option("--remote-config", options.remoteConfigFolder, "Serve DIR/<feature>/<file> as downloaded tuning")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    commandLine.add_flag("--verbose", verbose, "Print the whole log, not only warnings and errors");
    // The macro returns from `main` itself after `--help`, `--version` or a bad argument, so no
    // window opens for those.
    CLI11_PARSE(commandLine, argc, argv);
    Log::SetConsoleLevel(verbose ? LogLevel::Info : LogLevel::Warning);

    try {
        // The game is a temporary, so its destructor has stopped the application and closed the
        // store before a handler below prints an error thrown by `Run`.
        Game(options).Run();
    } catch (const std::exception& error) {
        std::cerr << "kestrane: " << error.what() << '\n';
        return 1;
    }
}
