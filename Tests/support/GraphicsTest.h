#pragma once

#include "Engine/platform/Window.h"
#include "Tests/support/EngineTest.h"

namespace Kestrane {

/// An engine test that can draw, with no display.
class GraphicsTest : public EngineTest {
private:
    Window _window{{.offscreen = true}};
};

}  // namespace Kestrane
