/*
 * Checks how the offer API starts: file by file over HTTP, at once from a plain folder, and how a
 * trigger's pop-ups rotate. For the web case the test is both server and game loop: Initialize
 * returns early, then Serve runs frames until the next request arrives and answers it, and
 * AwaitReady runs frames until the engine reports ready. The Serve calls must follow the order in
 * which the engine asks for its files.
 */
#include <sys/socket.h>

#include <array>
#include <thread>

#include "Engine/core/Format.h"
#include "Engine/platform/Files.h"
#include "Scripts/foundation/sdk/QVKAnalytics.h"
#include "Scripts/shop/offers/OfferAPI.h"
#include "Scripts/shop/offers/config/OfferFiles.h"
#include "Scripts/shop/offers/state/OfferDisplays.h"
#include "Tests/support/GameTest.h"
#include "Tests/support/LoopbackListener.h"

namespace Kestrane {
namespace {

/// The engine's start when its shipped files sit behind a web address, as inside a phone's package.
class OfferLifeCycleTest : public GameTest {
protected:
    // The folder is static state that outlives the fixture, so it is put back for the next test.
    ~OfferLifeCycleTest() override { OfferFiles::SetStreamingAssetsFolder({}); }

    /// Runs the game until the next file is asked for, checks which, and answers it; an empty body answers "not found".
    void Serve(std::string_view file, const std::string& body) {
        FileDescriptor client;
        std::array<char, 4096> request{};
        // Game and server share this thread, so frames must run while it waits or the request
        // would never be sent. Until a connection is accepted there is nothing to read, and the
        // loop goes on. It gives up after 3000 rounds of at least a millisecond each; the request
        // is then empty and the check below fails. Reading one byte less than the buffer holds
        // keeps a closing zero, so the data can be used as a string.
        for (int frame = 0; frame < MaxFrames && read(client.Get(), request.data(), request.size() - 1) <= 0; ++frame) {
            if (!client.IsOpen()) client = _listener.Accept();
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A fatal failure leaves only this helper; the calling test runs on.
        ASSERT_TRUE(std::string_view(request.data()).starts_with(Format("GET /package/qvk/offers/{0}.json", file))) << request.data();
        const std::string reply =
            body.empty() ? "HTTP/1.1 404 Not Found\r\nConnection: close\r\nContent-Length: 0\r\n\r\n"
                         : Format("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: {0}\r\n\r\n{1}", int(body.size()), body);
        // MSG_NOSIGNAL turns a connection closed by the other side into an error instead of a
        // SIGPIPE that ends the process. `client` closes on return, as the reply announces, so the
        // next file comes over a new connection.
        send(client.Get(), reply.data(), reply.size(), MSG_NOSIGNAL);
    }
    void AwaitReady() {
        for (int frame = 0; frame < MaxFrames && !OfferAPI::IsReady(); ++frame) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    static std::vector<std::string> OfferIds() {
        std::vector<std::string> ids;
        for (const Offer& offer : OfferAPI::GetAllOffers()) ids.push_back(offer.offerID);
        return ids;
    }

    LoopbackListener _listener;

private:
    static constexpr int MaxFrames = 3000;
};

// The download arrives before the first shipped file is answered. It has to wait, or the shipped
// offers would overwrite it later, and it is applied before the ready handlers run, which
// therefore see "downloaded" alone. A file that is not found is logged and does not stop the
// start.
TEST_F(OfferLifeCycleTest, FilesBehindAWebAddressAreReadInTurnAndADownloadWaitsForThem) {
    OfferFiles::SetStreamingAssetsFolder(_listener.Url("/package"));
    std::vector<std::string> seenWhenReady;
    OfferAPI::OnReady(Owner::App(), [&] { seenWhenReady = OfferIds(); });
    OfferAPI::Initialize();
    EXPECT_FALSE(OfferAPI::IsReady());

    const auto downloaded = Files::DataFolder() / "offers.json";
    Files::Write(downloaded, R"([{"offerID": "downloaded"}])");
    QVKAnalytics::OnRemoteConfigReadyEvent()(
        Json().Set("fileConfig_offers", Json().Set("fileConfig_offerSystem_offers.json", downloaded.string())).Dump());
    EXPECT_TRUE(Logged("local config not yet loaded, deferring remote config application."));

    Serve("offerSystem_offers", R"({"offer_items": [{"offerID": "shipped"}]})");
    Serve("offerSystem_popupsAndTriggers", "");
    // The lower-case s matters: Serve compares the requested path with case.
    Serve("offersystem_shop", R"([{"offer_id": "shipped"}])");
    Serve("offerSystem_homeButton", "");
    Serve("offerSystem_uiExtension", "[]");
    AwaitReady();
    ASSERT_TRUE(OfferAPI::IsReady());
    EXPECT_EQ(seenWhenReady, std::vector<std::string>{"downloaded"}) << "The early download is laid over the shipped files.";
    EXPECT_TRUE(Logged("OfferManager.OnLocalConfigurationLoaded: applying deferred remote config."));
    EXPECT_TRUE(Logged("OfferConfiguration.ReadConfigurationFileAsync: missing file: " + _listener.Url("/package") +
                       "/qvk/offers/offerSystem_popupsAndTriggers.json"));
    EXPECT_EQ(OfferAPI::GetShopOffers().size(), 0u) << "The shipped shop entry names an offer that the download dropped.";

    OfferAPI::Initialize();
    EXPECT_TRUE(Logged("OfferAPI.Initialize called, already initialized."));
    int lateCalls = 0;
    OfferAPI::OnReady(Owner::App(), [&] { ++lateCalls; });
    EXPECT_EQ(lateCalls, 1) << "A handler added once ready runs during the add.";
}

// No web address is set here, so no frames are run and readiness must come within the Initialize
// call.
TEST_F(OfferLifeCycleTest, ShippedFilesInAPlainFolderAreReadyBeforeInitializeReturns) {
    OfferAPI::Initialize();
    EXPECT_TRUE(OfferAPI::IsReady());
    EXPECT_FALSE(Logged("asynchronous StreamingAssets loading"));
    EXPECT_FALSE(OfferIds().empty());
}

TEST_F(OfferLifeCycleTest, ARotationTakesThePopUpAfterTheOneShownLast) {
    OfferTriggerRotationManager rotation;
    const std::vector<std::string> popups{"P", "Q", "R"};
    EXPECT_EQ(rotation.GetNextPopupId("t", popups), "P");
    EXPECT_EQ(rotation.GetNextPopupId("", popups), std::nullopt);
    EXPECT_EQ(rotation.GetNextPopupId("t", {}), std::nullopt);
    // After P comes Q, and after R, the last, it wraps round to P. An id that is no longer in the
    // list starts again at index 0.
    for (const auto& [shown, next] : {std::pair{"P", "Q"}, {"R", "P"}, {"gone", "P"}}) {
        rotation.RecordPopupShown("t", shown);
        EXPECT_EQ(rotation.GetNextPopupId("t", popups), next) << shown;
    }
    EXPECT_TRUE(Logged("OfferTriggerRotationManager.GetNextPopupId: triggerId=t lastShown=gone selectedIndex=0 selectedId=P."));
}

}  // namespace
}  // namespace Kestrane
