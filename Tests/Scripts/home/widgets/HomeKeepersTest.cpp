// The home screen's small keepers: a pair of looks that stand for on and off, and labels that stay upright while their parents turn.

#include "Scripts/foundation/triggers/InteractionTrigger.h"
#include "Scripts/home/widgets/HomeWidgets.h"
#include "Scripts/match/hud/Motions.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

struct HomeKeepersTest : GameTest {
    SceneObject& canvas = Spawn(R"({"Canvas": {}})");
};

TEST_F(HomeKeepersTest, AnImageToggleShowsExactlyOneOfItsLooks) {
    auto& toggle =
        Spawn<ImageToggle>(R"({"ImageToggle": {"_objects": ["On", "Off"]}, "children": [{"name": "On"}, {"name": "Off"}]})", &canvas);
    const SceneObject &on = *toggle.Object().Find("On"), &off = *toggle.Object().Find("Off");
    // The repeated true checks that setting the state it already has changes nothing; a toggle
    // that flipped instead of setting would fail on the second round.
    for (const bool wanted : {true, true, false}) {
        toggle.SetActive(wanted);
        EXPECT_EQ(on.IsActiveSelf(), wanted);
        EXPECT_EQ(off.IsActiveSelf(), !wanted);
    }
    // The loop ended on false, so one flip must show the first look again.
    toggle.Toggle();
    EXPECT_TRUE(on.IsActiveSelf());
    EXPECT_FALSE(off.IsActiveSelf());
}

// The settings panel sets its switches quietly when it is made, so the setting's picture must follow those changes too.
TEST_F(HomeKeepersTest, ASwitchsPictureFollowsItsValueHoweverItIsSet) {
    SceneObject& row = Spawn(R"({"RectTransform": {}, "children": [
        {"name": "Icon", "ImageToggle": {"_isActive": true, "_objects": ["Lit", "Unlit"]}, "children": [{"name": "Lit"}, {"name": "Unlit"}]},
        {"name": "Switch", "RectTransform": {}, "SmoothHapticToggle": {"isOn": true, "m_handle": "Handle", "m_icon": "Icon"},
         "children": [{"name": "Handle", "RectTransform": {}, "Image": {}}]}]})",
                             &canvas);
    auto& toggle = *row.Find("Switch")->GetComponent<SmoothHapticToggle>();
    const SceneObject& lit = *row.Find("Icon/Lit");
    toggle.SetValue(false);
    EXPECT_FALSE(lit.IsActiveSelf()) << "set without the change event";
    toggle.SetOn(true);
    EXPECT_TRUE(lit.IsActiveSelf()) << "changed by a tap";
    // The checks come after the row is active again, so the picture may be brought up to date
    // either at the change or on showing.
    row.SetActive(false);
    toggle.SetOnWithoutNotify(false);
    row.SetActive(true);
    EXPECT_FALSE(lit.IsActiveSelf()) << "set while hidden, and shown again";
    EXPECT_TRUE(row.Find("Icon/Unlit")->IsActiveSelf());
}

TEST_F(HomeKeepersTest, ARotationFixerKeepsItsTargetsAsTheyStartedWhileTheParentTurns) {
    SceneObject& wheel = Spawn(R"({"rotation": [0, 0, 20], "ConstantRotation": {"_speed": [0, 0, 90], "_randomOnStart": false},
        "UIRotationFixer": {"_targets": ["Label", "Icon"]}, "children": [{"name": "Label"}, {"name": "Icon", "rotation": [0, 0, 45]}]})",
                               &canvas);
    // Taken before any time passes: the label has no rotation of its own, so this is the wheel's
    // starting 20 degrees.
    const Quat upright = wheel.Find("Label")->Rotation();
    RunSeconds(1);
    // At 90 degrees a second the wheel is about 90 degrees away from its start by now. Without
    // this check, a wheel that stood still would pass the label's check below.
    EXPECT_GT(Angle(wheel.Rotation(), Euler(0, 0, 20)), 45) << "the wheel itself turns";
    EXPECT_NEAR(Angle(wheel.Find("Label")->Rotation(), upright), 0, 0.01f);
    // The icon began 45 degrees further round than the label, so keeping its own start would miss
    // by 45.
    EXPECT_NEAR(Angle(wheel.Find("Icon")->Rotation(), upright), 0, 0.01f) << "every target takes the first one's rotation";
}

// A scene may wire a trigger volume straight to a control, here the toggle, for visitors of one tag.
TEST_F(HomeKeepersTest, ATriggerRelayPassesOnlyVisitorsOfItsTag) {
    SceneObject& room = Spawn(R"({"children": [
        {"name": "Lamp", "ImageToggle": {"_objects": ["On", "Off"]}, "children": [{"name": "On"}, {"name": "Off"}]},
        {"name": "Door", "BoxCollider": {"isTrigger": true, "size": [2, 2, 2]}, "OnTriggerTrigger": {"_tag": "Hero", "_onTrigger": "Lamp.Toggle"}}
    ]})");
    // The door's box reaches 1 unit from the origin on each axis, so at height 9 both visitors
    // start outside it, and moving them to the origin counts as entering.
    SceneObject& stranger = Spawn(R"({"tag": "Crowd", "position": [0, 9, 0], "SphereCollider": {}, "Rigidbody": {"isKinematic": true}})");
    SceneObject& hero = Spawn(R"({"tag": "Hero", "position": [0, 9, 0], "SphereCollider": {}, "Rigidbody": {"isKinematic": true}})");
    const SceneObject& lit = *room.Find("Lamp/On");
    room.Find("Lamp")->GetComponent<ImageToggle>()->SetActive(false);
    RunFrames(2);
    // Read after the frames and not assumed, so that only what the visitors cause is compared.
    const bool before = lit.IsActiveSelf();
    stranger.SetPosition({0, 0, 0});
    RunFrames(3);
    EXPECT_EQ(lit.IsActiveSelf(), before) << "another tag passes unnoticed";
    hero.SetPosition({0, 0, 0});
    RunFrames(3);
    // The stranger is still inside. Comparing with the earlier state also fails if the toggle is
    // called twice, since two flips cancel out.
    EXPECT_NE(lit.IsActiveSelf(), before);
}

}  // namespace
}  // namespace Kestrane
