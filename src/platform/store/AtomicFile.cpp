/*
 * Saves, reads and sets aside whole files. Write runs WriteTemp and then Commit, and the target is
 * untouched until the rename in Commit. The temporary file sits beside the target because rename
 * cannot cross filesystems. Its name is fixed, so two writers of the same file must not run at
 * once.
 */
#include "store/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>

#include "core/Log.h"

namespace engine::store {

namespace fs = std::filesystem;

namespace {

// write may take fewer bytes than asked: if 4 of 10 are accepted, the loop goes on at offset 4
// with 6 left. A call interrupted by a signal is simply repeated.
bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// A bare file name has no parent path, so the current folder is used. Errors here are not
// reported, because the rename has already happened.
void SyncFolder(const fs::path& file) {
    fs::path dir = file.parent_path();
    if (dir.empty()) dir = ".";
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool AtomicFile::Write(const fs::path& file, std::string_view bytes, mode_t mode) {
    auto temp = WriteTemp(file, bytes, mode);
    return temp && Commit(*temp, file);
}

std::optional<fs::path> AtomicFile::WriteTemp(const fs::path& file, std::string_view bytes, mode_t mode) {
    fs::path temp = file;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) {
        log::Error("cannot write {}: {}", temp.string(), std::strerror(errno));
        return std::nullopt;
    }
    // A temp file left by an earlier run may carry other permissions; the umask may too.
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Kept now because close, the log call and unlink may change errno. A close error counts only
    // when everything before it succeeded, so the log names the first failure.
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        log::Error("cannot write {}: {}", temp.string(), std::strerror(err));
        ::unlink(temp.c_str());
        return std::nullopt;
    }
    return temp;
}

bool AtomicFile::Commit(const fs::path& temp, const fs::path& file) {
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        log::Error("cannot replace {}: {}", file.string(), std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(file);
    return true;
}

std::optional<std::string> AtomicFile::Read(const fs::path& file) {
    std::error_code ec;
    // A missing file is normal and returns without a log line; the error_code form keeps exists
    // from throwing.
    if (!fs::exists(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log::Error("cannot read {}", file.string());
        return std::nullopt;
    }
    // An empty file gives an empty string, which callers can tell apart from nothing.
    std::stringstream buf;
    buf << in.rdbuf();
    return buf.str();
}

fs::path AtomicFile::SetAside(const fs::path& file) {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &tm);
    fs::path aside = file;
    aside += std::string(".corrupt-") + stamp;
    // Two bad files within one second must not overwrite each other.
    std::error_code ec;
    // If the plain stamped name is taken, "-1" is tried, then "-2" and so on, since rename would
    // silently replace an existing file.
    for (int n = 1; fs::exists(aside, ec); ++n) {
        aside = file;
        aside += std::string(".corrupt-") + stamp + "-" + std::to_string(n);
    }
    if (::rename(file.c_str(), aside.c_str()) != 0) {
        log::Error("cannot move the unreadable {} aside: {}", file.string(), std::strerror(errno));
        return {};
    }
    return aside;
}

}  // namespace engine::store
