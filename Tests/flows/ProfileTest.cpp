/*
 * Edits the name and picture through the profile window and checks what is submitted and what is
 * still there after another Launch. The tests act through Do commands, then read
 * PlayerProfileManager, the event list or the text on screen.
 */
#include "Engine/scene/Scenes.h"
#include "Scripts/progression/profile/PlayerProfileManager.h"
#include "Scripts/progression/profile/ProfileUI.h"
#include "Tests/flows/FlowTest.h"

namespace Kestrane {
namespace {

class ProfileTest : public FlowTest {
protected:
    static PlayerProfileManager& Profile() { return *FindInScenes<PlayerProfileManager>(); }

    void LaunchAndOpen() {
        Launch();
        Do("wait 1");
        Do("tap ProfileCorner");
        Do("wait 0.5");
    }

    void Pick(const std::filesystem::path& file) {
        Do("pick " + file.string());
        Do("tap ChangePicture");
        Do("wait 0.5");
    }

    int Submissions() {
        const Json answer = Do("events");
        return int(std::ranges::count_if(answer["events"].Items(), [](const Json& event) {
            return event["params"].Find("nameSelected") || event["params"].Find("avatarSelected");
        }));
    }
};

TEST_F(ProfileTest, TheNameIsMadeUpOnceAndCanBeEdited) {
    LaunchAndOpen();
    const std::string given = Profile().Nickname();
    // "Player_" has 7 characters, so a length of 11 leaves 4 for the part made up.
    EXPECT_TRUE(given.starts_with("Player_") && given.size() == 11) << given;

    Do("tap NameField");
    Do("key Return");
    // Return on an unchanged name must submit nothing.
    EXPECT_EQ(Submissions(), 0);

    // The name that the field shows is selected, so what is typed replaces it.
    Do("tap NameField");
    Do("type <b>x");
    Do("key Return");
    EXPECT_EQ(Submissions(), 1);

    LaunchAndOpen();
    // The name must come back exactly as typed, and the screen must show its tag as plain text.
    EXPECT_EQ(Profile().Nickname(), "<b>x");
    Do("until text <b>x 1");
}

TEST_F(ProfileTest, OnlyAConfirmedCropBecomesTheAvatar) {
    const TemporaryFolder gallery;
    Bitmap(1024, 600).SavePng(gallery.Path() / "wide.png");
    LaunchAndOpen();

    Pick(gallery.Path() / "wide.png");
    Do("tap Cancel");
    Do("wait 0.1");
    EXPECT_FALSE(Profile().Avatar());

    Pick(gallery.Path() / "wide.png");
    Do("tap 'Use it'");
    EXPECT_EQ(Submissions(), 1);

    LaunchAndOpen();
    ASSERT_TRUE(Profile().Avatar());
    // The 1024 by 600 picture comes out of the crop as a 300 by 300 square.
    EXPECT_EQ(Profile().Avatar()->Size(), Vec2(300));
}

TEST_F(ProfileTest, ABadAvatarFileDoesNotCostTheFlag) {
    options.stored["country_code"] = std::string("DE");
    Launch();
    // Written between two launches, so that the second one has to load it.
    Files::Write(Files::DataFolder() / "playerAvatarKey", "rubbish");

    LaunchAndOpen();
    EXPECT_FALSE(Profile().Avatar());
    Do("until text Germany 1");
}

}  // namespace
}  // namespace Kestrane
