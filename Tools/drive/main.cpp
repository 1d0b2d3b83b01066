/*
 * Runs the game as a command-line service that reads commands from standard input and writes JSON
 * answers to standard output. The options are parsed into one GameOptions, from which Serve builds
 * the Driver; the driver then answers line by line until the input ends or the game quits. The
 * Read functions each check one option's text and throw on bad input, which DeclareOptions turns
 * into a command-line error that names the option.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>

#include "Engine/core/Strings.h"
#include "Engine/platform/Device.h"
#include "Tools/drive/Driver.h"

namespace Kestrane {
namespace {

constexpr int MaxScreenSide = 8192;  ///< Pixels.

// A side that is no number becomes 0 and fails the range check below. Text without an x gives a
// single part, which is both front and back, so the count of parts is checked too.
void ReadSize(GameOptions& options, const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    options.window.width = ParseInt(sides.front()).value_or(0);
    options.window.height = ParseInt(sides.back()).value_or(0);
    const auto [shorter, longer] = std::minmax(options.window.width, options.window.height);
    if (sides.size() != 2 || shorter < 1 || longer > MaxScreenSide) throw std::invalid_argument("expected a size like 540x1170");
}

void ReadInsets(GameOptions& options, const std::string& text) {
    const std::vector<std::string> sides = Split(text, ',');
    std::vector<int> pixels;
    // Text that is no number becomes -1, which the check below refuses along with real negatives.
    for (const std::string& side : sides) pixels.push_back(ParseInt(side).value_or(-1));
    if (pixels.size() != 4 || std::ranges::any_of(pixels, [](int side) { return side < 0 || side > MaxScreenSide; })) {
        throw std::invalid_argument("expected four sides in pixels, like 0,48,0,34 (left, top, right, bottom)");
    }
    // The option's order is left, top, right, bottom, but designated initializers must follow the
    // order of the struct's fields, hence the indexes 0, 3, 2, 1. For 0,48,0,34 the top gets 48
    // and the bottom 34.
    options.window.insets = {.left = pixels[0], .bottom = pixels[3], .right = pixels[2], .top = pixels[1]};
}

void ReadNow(GameOptions& options, const std::string& text) {
    options.now = DateTime::ParseIso8601(text);
    if (!options.now) throw std::invalid_argument("expected a time like 2027-01-04T12:00:00Z");
}

void ReadStored(GameOptions& options, const std::string& text) {
    // Splits at the first equals sign, so a value may contain more of them but a key may not.
    const size_t equals = text.find('=');
    if (equals == text.npos) throw std::invalid_argument("expected KEY=VALUE");
    const Json value = Json::Parse(text.substr(equals + 1));
    // A key given twice keeps its last value.
    PreferenceValue& stored = options.stored[text.substr(0, equals)];
    // The JSON type picks the stored type: 5 is kept as an int, 5.5 as a float and "5", with its
    // quotes, as text. An integer such as 3000000000 is refused, as it would not fit.
    if (value.IsInteger()) {
        if (!std::in_range<int>(value.AsInteger())) throw std::invalid_argument("the store's integers have 32 bits");
        stored = int(value.AsInteger());
    } else if (value.IsNumber()) {
        stored = value.AsFloat();
    } else {
        stored = value.AsString();
    }
}

void ReadAds(GameOptions& options, const std::string& text) {
    const auto ads = ParseEnum<AdPlayback>(text);
    if (!ads || !IsDefined(*ads)) throw std::invalid_argument("expected watch, decline or none");
    options.ads = *ads;
}

void ReadGeoIp(GameOptions& options, const std::string& text) {
    const std::vector<std::string> urls = Split(text, ',');
    if (urls.size() != 2) throw std::invalid_argument("expected two addresses and a comma between them");
    options.build.geoIpTextUrl = urls[0];
    options.build.geoIpJsonUrl = urls[1];
}

void DeclareOptions(CLI::App& commandLine, GameOptions& options) {
    const auto add = [&](const char* name, const char* form, const char* help, void (*read)(GameOptions&, const std::string&)) {
        // The parser keeps this function and calls it only during parsing, after add has returned.
        // So name and read are captured by value, and options must outlive the parse.
        const auto readEach = [&options, name, read](const std::vector<std::string>& texts) {
            try {
                for (const std::string& text : texts) read(options, text);
            } catch (const std::exception& error) {
                throw CLI::ValidationError(name, error.what());
            }
        };
        // Each use of an option takes exactly one value, and the values of repeated uses arrive
        // together in order: --set a=1 --set b=2 calls the reader twice.
        commandLine.add_option_function<std::vector<std::string>>(name, readEach, help)->option_text(form)->allow_extra_args(false);
    };
    // Defaults in the help texts are plain words; the real ones are set in GameOptions, so change
    // both together.
    commandLine.add_option("--data", options.dataFolder, "The save folder; without one nothing is kept")->option_text("DIR");
    commandLine.add_option("--seed", options.seed, "Seeds the game's random source (1)")->option_text("N");
    add("--size", "WxH", "The screen, in pixels (540x1170)", ReadSize);
    add("--insets", "L,T,R,B", "Pixels that a notch and a gesture bar take from each edge (0,0,0,0)", ReadInsets);
    add("--now", "TIME", "Starts the wall clock, which then runs with the frames", ReadNow);
    add("--set", "KEY=JSON", "Writes to the store before launch; may be repeated", ReadStored);
    commandLine.add_option("--remote-config", options.remoteConfigFolder, "Serves DIR/<feature>/<file> as downloads")->option_text("DIR");
    add("--ads", "watch|decline|none", "How simulated ads end without a tap (watch)", ReadAds);
    commandLine.add_option("--language", options.language, "The device's language, which sets how numbers are written (en-US)")
        ->option_text("TAG");
    add("--geo-ip", "URL,URL", "The two country services; without them no request is made", ReadGeoIp);
    commandLine.add_option("--scene", options.firstScene, "Starts with this scene; Empty suits the show command")->option_text("NAME");
}

/// Keeps standard output for the answers alone: whatever a library prints there goes to standard error from now on.
FILE* ClaimStandardOutput() {
    // The copy must be made first: after dup2 the original output can no longer be reached through
    // its descriptor.
    FILE* answers = fdopen(dup(STDOUT_FILENO), "w");
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return answers;
}

void Serve(const GameOptions& options) {
    // Claimed before the driver exists, so that nothing printed while it starts can mix with the
    // answers.
    FILE* answers = ClaimStandardOutput();
    Driver driver(options);
    // Quitting is tested before reading, or the loop would wait for one more line after the quit
    // command.
    for (std::string line; !Device::IsQuitting() && std::getline(std::cin, line);) {
        if (IsBlank(line) || Trim(line).starts_with('#')) continue;
        std::fputs((driver.Answer(line).Dump() + '\n').c_str(), answers);
        // A pipe is buffered in blocks, so without the flush a script waiting for its answer would
        // hang.
        std::fflush(answers);
    }
}

}  // namespace
}  // namespace Kestrane

int main(int argc, char** argv) {
    using namespace Kestrane;

    GameOptions options{.ads = AdPlayback::Watch};
    CLI::App commandLine("Plays Kestrane with no display: a command a line in, a line of JSON out. Try the command help.",
                         "kestrane-drive");
    DeclareOptions(commandLine, options);
    // Returns from main here after a bad option or a request for help.
    CLI11_PARSE(commandLine, argc, argv);
    Log::SetConsoleLevel(LogLevel::Warning);

    try {
        Serve(options);
    } catch (const std::exception& error) {
        std::cerr << "kestrane-drive: " << error.what() << '\n';
        return 1;
    }
}
