/*
 * Checks text formatting, flag lookup, random draws, box geometry, transform snapshots and
 * singleton hand-over. The text cases are tables of input and expected output passed straight to
 * static helpers. The later tests spawn objects through the fixture, change them and read
 * positions or instances back.
 */
#include "Scripts/foundation/helpers/Extensions.h"

#include "Scripts/foundation/helpers/CountdownTextFormat.h"
#include "Scripts/foundation/helpers/FlagsDataBase.h"
#include "Scripts/foundation/helpers/MonoSingleton.h"
#include "Scripts/foundation/helpers/Range.h"
#include "Scripts/foundation/helpers/TransformData.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

using HelpersTest = GameTest;

TEST_F(HelpersTest, Texts) {
    // A time already past shows as zero, and a fraction is cut, not rounded, so 59.9 stays at 59
    // seconds. One second short of a day, 86399, still counts in hours.
    for (const auto& [seconds, text] :
         {std::pair(-5.0, "0m 00s"), {59.9, "0m 59s"}, {3725, "1h 02m"}, {86399, "23h 59m"}, {90060, "1d 1h"}}) {
        EXPECT_EQ(CountdownTextFormat::FromRemainingSeconds(seconds), text);
    }
    // Four digits stay whole; from 10000 on the number is divided and keeps at most one decimal,
    // so 12350 is 12.35 thousand and reads 12.4K.
    for (const auto& [number, text] :
         {std::pair(9999, "9999"), {10000, "10K"}, {12350, "12.4K"}, {1'000'000, "1M"}, {2147483647, "2.1B"}}) {
        EXPECT_EQ(Extensions::FormatIdleNumber(number), text);
    }
    EXPECT_EQ(Extensions::ToSnakeCase("PlayBattles25"), "play_battles_25");
}

TEST_F(HelpersTest, FlagsAreFoundByTheirCapitalCode) {
    EXPECT_TRUE(FlagsDataBase::TryGetByCountry("FR"));
    for (const char* code : {"fr", "", "FRA", "../Icons/gem"}) EXPECT_FALSE(FlagsDataBase::TryGetByCountry(code)) << code;
}

TEST_F(HelpersTest, RandomIntegersReachTheTopOfARangeButNoFurther) {
    // At this size a float holds only whole numbers, so a draw often lands exactly on max + 1.
    const Range range{8388608, 8388610};
    int highest = 0;
    for (int i = 0; i < 100; ++i) highest = std::max(highest, range.GetRandomInt());
    EXPECT_EQ(highest, 8388610);
}

TEST_F(HelpersTest, TheClosestPointLiesOnTheTurnedBox) {
    // The quarter turn lays the width of 4 along world z, so the box spans x 9 to 11 and z -2 to
    // 2. The point's height of 0.5 is already inside and stays.
    const SceneObject& box = Spawn(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": [4, 2, 2]})");
    EXPECT_LT(glm::distance(Extensions::ClosestPoint(box, {20, 0.5f, 20}), Vec3(11, 0.5f, 2)), 1e-4f);
}

TEST_F(HelpersTest, ALocalSnapshotPutsABoneBackUnderItsParent) {
    SceneObject& body = Spawn(R"({"children": [{"name": "Bone", "position": [0, 1, 0]}]})");
    SceneObject& bone = body.Child(0);
    const TransformData snapshot(bone, true);
    bone.SetParent(nullptr);
    body.SetPosition({5, 0, 0});
    // The stored offset (0, 1, 0) is applied under the moved body, which gives (5, 1, 0).
    snapshot.Revert();
    EXPECT_EQ(bone.Position(), Vec3(5, 1, 0));
}

TEST_F(HelpersTest, TheFirstSingletonStaysUntilItIsDestroyed) {
    struct Only : MonoSingleton<Only> {};
    EXPECT_FALSE(Only::Instance());
    EXPECT_TRUE(TakeErrors().ends_with("Only MonoSingleton is null\n"));
    Only &first = Spawn("{}").AddComponent<Only>(), &second = Spawn("{}").AddComponent<Only>();
    EXPECT_EQ(Only::Instance(), &first);
    first.Object().Destroy();
    RunFrames();
    EXPECT_EQ(Only::Instance(), &second);
}

}  // namespace
}  // namespace Kestrane
