/*
 * Runs the Device and Folders services on a temporary data folder, with environment variables
 * changed under a guard. Both services keep their state in statics, so the fixture sets and clears
 * it around each test. Resetting Device also plays the part of a program restart: what it held in
 * memory is gone, and the files in the data folder have to bring it back. The install id test
 * depends on this, resetting before each change to the files that a later read must notice.
 */
#include <gtest/gtest.h>

#include <functional>

#include "device/Device.h"
#include "device/Folders.h"
#include "device/Settings.h"
#include "platform/TempDir.h"
#include "platform/device/EnvGuard.h"

using namespace engine::device;
namespace fs = std::filesystem;

namespace {

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Device::ResetForTests();
        Folders::SetDataFolder(dir / "data");
    }
    void TearDown() override {
        // The overrides point into dir, which is deleted with the fixture after this, so they are
        // cleared first. An empty path means no override.
        Folders::SetDataFolder({});
        Folders::SetAssetsFolder({});
        Device::ResetForTests();
    }
    TempDir dir;
    EnvGuard env;
};

TEST_F(DeviceTest, DataFolderComesFromTheOverrideOrTheXdgRules) {
    EXPECT_TRUE(fs::is_directory(Folders::DataFolder())) << "created on first use";
    EXPECT_EQ(Folders::DataFolder(), dir / "data");

    Folders::SetDataFolder({});
    env.Set("XDG_DATA_HOME", (dir / "xdg").c_str());
    EXPECT_EQ(Folders::DataFolder(), dir / "xdg" / "kestrine");
    // The XDG rules accept only absolute paths, so this value is passed over and the folder falls
    // back to the one under HOME.
    env.Set("XDG_DATA_HOME", "relative");
    env.Set("HOME", dir.path().c_str());
    EXPECT_EQ(Folders::DataFolder(), dir / ".local/share/kestrine");
}

TEST_F(DeviceTest, AssetsFolderIsTheRepositoryOnesUnlessOverridden) {
    EXPECT_TRUE(fs::exists(Folders::AssetsFolder() / "store" / "catalogue.json")) << Folders::AssetsFolder();
    Folders::SetAssetsFolder(dir / "assets");
    EXPECT_EQ(Folders::AssetsFolder(), dir / "assets");
}

TEST_F(DeviceTest, InstallIdIsMadeOnceAndKeptInTwoPlaces) {
    std::string id = Device::InstallId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    // Without the reset the next call could answer from memory, and the files would not be tested.
    Device::ResetForTests();  // as at the next start
    EXPECT_EQ(Device::InstallId(), id);

    // Either copy damaged or gone: the other one brings it back, and both are whole again.
    const fs::path data = Folders::DataFolder();
    // Each entry harms one of the two copies and leaves the other whole. Losing the key counts as
    // losing the encrypted store, which cannot be read without it.
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"id file garbled", [&] { TempDir::Write(data / "install_id", "garbage"); }},
        {"id file gone", [&] { fs::remove(data / "install_id"); }},
        {"encrypted store garbled", [&] { TempDir::Write(data / "secure_preferences.json", "{\"values\": 7"); }},
        {"encrypted store's key gone", [&] { fs::remove(data / "secure_preferences.key"); }},
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        damage();
        Device::ResetForTests();
        EXPECT_EQ(Device::InstallId(), id);
        Device::ResetForTests();
        // With the store gone, the id can come only from install_id, so a match proves that the
        // call after the damage wrote that file back.
        fs::remove(data / "secure_preferences.json");
        EXPECT_EQ(Device::InstallId(), id) << "the file was put back";
        Device::ResetForTests();
        // The other way round: the store deleted a moment ago must have been rebuilt by the last
        // call, as it is now the only source.
        fs::remove(data / "install_id");
        EXPECT_EQ(Device::InstallId(), id) << "the encrypted copy was put back";
        Device::ResetForTests();
    }

    // Only with both copies lost is the install new.
    fs::remove(data / "install_id");
    fs::remove(data / "secure_preferences.json");
    Device::ResetForTests();
    std::string fresh = Device::InstallId();
    EXPECT_EQ(fresh.size(), 32u);
    EXPECT_NE(fresh, id);
    Device::ResetForTests();
    // A new id must last like the first one, so it is read again after another reset.
    EXPECT_EQ(Device::InstallId(), fresh);
}

