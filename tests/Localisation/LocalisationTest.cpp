// The localisation table: header columns, the comma rule, escapes, and lookups by language.
#include <fstream>

#include "GameFixture.h"
#include "Localisation/CSVLoader.h"
#include "Localisation/LocalisationSystem.h"
#include "Localisation/TextLocaliserUI.h"
#include "device/Folders.h"

namespace {

// A comma splits only when an even number of quotes stands before it. In the last row three quotes
// precede the comma before y, so it stays in the field; four precede the comma before z, so it
// splits. Doubled quotes are not reduced to one, and empty fields are kept, so "key,," gives
// three.
TEST(CSVLoaderTest, RowsSplitAtCommasOutsideQuotesKeepingTheQuotes) {
    struct Case {
        const char* line;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"key,one,two", {"key", "one", "two"}},
        {R"(key,"a, b",c)", {"key", R"("a, b")", "c"}},
        {R"(key,"quoted",x)", {"key", R"("quoted")", "x"}},
        {"key,,", {"key", "", ""}},
        {"key", {"key"}},
        {R"(k,"x"",y",z)", {"k", R"("x"",y")", "z"}},
    };
    for (const auto& c : cases) EXPECT_EQ(CSVLoader::SplitRow(c.line), c.fields) << c.line;
}

TEST(CSVLoaderTest, LanguageColumnsFromTheQuotedHeader) {
    CSVLoader loader;
    // The header names are quoted but the languages are asked for without quotes. The row for
    // "only" stops after the English column, which leaves the key out of the French map instead of
    // giving it an empty text.
    loader.csvFile =
        "\"key\",\"en\",\"fr\",\"po\"\n"
        "hello,Hello,Bonjour,Ola\n"
        "two,first$second,premier,primeiro\n"
        "hello,Again,Encore,De novo\n"
        "comma,\"a, b\",\"c, d\",e\n"
        "only,English only\n"
        "\n";
    auto en = loader.GetDictionaryValues("en");
    auto fr = loader.GetDictionaryValues("fr");
    auto po = loader.GetDictionaryValues("po");
    EXPECT_EQ(en["hello"], "Hello") << "the first row of a key wins";
    EXPECT_EQ(fr["hello"], "Bonjour");
    EXPECT_EQ(po["hello"], "Ola");
    EXPECT_EQ(en["comma"], "\"a, b\"");
    EXPECT_EQ(en["only"], "English only");
    // Asked with contains, because the square brackets used above would add an empty entry for a
    // missing key.
    EXPECT_FALSE(fr.contains("only"));
    EXPECT_EQ(loader.GetDictionaryValues("de").size(), 0u);
}

// Rows end at the line feed alone, so "k,a,b,c\r\n" leaves "c\r" in the last column and the
// earlier ones unaffected. The header's last name carries a carriage return too, and "po" must
// still be found.
TEST(CSVLoaderTest, CarriageReturnsStayInTheLastColumn) {
    CSVLoader loader;
    loader.csvFile = "\"key\",\"en\",\"fr\",\"po\"\r\nk,a,b,c\r\n";
    EXPECT_EQ(loader.GetDictionaryValues("po")["k"], "c\r");
    EXPECT_EQ(loader.GetDictionaryValues("en")["k"], "a");
}

class LocalisationSystemTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before any lookup reads it.
        std::ofstream(dir / "localisation.csv") << "\"key\",\"en\",\"fr\",\"po\"\n"
                                                   "cant_connect,Cannot connect,Connexion impossible,Sem conexao\n"
                                                   "lines,one$two%three,un,um\n"
                                                   "en_only,English\n";
        engine::device::Folders::SetAssetsFolder(dir.path());
    }
    void TearDown() override {
        engine::device::Folders::SetAssetsFolder({});
        GameTest::TearDown();
    }
};

// The preference is read at each lookup: 0 is English, 1 French and 2 Portuguese.
// GetLocalisedValue gives the text as stored, while GetLocalisedString turns "$" into a line feed
// and "%" into a comma. A key without a text in the current language comes back as itself, with no
// fallback to English, as "en_only" shows under French. The final check needs the switch to 1
// before it.
TEST_F(LocalisationSystemTest, LookupFollowsTheLanguagePreference) {
    prefs().SetInt("Language", 2);
    EXPECT_EQ(LocalisationSystem::GetLocalisedString("cant_connect"), "Sem conexao");
    prefs().SetInt("Language", 0);
    EXPECT_EQ(LocalisationSystem::GetLocalisedString("cant_connect"), "Cannot connect");
    EXPECT_EQ(LocalisationSystem::GetLocalisedValue("lines"), "one$two%three");
    EXPECT_EQ(LocalisationSystem::GetLocalisedString("lines"), "one\ntwo,three");
    EXPECT_EQ(LocalisationSystem::GetLocalisedString("missing_key"), "missing_key");
    prefs().SetInt("Language", 1);
    EXPECT_EQ(LocalisationSystem::GetLocalisedString("en_only"), "en_only");
    // A value outside 0..2 keeps the last language.
    prefs().SetInt("Language", 7);
    EXPECT_EQ(LocalisationSystem::GetLocalisedString("cant_connect"), "Connexion impossible");
}

// No valid preference has been seen in this test, so there is no last language to keep and French
// is the starting one.
TEST_F(LocalisationSystemTest, FirstLookupWithAnOddPreferenceIsFrench) {
    prefs().SetInt("Language", 9);
    EXPECT_EQ(LocalisationSystem::GetLocalisedString("cant_connect"), "Connexion impossible");
}

}  // namespace

namespace {

TEST_F(LocalisationSystemTest, LabelsSwitchLanguageWithinOnePhysicsStep) {
    prefs().SetInt("Language", 2);
    auto* go = engine::GameObject::Create("label");
    auto* text = go->AddComponent<engine::ui::Text>();
    auto* loc = go->AddComponent<TextLocaliserUI>();
    loc->key = "cant_connect";
    // This flag gives the upper case and the " >" at the end, so "Sem conexao" becomes "SEM
    // CONEXAO >".
    loc->stuntButton = true;
    Step(1, 0.02);
    EXPECT_EQ(text->text, "SEM CONEXAO >");
    prefs().SetInt("Language", 0);
    Step(1, 0.02);
    EXPECT_EQ(text->text, "CANNOT CONNECT >");
    // Neither key nor language changes here, so the label has to be put right by comparing or
    // rewriting its text at each step, not just on a language switch.
    text->text = "overwritten";
    Step(1, 0.02);
    EXPECT_EQ(text->text, "CANNOT CONNECT >") << "something else wrote into the label";
}

}  // namespace
