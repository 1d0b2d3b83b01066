/*
 * Checks how ProfileFlagController finds the player's country code by asking a text service first
 * and a JSON service if that answer is of no use. The fixture serves both from one local listener
 * and tells them apart by request path. Game frames run between socket polls, because the
 * controller makes its requests while the game runs. A good answer is stored and announced, and a
 * bad pair of answers leads to a later retry.
 */
#include "Scripts/progression/profile/ProfileFlagController.h"

#include <sys/socket.h>

#include <array>
#include <thread>

#include "Engine/core/Format.h"
#include "Scripts/foundation/settings/BuildSettings.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Tests/support/GameTest.h"
#include "Tests/support/LoopbackListener.h"

namespace Kestrane {
namespace {

/// Plays both geo-IP services on the loopback interface.
class ProfileFlagControllerTest : public GameTest {
protected:
    // Both addresses must point at the listener before Init starts the controller.
    ProfileFlagControllerTest() {
        BuildSettings::Current().geoIpTextUrl = _listener.Url("/text");
        BuildSettings::Current().geoIpJsonUrl = _listener.Url("/json");
        flag.Init();
    }

    /// Runs the game until a request comes, which must be for that path, and answers it.
    void Answer(const std::string& path, const std::string& body) {
        FileDescriptor client;
        std::array<char, 4096> request{};
        // The first read fails because no client is open yet, and each frame then tries to accept
        // one. The last byte of the zeroed buffer is never written, so the request always ends in
        // a null.
        for (int frame = 0; frame < MaxFrames && read(client.Get(), request.data(), request.size() - 1) <= 0; ++frame) {
            if (!client.IsOpen()) client = _listener.Accept();
            Step();
        }
        ASSERT_TRUE(std::string_view(request.data()).starts_with("GET " + path)) << request.data();
        const std::string reply = Format("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: {0}\r\n\r\n{1}", int(body.size()), body);
        // MSG_NOSIGNAL turns a connection closed by the other side into an error return, where a
        // signal would end the test process.
        send(client.Get(), reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    void AwaitCode() {
        for (int frame = 0; frame < MaxFrames && flag.PlayerCountryCode().empty(); ++frame) Step();
    }

    bool AsksWithin(double seconds) {
        RunSeconds(seconds);
        // A connection found here is accepted and dropped, so Answer cannot serve it afterwards.
        return _listener.Accept().IsOpen();
    }

    ProfileFlagController& flag = Spawn<ProfileFlagController>(R"({ "ProfileFlagController": {} })");

private:
    static constexpr int MaxFrames = 2000;

    void Step() {
        RunFrames();
        // Frames alone can pass faster than the sockets deliver, so each step also gives them a
        // millisecond of real time.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    LoopbackListener _listener;
};

TEST_F(ProfileFlagControllerTest, TidiesTheFirstAnswerAndNeverAsksAgain) {
    Asset<Sprite> announced;
    flag.OnFlagChanged.Subscribe(&flag, [&](const Asset<Sprite>& sprite) { announced = sprite; });
    // The first request must not come within 4.9 seconds of the start.
    EXPECT_FALSE(AsksWithin(4.9));
    // The space, the newline and the small letters must all be tidied away before the code is
    // stored as NO.
    Answer("/text", " no\n");
    AwaitCode();
    EXPECT_EQ(LocalStorage::GetString("country_code"), "NO");
    ASSERT_TRUE(announced);
    EXPECT_EQ(announced->Name(), "no");

    // A second controller has the code straight after Init, from storage and without a request.
    auto& relaunched = Spawn<ProfileFlagController>(R"({ "ProfileFlagController": {} })");
    relaunched.Init();
    EXPECT_EQ(relaunched.PlayerCountryCode(), "NO");
    // 130 seconds would cover two of the retry waits of about a minute.
    EXPECT_FALSE(AsksWithin(130));
}

TEST_F(ProfileFlagControllerTest, RubbishFallsBackAndIsRetriedAMinuteLater) {
    // D3 has the right length but holds a digit, so length alone does not make a code.
    for (const char* useless : {R"({"success":false})", "<html>", R"({"country_code":"D3"})"}) {
        Answer("/text", "Too many requests");
        Answer("/json", useless);
        // The retry is due after about a minute, so 59 seconds must stay quiet. The next round
        // then waits for it in Answer.
        EXPECT_FALSE(AsksWithin(59));
        EXPECT_FALSE(LocalStorage::HasKey("country_code")) << useless;
    }
    Answer("/text", "");
    Answer("/json", R"({"ip":"192.0.2.1","country_code":"DE"})");
    AwaitCode();
    EXPECT_EQ(LocalStorage::GetString("country_code"), "DE");
}

}  // namespace
}  // namespace Kestrane
