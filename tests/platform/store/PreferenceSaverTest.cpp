// The game's preference stores reach the disk while the game runs: soon after a change, a burst
// of changes in one write, and at every scene change; a process killed afterwards keeps them.
#include <gtest/gtest.h>

#include <csignal>

#include "core/Scene.h"
#include "platform/services/ServicesFixture.h"
#include "store/EncryptedPreferences.h"
#include "store/PreferenceSaver.h"
#include "store/Preferences.h"

using engine::store::EncryptedPreferences;
using engine::store::Preferences;

namespace {

class PreferenceSaverTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        Preferences::CloseMain();
        EncryptedPreferences::CloseMain();
    }
    void TearDown() override {
        Preferences::CloseMain();
        EncryptedPreferences::CloseMain();
        ServicesTest::TearDown();
    }
    // What a new process would read from the data folder now.
    int OnDisk(const char* key) { return Preferences(dir / "preferences.json").GetInt(key, -1); }
};

TEST_F(PreferenceSaverTest, ChangesReachTheDiskSoonInBatchesAndAtEverySceneChange) {
    Preferences::Main().SetInt("Cam", 2);
    EXPECT_EQ(OnDisk("Cam"), -1) << "not within the frame of the change";
    Step();
    EXPECT_EQ(OnDisk("Cam"), 2) << "at the end of the frame";

    // Changes right after a save wait for the interval, then go in one write.
    Preferences::Main().SetInt("Cam", 3);
    Preferences::Main().SetInt("musicStatus", 0);
    Step(5);
    EXPECT_EQ(OnDisk("Cam"), 2);
    Step(15);
    EXPECT_EQ(OnDisk("Cam"), 3);
    EXPECT_EQ(OnDisk("musicStatus"), 0);
    EXPECT_FALSE(Preferences::Main().dirty());
    Preferences::Main().SetInt("Cam", 3);
    EXPECT_FALSE(Preferences::Main().dirty()) << "the same value again is no change";

    // A scene change saves at once, interval or not.
    engine::SceneManager::SetBuildList({{0, "A", [](engine::Scene&) {}}, {1, "B", [](engine::Scene&) {}}});
    engine::SceneManager::LoadScene("A");
    Step();
    Preferences::Main().SetInt("Cam", 1);
    engine::SceneManager::LoadScene("B");
    Step();
    EXPECT_EQ(OnDisk("Cam"), 1);

    // The encrypted store too.
    EncryptedPreferences::Main().SetString("myName", "rider42");
    Step(20);
    EncryptedPreferences::CloseMain();
    EXPECT_EQ(EncryptedPreferences::Main().GetString("myName"), "rider42");
}

TEST_F(PreferenceSaverTest, ChangesMadeBeforeAKillAreThereAtTheNextStart) {
    // "fast" style: the child is a fork of this process, so it writes into this test's folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            Preferences::Main().SetInt("SafeMode", 1);
            Preferences::Main().SetString("NextTime", "7/4/2025 6:30:00 PM");
            Step(30);
            Preferences::Main().SetInt("storyModeBike", 2);  // the last moment's change
            Step();
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    Preferences next(dir / "preferences.json");
    EXPECT_EQ(next.GetInt("SafeMode"), 1);
    EXPECT_EQ(next.GetString("NextTime"), "7/4/2025 6:30:00 PM");
    EXPECT_EQ(next.GetInt("storyModeBike"), 2);
}

}  // namespace
