/*
 * Runs an application around each test and gathers error-level log text as it arrives, failing the
 * test at teardown if any of it was not taken.
 */
#include "Tests/support/EngineTest.h"

#include "Engine/Modules.h"
#include "TestPaths.h"

namespace Kestrane {

EngineTest::EngineTest()
    : _listener([this](LogLevel level, std::string_view text) {
          if (level == LogLevel::Error) _errors.append(text).append("\n");
      }) {
    Log::SetConsoleLevel(LogLevel::Error);
    Assets::AddFolder(KESTRANE_BUILD_DIR "/Assets");
    Assets::AddFolder(KESTRANE_SOURCE_DIR "/Assets");
    RegisterEngine(app.GetRegistry());
}

EngineTest::~EngineTest() {
    // Stopping comes before the check so that errors logged during shutdown count too.
    app.Stop();
    EXPECT_EQ(_errors, "") << "errors were logged";
}

SceneObject& EngineTest::Spawn(std::string_view json, SceneObject* parent) {
    return Template::FromJson(Json::Parse(json))->Instantiate(parent);
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) app.RunFrame(FrameSeconds);
}

}  // namespace Kestrane
