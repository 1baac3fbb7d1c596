#pragma once
// Whole-file writes that a crash cannot tear. The new bytes go to "<file>.tmp", are flushed to
// the disk, and only then renamed over the file; the folder is flushed too so the rename itself
// survives a power cut. A process killed at any point leaves either the old file or the new
// one, never a mix. Save = WriteTemp + Commit; they are separate so tests can stop between them.
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::store {

class AtomicFile {
public:
    static bool Write(const std::filesystem::path& file, std::string_view bytes, mode_t mode = 0644);

    // Writes and flushes the temporary file; its path, or nothing on failure (logged).
    static std::optional<std::filesystem::path> WriteTemp(const std::filesystem::path& file, std::string_view bytes,
                                                          mode_t mode = 0644);
    // Renames the temporary file over the file and flushes the folder.
    static bool Commit(const std::filesystem::path& temp, const std::filesystem::path& file);

    // The whole file; nothing when it does not exist or cannot be read (the latter logged).
    static std::optional<std::string> Read(const std::filesystem::path& file);

    // Renames an unreadable file out of the way ("<file>.corrupt-<UTC time>") so that the
    // game can start afresh without losing it; returns the new name (empty on failure).
    static std::filesystem::path SetAside(const std::filesystem::path& file);
};

}  // namespace engine::store
