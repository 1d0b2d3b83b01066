// Draws one template, which brings its own camera, to a PNG: the quick way to judge a model, a light or an effect.
#include <CLI/CLI.hpp>
#include <iostream>

#include "Engine/Modules.h"
#include "Engine/platform/Window.h"
#include "Engine/render/FrameRenderer.h"
#include "Engine/scene/Application.h"
#include "Engine/scene/Template.h"

int main(int argc, char** argv) try {
    using namespace Kestrane;
    // Both the length of a simulated frame and the default running time, so by default one frame
    // runs.
    constexpr double FrameSeconds = 1.0 / 60;

    std::filesystem::path source, picture;
    double seconds = FrameSeconds;
    CLI::App options("Draws a template to a PNG");
    options.add_option("template", source, "A JSON file, anywhere on disk")->required();
    options.add_option("picture", picture, "The PNG to write")->required();
    options.add_option("seconds", seconds, "How long the template runs first");
    CLI11_PARSE(options, argc, argv);

    // Declared before the app, so it is destroyed after it.
    const Window window({.offscreen = true});
    Application app;
    Assets::AddFolder(KESTRANE_BUILD_DIR "/Assets");
    Assets::AddFolder(KESTRANE_SOURCE_DIR "/Assets");
    std::ostringstream text;
    text << std::ifstream(source).rdbuf();
    // Must come before the template is read, so that the engine's types are known by then.
    RegisterEngine(app.GetRegistry());
    Template::FromJson(Json::Parse(text.view()), source.filename())->Instantiate();
    // Rounding absorbs the error of the division: 0.5 seconds give 30 frames. Anything under half
    // a frame, such as 0.005, gives none, and the capture follows without a frame having run.
    for (int frame = 0; frame < RoundToInt(seconds / FrameSeconds); ++frame) app.RunFrame(FrameSeconds);
    FrameRenderer::Capture().SavePng(picture);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
