// The preference store: values, keys of any text, atomic saves and unreadable files.
#include <gtest/gtest.h>

#include <csignal>

#include "platform/TempDir.h"
#include "store/AtomicFile.h"
#include "store/Preferences.h"

using namespace engine::store;
namespace fs = std::filesystem;

namespace {

// Gives a test its own folder and store file; the folder must be declared before the path that is
// built from it.
class PreferencesTest : public ::testing::Test {
protected:
    TempDir dir;
    fs::path file = dir / "preferences.json";

    // Finds files the store has moved away by the start of their name. The rest of the name is not
    // relied on, so tests compare number and content.
    std::vector<fs::path> SetAsideFiles() const {
        std::vector<fs::path> out;
        for (auto& e : fs::directory_iterator(dir.path()))
            if (e.path().filename().string().starts_with("preferences.json.corrupt-")) out.push_back(e.path());
        return out;
    }
};

TEST_F(PreferencesTest, ValuesSurviveASaveUnderKeysOfAnyText) {
    // Texts that a file format could mangle: an empty key, quotes, a line break, bytes that are
    // not UTF-8. The explicit length of 10 keeps the part after the zero byte, where the
    // constructor would otherwise stop.
    const std::vector<std::string> keys = {
        "Language", "", "with space", "quote\" and \\ slash", "line\nbreak", "\xC3\xBC\xE2\x82\xAC",
        std::string("nul\0inside", 10), "\xff\xfe not utf-8", std::string(500, 'k'),
    };
    {
        Preferences p(file);
        int n = 0;
        for (const auto& k : keys) {
            // Keys are numbered 1 to 9 and the reading loop counts the same way, so two keys that
            // fell together would show as a wrong number. The suffix on the next line keeps the
            // text from replacing the number, since a key holds one value.
            p.SetInt(k, ++n);
            p.SetString(k + "#text", "value of " + k);
        }
        p.SetString("bad bytes in value", "\x80\x81");
        ASSERT_TRUE(p.Save());
    }
    Preferences p(file);
    int n = 0;
    for (const auto& k : keys) {
        EXPECT_EQ(p.GetInt(k, -1), ++n) << k;
        EXPECT_EQ(p.GetString(k + "#text"), "value of " + k) << k;
    }
    EXPECT_EQ(p.GetString("bad bytes in value"), "\x80\x81");
    EXPECT_TRUE(SetAsideFiles().empty());
}

TEST_F(PreferencesTest, OneValuePerKeyDefaultsAndDeletes) {
    Preferences p(file);
    EXPECT_EQ(p.GetInt("musicStatus", 1), 1);
    EXPECT_EQ(p.GetString("NextTime", "00:00:00"), "00:00:00");
    p.SetString("x", "text");
    p.SetInt("x", 3);
    EXPECT_EQ(p.GetInt("x"), 3);
    EXPECT_EQ(p.GetString("x", "fallback"), "fallback") << "an int read as text gives the default";
    p.SetInt("gone", 1);
    p.DeleteKey("gone");
    EXPECT_FALSE(p.HasKey("gone"));
    ASSERT_TRUE(p.Save());

    Preferences q(file);
    EXPECT_EQ(q.GetInt("x"), 3);
    EXPECT_FALSE(q.HasKey("gone"));
    // Clearing is a change like any other and reaches the file with Save, which a third instance
    // then confirms.
    q.DeleteAll();
    ASSERT_TRUE(q.Save());
    EXPECT_FALSE(Preferences(file).HasKey("x"));
}

// The temporary store is destroyed at the end of its statement with no call to Save, so closing it
// has to do the writing.
TEST_F(PreferencesTest, UnsavedChangesAreSavedWhenTheStoreCloses) {
    { Preferences(file).SetInt("rateus", 2); }
    EXPECT_EQ(Preferences(file).GetInt("rateus"), 2);
}

TEST_F(PreferencesTest, ASaveCutShortLeavesTheOldFileIntact) {
    {
        Preferences p(file);
        p.SetString("myName", "old");
        ASSERT_TRUE(p.Save());
    }
    const std::string before = TempDir::Read(file);

    // The new text reaches the temporary file, then the process dies before the rename.
    Preferences p(file);
    p.SetString("myName", "new");
    // Does the first half of a save only. The store p stays open with its change, so a full save
    // can follow further down.
    ASSERT_TRUE(AtomicFile::WriteTemp(file, p.Serialize(), 0600));
    EXPECT_EQ(TempDir::Read(file), before);
    // A separate instance reads what the file holds, not the change still waiting in p.
    EXPECT_EQ(Preferences(file).GetString("myName"), "old");

    // The leftover temporary file is no obstacle to the next save.
    ASSERT_TRUE(p.Save());
    EXPECT_EQ(Preferences(file).GetString("myName"), "new");
}

TEST_F(PreferencesTest, AProcessKilledMidSaveLeavesTheOldFileIntact) {
    // "fast" style: the child is a fork of this process, so it writes into this test's folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    {
        Preferences p(file);
        p.SetInt("checker", 1);
        ASSERT_TRUE(p.Save());
    }
    const std::string before = TempDir::Read(file);
    // SIGKILL ends the child without running destructors; otherwise the closing store would save
    // its change and spoil the case. The value of 1 << 20 characters makes the temporary file
    // about a megabyte long.
    EXPECT_EXIT(
        {
            Preferences p(file);
            p.SetInt("checker", 2);
            p.SetString("big", std::string(1 << 20, 'x'));
            AtomicFile::WriteTemp(file, p.Serialize(), 0600);
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_TRUE(fs::exists(fs::path(file.string() + ".tmp"))) << "the child got as far as the temporary file";
    EXPECT_EQ(TempDir::Read(file), before);
    EXPECT_EQ(Preferences(file).GetInt("checker"), 1);
}

TEST_F(PreferencesTest, UnreadableFileIsSetAsideAndTheStoreStartsEmpty) {
    std::string good;
    {
        Preferences p(file);
        p.SetString("myName", "player");
        p.SetInt("Language", 2);
        // Taken before the block ends. Closing also saves the file, but every case below
        // overwrites it first.
        good = p.Serialize();
    }
    // Besides cut and empty text there is valid JSON of the wrong shape: an array at the top, and
    // an object whose "values" is a number.
    const std::pair<const char*, std::string> cases[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"garbage", "\x00\x13garbage\xff"},
        {"empty", ""},
        {"not an object", "[1,2,3]"},
        {"no values", "{\"format\":1,\"values\":5}"},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        // Removes what the case before set aside, so that the count of one below belongs to this
        // case.
        for (auto& f : SetAsideFiles()) fs::remove(f);
        TempDir::Write(file, content);
        // Opening alone moves the bad file away; the checks that follow run before anything is
        // saved.
        Preferences p(file);
        EXPECT_FALSE(p.HasKey("myName"));
        EXPECT_FALSE(fs::exists(file)) << "the bad file is moved away";
        auto aside = SetAsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(TempDir::Read(aside[0]), content) << "and kept as it was";
        p.SetInt("Language", 1);
        ASSERT_TRUE(p.Save());
        EXPECT_EQ(Preferences(file).GetInt("Language"), 1);
    }
}

TEST_F(PreferencesTest, EntriesOfAnUnknownKindAreSkippedNotFatal) {
    // 99999999999 is beyond the 2147483647 of a 32-bit int, so "e" is skipped like the fraction.
    // The values of "a" and "d" show that such entries do not cost the rest.
    TempDir::Write(file, R"({"format":1,"values":{"a":1,"b":1.5,"c":[1],"d":"text","e":99999999999}})");
    Preferences p(file);
    EXPECT_EQ(p.GetInt("a"), 1);
    EXPECT_EQ(p.GetString("d"), "text");
    EXPECT_FALSE(p.HasKey("b"));
    EXPECT_FALSE(p.HasKey("e"));
    // Skipped entries do not make the file unreadable, so it stays where it is.
    EXPECT_TRUE(SetAsideFiles().empty());
}

}  // namespace
