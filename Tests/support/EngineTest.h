#pragma once

#include <gtest/gtest.h>

#include "Engine/scene/Application.h"
#include "Engine/scene/Scenes.h"
#include "Engine/scene/Template.h"

namespace Kestrane {

/// A running application with the engine's modules and the shipped assets, but no scene. A test fails when it leaves a logged error
/// untaken.
class EngineTest : public ::testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    /// Instantiates a template written in the test.
    SceneObject& Spawn(std::string_view json, SceneObject* parent = nullptr);
    template <class T>
    T& Spawn(std::string_view json, SceneObject* parent = nullptr) {
        return *Ref<T>(Spawn(json, parent).GetComponentInChildren<T>(Inactive::Include));
    }

    void RunFrames(int count = 1);
    void RunSeconds(double seconds) { RunFrames(RoundToInt(seconds / FrameSeconds)); }

    /// The errors logged since the last call, one a line.
    std::string TakeErrors() { return std::exchange(_errors, {}); }

private:
    std::string _errors;
    Log::Listener _listener;

protected:
    Application app;
};

}  // namespace Kestrane