TEST_F(DeviceTest, SystemLanguageTellsFrenchAndPortugueseApart) {
    struct Case {
        // The three variables stand in the order they are looked up, and nullptr leaves one unset.
        const char *all, *messages, *lang;
        SystemLanguage expected;
        const char* code;
    };
    const Case cases[] = {
        {nullptr, nullptr, "fr_FR.UTF-8", SystemLanguage::French, "fr"},
        {nullptr, nullptr, "fr_CA", SystemLanguage::French, "fr"},
        {nullptr, nullptr, "pt_BR.UTF-8", SystemLanguage::Portuguese, "pt"},
        {nullptr, nullptr, "pt_PT@euro", SystemLanguage::Portuguese, "pt"},
        {nullptr, nullptr, "en_GB.UTF-8", SystemLanguage::English, "en"},
        {nullptr, nullptr, "de_DE.UTF-8", SystemLanguage::Other, "de"},
        {nullptr, nullptr, "C.UTF-8", SystemLanguage::English, "en"},
        {nullptr, nullptr, nullptr, SystemLanguage::English, "en"},
        {"pt_BR.UTF-8", nullptr, "fr_FR.UTF-8", SystemLanguage::Portuguese, "pt"},
        {"", "fr_FR.UTF-8", "en_US.UTF-8", SystemLanguage::French, "fr"},
    };
    // LC_ALL beats LANG, but an empty LC_ALL counts as unset, so LC_MESSAGES decides in the last
    // row. Region, encoding and modifier are cut off: pt_PT@euro gives pt. German has no value of
    // its own in the enum, yet its code still comes back as de.
    for (const auto& c : cases) {
        // All three are written in every round, so neither the previous row nor the locale of the
        // machine shows through.
        env.Set("LC_ALL", c.all);
        env.Set("LC_MESSAGES", c.messages);
        env.Set("LANG", c.lang);
        EXPECT_EQ(Device::Language(), c.expected) << (c.lang ? c.lang : "(none)");
        EXPECT_EQ(Device::LanguageCode(), c.code);
    }
}

TEST_F(DeviceTest, LinksAndMailAreLoggedWithTheMailTextEscaped) {
    EXPECT_EQ(Device::MailEscape("FEEDBACK/SUGGESTION"), "FEEDBACK%2FSUGGESTION");
    // A space becomes %20 and not a plus, and a real plus becomes %2B, so the two stay apart in
    // the mail text.
    EXPECT_EQ(Device::MailEscape("User_Name :a b+c\n"), "User_Name%20%3Aa%20b%2Bc%0A");
    Device::OpenUrl("https://example.invalid/privacy");
    Device::OpenMail("support@localhost", "FEEDBACK/SUGGESTION", "Hi there");
    // Stops the test here if the count is wrong, since the lines below index into the list.
    ASSERT_EQ(Device::OpenedLinks().size(), 2u);
    EXPECT_EQ(Device::OpenedLinks()[0], "https://example.invalid/privacy");
    EXPECT_EQ(Device::OpenedLinks()[1], "mailto:support@localhost?subject=FEEDBACK%2FSUGGESTION&body=Hi%20there");
}

TEST_F(DeviceTest, FactsAndSwitches) {
    EXPECT_FALSE(Device::Model().empty());
    EXPECT_TRUE(Device::OperatingSystem().starts_with("Linux")) << Device::OperatingSystem();
    EXPECT_EQ(Device::AppVersion(), KESTRINE_VERSION);
    Settings s;
    s.platform = "TestPlatform";
    Settings::SetCurrent(s);
    EXPECT_EQ(Device::PlatformName(), "TestPlatform");
    // The current settings are global and TearDown does not touch them, so the test puts the
    // defaults back itself.
    Settings::SetCurrent(Settings{});

    EXPECT_TRUE(Device::InternetReachable());
    Device::SetInternetReachable(false);
    EXPECT_FALSE(Device::InternetReachable());
    Device::KeepScreenAwake(true);
    EXPECT_TRUE(Device::screenKeptAwake());
}

}  // namespace
