// The encrypted store: values unreadable in the file, tampering reads as absent.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "crypto/Hex.h"
#include "platform/TempDir.h"
#include "store/EncryptedPreferences.h"
#include "store/Preferences.h"

using namespace engine::store;
namespace fs = std::filesystem;

namespace {

// Works on a store file and a key file in a temporary folder. The folder is declared first because
// members are initialised in that order and both paths are built from it.
class EncryptedPreferencesTest : public ::testing::Test {
protected:
    TempDir dir;
    fs::path file = dir / "secure.json";
    fs::path key = dir / "secure.key";

    // The store closes on return, so a later instance has to read the values from disk. The value
    // under "other" supplies a genuine sealed text that belongs to a different name.
    void Store(const std::string& name, int n) {
        EncryptedPreferences p(file, key);
        p.SetString("myName", name);
        p.SetInt("count", n);
        p.SetString("other", "second value");
        ASSERT_TRUE(p.Save());
    }
    // The sealed text of a key as the file holds it, through the plain store.
    std::string Sealed(const std::string& k) { return Preferences(file).GetString(k); }
    void Reseal(const std::string& k, const std::string& v) {
        Preferences raw(file);
        raw.SetString(k, v);
        ASSERT_TRUE(raw.Save());
    }
};

TEST_F(EncryptedPreferencesTest, ValuesRoundTripAndAreNotReadableInTheFile) {
    Store("player-secret-name", 7);
    const std::string onDisk = TempDir::Read(file);
    EXPECT_EQ(onDisk.find("player-secret-name"), std::string::npos);
    // Sealed text is kept as hex digits, so a value that was merely encoded would slip past the
    // plain search above.
    EXPECT_EQ(onDisk.find(engine::crypto::ToHex(std::string_view("player-secret-name"))), std::string::npos);

    EncryptedPreferences p(file, key);
    EXPECT_EQ(p.GetString("myName"), "player-secret-name");
    EXPECT_EQ(p.GetInt("count"), 7);
    EXPECT_EQ(p.GetInt("myName", -1), -1) << "a text read as int gives the default";
    EXPECT_FALSE(p.HasKey("never"));

    struct stat st {};
    // The mask drops the file type bits from st_mode. What remains must let the owner read and
    // write and nobody else.
    ASSERT_EQ(::stat(key.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 32);
}

TEST_F(EncryptedPreferencesTest, SameValueSealsDifferentlyEachTime) {
    EncryptedPreferences p(file, key);
    p.SetString("a", "same");
    p.SetString("b", "same");
    ASSERT_TRUE(p.Save());
    // A repeated sealed text would show that two keys hold the same value.
    EXPECT_NE(Sealed("a"), Sealed("b"));
}

TEST_F(EncryptedPreferencesTest, TamperedValuesReadAsAbsent) {
    Store("player", 7);
    const std::string sealed = Sealed("myName");
    std::string flipped = sealed;
    // Picks 1 where the digit was 0, and 0 otherwise, so the text is sure to change and yet stays
    // valid hex.
    flipped[sealed.size() / 2] = flipped[sealed.size() / 2] == '0' ? '1' : '0';
    // Cutting two characters removes one whole byte, so the rest still has an even number of
    // digits. The value of another key was sealed with the same key file; that it reads as absent
    // shows a sealed text is tied to its name.
    const std::pair<const char*, std::string> cases[] = {
        {"one digit changed", flipped},
        {"cut short", sealed.substr(0, sealed.size() - 2)},
        {"value of another key", Sealed("other")},
        {"plain text", "player"},
        {"not hex", "v1:zz"},
    };
    for (const auto& [name, value] : cases) {
        SCOPED_TRACE(name);
        Reseal("myName", value);
        EncryptedPreferences p(file, key);
        EXPECT_FALSE(p.HasKey("myName"));
        EXPECT_EQ(p.GetString("myName", "absent"), "absent");
        EXPECT_EQ(p.GetInt("count"), 7) << "other values are unaffected";
    }
}

TEST_F(EncryptedPreferencesTest, LostOrDamagedKeyFileMakesOldValuesAbsentNotFatal) {
    Store("player", 7);
    fs::remove(key);
    {
        // Opening without a key file is no error: old values cannot be unsealed and read as
        // absent, while new ones can be written and read back.
        EncryptedPreferences p(file, key);
        EXPECT_FALSE(p.HasKey("myName"));
        p.SetString("myName", "again");
        ASSERT_TRUE(p.Save());
    }
    EXPECT_EQ(EncryptedPreferences(file, key).GetString("myName"), "again");

    TempDir::Write(key, "short");
    EncryptedPreferences p(file, key);
    EXPECT_FALSE(p.HasKey("myName"));
    // The replacement has happened although nothing was saved through this store.
    EXPECT_EQ(fs::file_size(key), 32u) << "a new key replaces the damaged one";
}

}  // namespace
