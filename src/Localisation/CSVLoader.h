#pragma once
// Reads the localisation table: a header naming the language columns, then one row per key.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CSVLoader {
public:
    std::string csvFile;
    char lineSeperator = '\n';
    std::vector<std::string> fieldSeperator = {"\",\""};

    // Loads the text resource "localisation" from the assets; empty (with a log line) if missing.
    void LoadCSV();
    // Key to text of the language whose header cell contains this code ("en", "fr", "po").
    std::unordered_map<std::string, std::string> GetDictionaryValues(std::string_view attributeId) const;

    // A row split at the commas that have an even number of double quotes after them, so a comma
    // inside a quoted text does not split; quotes are kept.
    static std::vector<std::string> SplitRow(std::string_view line);
};
