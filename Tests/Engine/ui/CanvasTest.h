#pragma once

#include "Engine/platform/Input.h"
#include "Engine/platform/Screen.h"
#include "Engine/ui/Canvas.h"
#include "Tests/support/EngineTest.h"

namespace Kestrane {

/// An overlay canvas on the default screen, where a pixel is two canvas units, and fingers that work in canvas units from its centre.
template <class Base = EngineTest>
class CanvasTest : public Base {
protected:
    /// Makes a canvas with these children, written as the items of a JSON list, and runs a frame.
    void Show(std::string_view children) {
        root = &this->Spawn(fmt::format(R"({{"name": "Root", "Canvas": {{}}, "children": [{}]}})", children));
        Step();
    }

    template <class T = RectTransform>
    T& Named(std::string_view name) {
        return *Ref<T>(Ref<SceneObject>(root->Find(name))->GetComponent<T>());
    }
    Rect BoxOf(std::string_view name) { return Named(name).RectIn(RectTransform::Of(*root)); }
    Vec2 ToScreen(Vec2 canvas) { return RectTransform::Of(*root).LocalToScreen(canvas); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            InputFeed::BeginFrame();
            this->RunFrames();
        }
    }
    void Down(Vec2 at, int finger = 0) { InputFeed::FingerDown(finger, ToScreen(at)), Step(); }
    void Move(Vec2 to, int finger = 0) { InputFeed::FingerMove(finger, ToScreen(to)), Step(); }
    void Up(int finger = 0) { InputFeed::FingerUp(finger), Step(); }
    void Tap(Vec2 at) { Down(at), Up(); }
    void Press(Key key) { InputFeed::KeyDown(key), InputFeed::KeyUp(key), Step(); }
    /// In even steps, a frame each; the finger stays down.
    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        Down(from);
        for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, float(i) / float(frames)));
    }

    Ref<SceneObject> root;
};

inline ::testing::AssertionResult IsNear(const Rect& actual, const Rect& expected) {
    const Vec4 a(actual.Min(), actual.Size()), e(expected.Min(), expected.Size());
    if (glm::distance(a, e) < 0.05f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << fmt::format("the rectangle is [{}, {}, {}, {}]", a.x, a.y, a.z, a.w);
}

}  // namespace Kestrane
