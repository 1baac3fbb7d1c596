/*
 * Turns the text of localisation.csv into a key-to-text map for one language at a time. LoadCSV
 * has to run first, because GetDictionaryValues works on the text kept in csvFile. It finds the
 * language's column in the header line, then cuts each later line with SplitRow and pairs the
 * first field with the one in that column.
 */
#include "Localisation/CSVLoader.h"

#include <fstream>
#include <sstream>

#include "core/Log.h"
#include "device/Folders.h"

namespace {

// Gives at least one piece, as empty text yields one empty string. The separator must not be
// empty, or the search would never move forward.
std::vector<std::string> SplitOn(std::string_view text, std::string_view sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t at = text.find(sep, start);
        if (at == std::string_view::npos) {
            out.emplace_back(text.substr(start));
            return out;
        }
        out.emplace_back(text.substr(start, at - start));
        start = at + sep.size();
    }
}

}  // namespace

void CSVLoader::LoadCSV() {
    std::ifstream in(engine::device::Folders::AssetsFolder() / "localisation.csv", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    csvFile = text.str();
    if (csvFile.empty()) engine::log::Error("localisation table is missing or empty; keys are shown as they are");
}

std::vector<std::string> CSVLoader::SplitRow(std::string_view line) {
    // Walk from the end so each comma knows how many quotes follow it.
    std::vector<size_t> cuts;
    int quotesAfter = 0;
    for (size_t i = line.size(); i-- > 0;) {
        if (line[i] == '"') ++quotesAfter;
        else if (line[i] == ',' && quotesAfter % 2 == 0) cuts.push_back(i);
    }
    std::vector<std::string> fields;
    size_t start = 0;
    // The cuts were gathered right to left, so they are read in reverse. In a,"b,c",d the commas
    // at 7 and 1 have 0 and 2 quotes after them and cut; the one at 4 has 1 and stays.
    for (auto it = cuts.rbegin(); it != cuts.rend(); ++it) {
        fields.emplace_back(line.substr(start, *it - start));
        start = *it + 1;
    }
    fields.emplace_back(line.substr(start));
    return fields;
}

std::unordered_map<std::string, std::string> CSVLoader::GetDictionaryValues(std::string_view attributeId) const {
    std::unordered_map<std::string, std::string> map;
    std::vector<std::string> lines = SplitOn(csvFile, std::string_view(&lineSeperator, 1));
    if (lines.empty()) return map;
    std::vector<std::string> header = SplitOn(lines[0], fieldSeperator[0]);
    int column = -1;
    for (size_t i = 0; i < header.size(); ++i) {
        // A substring test, because splitting on "," leaves the outer quotes on the first and last
        // header cells.
        if (header[i].find(attributeId) != std::string::npos) {
            column = static_cast<int>(i);
            break;
        }
    }
    if (column < 0) {
        engine::log::Warn("localisation table has no '{}' column", attributeId);
        return map;
    }
    for (size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string> fields = SplitRow(lines[i]);
        // Skips rows too short to reach the column, which would otherwise be read out of bounds.
        if (static_cast<size_t>(column) >= fields.size()) continue;
        map.try_emplace(fields[0], fields[static_cast<size_t>(column)]);  // the first row of a key wins
    }
    return map;
}
