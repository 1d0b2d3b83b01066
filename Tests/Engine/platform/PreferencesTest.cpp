/*
 * Checks what the preferences hold after a normal relaunch, a crash, a full disk or a damaged
 * file. Crashes are real: a forked process plays on the test's folder and is killed, after which
 * the test opens the same folder and looks at what was kept. Writes made between the beginning and
 * end of a frame must reach the disk together or not at all.
 */
#include "Engine/platform/Preferences.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <functional>
#include <thread>
#include <vector>

#include "Engine/core/AppOwned.h"
#include "Engine/core/Log.h"
#include "Engine/platform/Device.h"
#include "Engine/platform/Files.h"
#include "Engine/platform/PreferenceFile.h"

namespace Kestrane {
namespace {

class PreferencesTest : public testing::Test {
protected:
    void Open() { Preferences::Open(_folder.Path()); }

    /// Runs a game in another process, which dies without a chance to tidy up.
    pid_t StartDoomedGame(const std::function<void()>& play) {
        // Closed before the fork, so that the child does not inherit an open file and can open the
        // folder itself.
        Preferences::Close();
        const pid_t child = fork();
        if (child != 0) return child;
        Open();
        play();
        // The signal cannot be caught, so no destructor or exit handler gets to save anything.
        raise(SIGKILL);
        _exit(1);
    }

    void PlayAndCrash(const std::function<void()>& play) {
        // The child must be gone before the folder is opened again, as two games cannot hold it at
        // once.
        waitpid(StartDoomedGame(play), nullptr, 0);
        Open();
    }

    // Saves between the two steps on purpose: outside a frame, a crash there could leave a payment
    // without its goods. Both counts are read first, so repeated purchases add up.
    static void Buy() {
        Preferences::SetInt("paid", Preferences::GetInt("paid") + 1);
        Preferences::Save();
        Preferences::SetInt("goods", Preferences::GetInt("goods") + 1);
        Preferences::Save();
    }

    static void Frame(const std::function<void()>& work = [] {}) {
        Preferences::BeginFrame();
        work();
        Preferences::EndFrame();
    }

    /// Makes every write of this process fail, as on a full disk, or lifts that again.
    static void SetDiskFull(bool full) {
        // Without this, exceeding the limit would kill the process instead of making the write
        // fail.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered, because a process may raise it again up to the hard one.
        limit.rlim_cur = full ? 0 : limit.rlim_max;
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    // Declared first and so destroyed last: the folder is still there while the scope is torn
    // down.
    TemporaryFolder _folder;
    AppScope _scope;
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossLaunches) {
    // Chosen to trip up a careless store: text that looks like a number, a float without a
    // fraction, a key with SQL quoting, and bytes that are no valid text.
    const PreferenceMap values{{"int", -7},      {"float", 0.1f}, {"whole float", 2.0f},
                               {"digits", "12"}, {"empty", ""},   {"'; --", std::string("a\0\xff", 3)}};
    Open();
    for (const auto& [key, value] : values) Preferences::Set(key, value);
    Preferences::SetInt("deleted", 1);
    Preferences::Save();
    // Comes after the last save, yet opening anew must not bring the key back.
    Preferences::DeleteKey("deleted");
    Open();

    EXPECT_EQ(Preferences::All(), values);
    // Text made of digits is not converted: the default comes back, and not 12.
    EXPECT_EQ(Preferences::GetInt("digits", 5), 5);
    EXPECT_EQ(Preferences::GetInt("whole float", 5), 5);
    EXPECT_EQ(Preferences::GetFloat("int", 5), 5);
    EXPECT_EQ(Preferences::GetString("int", "none"), "none");

    Preferences::DeleteAll();
    Open();
    EXPECT_TRUE(Preferences::All().empty());
}

TEST_F(PreferencesTest, AValueOfAnotherTypeIsReportedOnceAndReadsAsTheDefault) {
    std::vector<std::string> warnings;
    const Log::Listener listener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Warning) warnings.emplace_back(text);
    });
    Open();
    Preferences::SetString("money", "lots");
    Preferences::SetInt("name", 3);

