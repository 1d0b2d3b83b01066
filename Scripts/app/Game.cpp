#include "Scripts/app/Game.h"

#include "Engine/Modules.h"
#include "Engine/audio/AudioDevice.h"
#include "Engine/core/Memory.h"
#include "Engine/core/Random.h"
#include "Engine/platform/Device.h"
#include "Engine/platform/Files.h"
#include "Engine/platform/FrameLimiter.h"
#include "Engine/platform/Input.h"
#include "Scripts/app/Features.h"
#include "generated/BuildConfig.h"

namespace Kestrane {
namespace fs = std::filesystem;
namespace {

constexpr const char* LogFileName = "kestrane.log";

/// An installed game has its assets beside it; one run from the build tree reads the sources, so that an edit needs no build.
void FindAssets() {
    std::error_code error;
    const fs::path installed = fs::read_symlink("/proc/self/exe", error).parent_path() / KESTRANE_ASSETS_FROM_PROGRAM;
    if (fs::is_directory(installed, error)) {
        Assets::AddFolder(installed.lexically_normal());
        Log::Info(fmt::format("[Assets] Installed, in {}", installed.lexically_normal().string()));
    } else {
        Assets::AddFolder(KESTRANE_BUILT_ASSETS);
        Assets::AddFolder(KESTRANE_SOURCE_ASSETS);
        Log::Info("[Assets] The build tree's, in " KESTRANE_SOURCE_ASSETS);
    }
}

void OpenAudio() {
    AudioDevice::Get().Open();
    Device::OnPauseChanged().Subscribe(Owner::App(), [](bool paused) { AudioDevice::Get().SetPaused(paused); });
}

}  // namespace

Game::Game(const GameOptions& options) : _stepsWallClock(options.now.has_value()) {
    Memory::KeepLargeBlocksApart();
    BuildSettings::Current() = options.build;
    if (options.seed) Random::Seed(*options.seed);
    if (options.now) WallClock::Set(*options.now);
    Device::SetLanguage(options.language);
    FindAssets();
    OpenWindow(options.window);
    OpenDataFolder(options);
    if (Window::IsOnDesktop()) OpenAudio();

    // The launch and its first frame are one commit. The launch is counted here, but the publisher's session starts only at the end
    // of that frame: a kill in between must lose both, or the next launch would find a launch without its session.
    Preferences::BeginFrame();
    Registry& registry = _application.GetRegistry();
    RegisterEngine(registry);
    RegisterFeatures(registry, options);
    registry.On(Phase::Commit, Preferences::EndFrame).On(Phase::Present, [this] { _window->Present(); });
    _application.Start(options.firstScene);
}

Game::~Game() {
    Preferences::BeginFrame();
    _application.Stop();
    Preferences::Close();
    Log::SetFile({});
}

void Game::OpenWindow(WindowOptions options) {
    options.title = "Kestrane";
    options.icon = Assets::DiskPath("Icons/app_icon.svg");
    _window = std::make_unique<Window>(options);
}

void Game::OpenDataFolder(const GameOptions& options) {
    if (!options.dataFolder.empty()) {
        Files::SetDataFolder(options.dataFolder);
        Log::SetFile(Files::DataFolder() / LogFileName);
        Preferences::Open(Files::DataFolder());
    }
    for (const auto& [key, value] : options.stored) Preferences::Set(key, value);
    Preferences::Save();
}

void Game::Run() {
    FrameLimiter limiter;
    auto previous = FrameLimiter::Clock::now();
    while (!Device::IsQuitting()) {
        _window->PumpEvents();
        if (Device::IsPaused()) continue;
        const auto now = FrameLimiter::Clock::now();
        RunFrame(std::chrono::duration<double>(now - std::exchange(previous, now)).count());
        limiter.Wait(Screen::TargetFrameRate());
    }
}

void Game::RunFrame(double realSeconds) {
    if (_stepsWallClock) WallClock::Advance(TimeSpan::FromSeconds(realSeconds));
    InputFeed::BeginFrame();
    Preferences::BeginFrame();
    _application.RunFrame(realSeconds);
}

}  // namespace Kestrane
