// Fuzz target of the localisation table reader: any bytes as the table, read for each language.
#include "FuzzCheck.h"
#include "Localisation/CSVLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    CSVLoader loader;
    loader.csvFile = std::string(AsText(data, size));
    for (const char* language : {"en", "fr", "po", ""}) (void)loader.GetDictionaryValues(language);
    const std::string_view text = loader.csvFile;
    size_t start = 0;
    for (int lines = 0; start <= text.size() && lines < 64; ++lines) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        (void)CSVLoader::SplitRow(text.substr(start, end - start));
        start = end + 1;
    }
    return 0;
}
