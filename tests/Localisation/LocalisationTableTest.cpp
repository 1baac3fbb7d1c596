// The shipped localisation table: every row survives the loader's parsing in all three languages,
// and every key the code looks up is in it (a missing key would show the raw key to the player).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Localisation/CSVLoader.h"
#include "device/Folders.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = KESTRINE_SOURCE_DIR;
const fs::path kTablePath = kSourceDir / "assets" / "localisation.csv";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Keys handed to the lookups as string literals: GetLocalisedString("k"), GetLocalisedValue("k"),
// LocalisedString("k"), and LocKey("k") with which scene builders mark the keys of their labels.
// Key to the places ("file:line") that use it.
using KeyUses = std::map<std::string, std::vector<std::string>>;

void CollectKeys(const std::string& text, const std::string& where, KeyUses& uses) {
    static const std::regex call(R"re(\b(?:GetLocalisedString|GetLocalisedValue|LocalisedString|LocKey)\s*\(\s*"([^"\\]*)"\s*\))re");
    int lineNo = 0;
    for (const std::string& line : Lines(text)) {
        ++lineNo;
        for (std::sregex_iterator it(line.begin(), line.end(), call), end; it != end; ++it)
            uses[(*it)[1].str()].push_back(where + ":" + std::to_string(lineNo));
    }
}

KeyUses KeysUsedInSources() {
    KeyUses uses;
    for (const auto& entry : fs::recursive_directory_iterator(kSourceDir / "src")) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h")) continue;
        CollectKeys(ReadFile(path), fs::relative(path, kSourceDir).string(), uses);
    }
    return uses;
}

class LocalisationTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::is_regular_file(kTablePath)) << kTablePath << " is missing";
        raw = ReadFile(kTablePath);
        engine::device::Folders::SetAssetsFolder(kSourceDir / "assets");
        loader.LoadCSV();  // the same path the game takes
        en = loader.GetDictionaryValues("en");
        fr = loader.GetDictionaryValues("fr");
        po = loader.GetDictionaryValues("po");
    }
    void TearDown() override { engine::device::Folders::SetAssetsFolder({}); }

    std::string raw;
    CSVLoader loader;
    std::unordered_map<std::string, std::string> en, fr, po;
};

TEST_F(LocalisationTableTest, EveryRowParsesIntoAllThreeLanguages) {
    ASSERT_EQ(loader.csvFile, raw) << "LoadCSV did not read " << kTablePath;
    EXPECT_EQ(raw.find('\r'), std::string::npos) << "carriage returns would end up in the Portuguese texts";
    ASSERT_FALSE(raw.empty());
    EXPECT_EQ(raw.back(), '\n') << "the last row should end with a line feed";

    std::vector<std::string> lines = Lines(raw);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], R"("key","en","fr","po")");

    std::set<std::string> keys;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::string where = "line " + std::to_string(i + 1) + ": " + line;
        if (line.empty()) {
            ADD_FAILURE() << "blank " << where;
            continue;
        }
        // Quotes are kept in the texts, so any quote would show; a comma outside quotes makes an
        // extra field that shifts the languages. Texts write "%" for a comma instead.
        EXPECT_EQ(line.find('"'), std::string::npos) << "double quote in " << where;
        std::vector<std::string> fields = CSVLoader::SplitRow(line);
        if (fields.size() != 4) {
            ADD_FAILURE() << fields.size() << " fields instead of 4 (a literal comma or a missing text?) in " << where;
            continue;
        }
        const std::string& key = fields[0];
        EXPECT_FALSE(key.empty()) << "empty key in " << where;
        EXPECT_TRUE(keys.insert(key).second) << "key '" << key << "' repeated (the first row wins) in " << where;
        for (auto [code, map] : {std::pair{"en", &en}, {"fr", &fr}, {"po", &po}}) {
            auto it = map->find(key);
            if (it == map->end()) {
                ADD_FAILURE() << "'" << key << "' has no " << code << " text";
                continue;
            }
            EXPECT_FALSE(it->second.empty()) << "'" << key << "' has an empty " << code << " text";
        }
    }
    // A broken row can still put a key into a map; then the maps hold more than the good rows.
    EXPECT_EQ(en.size(), keys.size()) << "English keys outside the well-formed rows";
    EXPECT_EQ(fr.size(), keys.size()) << "French keys outside the well-formed rows";
    EXPECT_EQ(po.size(), keys.size()) << "Portuguese keys outside the well-formed rows";
}

TEST_F(LocalisationTableTest, HasEveryKeyTheCodeUses) {
    std::ostringstream missing;
    size_t count = 0;
    for (const auto& [key, places] : KeysUsedInSources()) {
        if (en.contains(key) && fr.contains(key) && po.contains(key)) continue;
        ++count;
        missing << "\n  " << key << "  (" << places.front();
        if (places.size() > 1) missing << " and " << places.size() - 1 << " more";
        missing << ")";
    }
    EXPECT_EQ(count, 0u) << count << " key(s) used in src/ are missing from assets/localisation.csv:" << missing.str();
}

TEST(LocalisationKeyScanTest, FindsTheLiteralKeysOfEveryLookup) {
    const std::string source =
        "label.text = LocalisationSystem::GetLocalisedString(\"cant_connect\");\n"
        "auto raw = LocalisationSystem::GetLocalisedValue( \"lines\" ); Use(LocalisedString(\"two\"));\n"
        "builder.Label(LocKey(\"play\"));\n"
        "GetLocalisedString(key);  MyGetLocalisedString(\"not_a_lookup\"); GetLocalisedString(\"a\" + b);\n";
    KeyUses uses;
    CollectKeys(source, "x.cpp", uses);
    std::set<std::string> found;
    for (const auto& [key, places] : uses) found.insert(key);
    EXPECT_EQ(found, (std::set<std::string>{"cant_connect", "lines", "two", "play"}));
    EXPECT_EQ(uses["lines"], std::vector<std::string>{"x.cpp:2"});
}

}  // namespace
