/*
 * Joins a picture path to a base address after checking the path segment by segment, and returns
 * nothing if a check fails. The one-argument form takes the base from the current settings.
 */
#include "ServerCommunication/ImageAddress.h"

#include <cctype>

#include "device/Settings.h"

std::optional<std::string> PictureAddress(std::string_view base, std::string_view relative) {
    if (relative.empty() || relative.size() > 200 || relative.front() == '/') return std::nullopt;
    size_t start = 0;
    // Using <= gives a trailing "/" one more, empty segment: "tiles/" has length 6, start becomes
    // 6, and the path is refused.
    while (start <= relative.size()) {
        size_t end = relative.find('/', start);
        if (end == std::string_view::npos) end = relative.size();
        std::string_view segment = relative.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return std::nullopt;
        for (unsigned char c : segment)
            if (!std::isalnum(c) && c != '-' && c != '_' && c != '.') return std::nullopt;
        start = end + 1;
    }
    std::string out(base);
    // Ensures a "/" between base and path without doubling one already there.
    if (out.empty() || out.back() != '/') out += '/';
    return out + std::string(relative);
}

std::optional<std::string> PictureAddress(std::string_view relative) {
    return PictureAddress(engine::device::Settings::Current().eventImageBaseUrl, relative);
}