    EXPECT_EQ(Preferences::GetInt("money", 7), 7);
    // The second read gives the default again but no second warning. A key that is missing
    // altogether gives none either.
    EXPECT_EQ(Preferences::GetInt("money", 7), 7);
    EXPECT_EQ(Preferences::GetString("name", "none"), "none");
    EXPECT_EQ(Preferences::GetInt("missing", 1), 1);
    EXPECT_EQ(warnings,
              (std::vector<std::string>{"[Preferences] 'money' holds text where a whole number is expected, so it reads as the default.",
                                        "[Preferences] 'name' holds a whole number where text is expected, so it reads as the default."}));
}

TEST_F(PreferencesTest, AFrameCutShortLeavesNothing) {
    PlayAndCrash([] {
        Frame(Buy);
        // This frame never ends, so both of its purchases are lost although each was saved.
        Preferences::BeginFrame();
        Buy();
    });
    EXPECT_EQ(Preferences::All(), (PreferenceMap{{"goods", 1}, {"paid", 1}}));
}

TEST_F(PreferencesTest, AKillAtAnyMomentLeavesWholeFrames) {
    for (int round = 0; round < 12; ++round) {
        const pid_t game = StartDoomedGame([] {
            while (true) Frame(Buy);
        });
        // The delays run from 1 to 34 ms, to catch the game at different points of opening and
        // writing.
        std::this_thread::sleep_for(std::chrono::milliseconds(1 + 3 * round));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        Open();
        ASSERT_EQ(Preferences::GetInt("paid"), Preferences::GetInt("goods"));
    }
}

TEST_F(PreferencesTest, UnsavedWritesWaitForTheNextSaveOrPause) {
    PlayAndCrash([] {
        Preferences::SetInt("joined", 1);
        Preferences::Save();
        Preferences::SetInt("paused", 1);
        // Pausing writes what is pending without a call to save. The last value has neither a save
        // nor a pause after it, and the end of a frame alone does not write it.
        Device::SetPaused(true);
        Frame([] { Preferences::SetInt("lost", 1); });
    });
    EXPECT_EQ(Preferences::All(), (PreferenceMap{{"joined", 1}, {"paused", 1}}));
}

TEST_F(PreferencesTest, AFailedCommitKeepsTheOldStateAndIsRetried) {
    const auto buyOnAFullDisk = [] {
        SetDiskFull(true);
        Frame(Buy);
        SetDiskFull(false);
    };
    PlayAndCrash([&] {
        Frame(Buy);
        // The game dies with its second purchase uncommitted, so the state of the first must still
        // be intact.
        buyOnAFullDisk();
    });
    EXPECT_EQ(Preferences::GetInt("goods"), 1);

    PlayAndCrash([&] {
        buyOnAFullDisk();
        // These frames change nothing, so the count can reach 2 only if they retry the failed
        // commit.
        for (int frame = 0; frame < 100; ++frame) Frame();
    });
    EXPECT_EQ(Preferences::GetInt("goods"), 2);
}

TEST_F(PreferencesTest, UnreadableFilesAreSetAsideAndNeverOverwritten) {
    const std::string file = _folder.Path() / PreferenceFile::FileName;
    // The second round damages a file that was good by then, and must not replace the one set
    // aside in the first.
    for (const char* rubbish : {"the first file that is no database", "the second"}) {
        Preferences::Close();
        Files::Write(file, rubbish);
        Open();
        EXPECT_TRUE(Preferences::All().empty());
        Buy();
    }
    Open();
    // The second round started from an empty file, so only its own purchase counts.
    EXPECT_EQ(Preferences::GetInt("goods"), 1);
    EXPECT_EQ(Files::Read(file + ".unreadable-1"), "the first file that is no database");
    EXPECT_EQ(Files::Read(file + ".unreadable-2"), "the second");
}

TEST_F(PreferencesTest, ASecondGameOnTheSameFolderIsRefused) {
    {
        // Holds the folder until the end of this block, after which opening must work again.
        const PreferenceFile firstGame(_folder.Path());
        EXPECT_THROW(Open(), std::runtime_error);
    }
    EXPECT_NO_THROW(Open());
}

}  // namespace
}  // namespace Kestrane
