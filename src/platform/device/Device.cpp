/*
 * Answers questions about the machine and the install, and carries out small desktop requests such
 * as opening a link. A single State holds the cached install id, the recorded links and the
 * switches, and lives until ResetForTests replaces it. The install id is settled once from its two
 * stored copies and then served from memory. Machine facts are read again on each call, from
 * system files, uname and the environment. Mail goes through OpenUrl, so it obeys the same switch
 * and scheme check as other links.
 */
#include "device/Device.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "core/Log.h"
#include "crypto/Hex.h"
#include "device/Folders.h"
#include "device/Settings.h"
#include "net/FormEncoding.h"
#include "store/AtomicFile.h"
#include "store/EncryptedPreferences.h"

extern char** environ;

namespace engine::device {

namespace {

constexpr const char* kInstallIdKey = "install_id";

struct State {
    std::string installId;
    std::vector<std::string> openedLinks;
    bool openExternally = false;
    bool screenAwake = false;
    bool reachable = true;
};

State& state() {
    static State s;
    return s;
}

// A file that is missing or unreadable gives an empty string, which Model() relies on for its
// fallbacks.
std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
}

// Matches exactly what RandomHex(16) produces: 32 lower-case hex digits. A change to the generated
// form must be made here too, or stored ids would be rejected and replaced.
bool LooksLikeId(const std::string& s) {
    return s.size() == 32 && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string Locale() {
    // The order is the usual locale precedence, LC_ALL first; a variable that is set but empty
    // counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(name); v && *v) return v;
    return "C";
}

// Only links a desktop knows how to open safely; xdg-open would also run local files.
bool OpenableScheme(const std::string& url) {
    std::string lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:");
}

void HandToDesktop(const std::string& url) {
    std::string prog = "xdg-open";
    char* argv[] = {prog.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number instead of setting errno.
    if (int err = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ); err != 0) {
        log::Warn("cannot run xdg-open: error {}", err);
        return;
    }
    // Reap it off the main thread so the frame never waits for the desktop.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
}

}  // namespace

std::string Device::InstallId() {
    auto& s = state();
    if (!s.installId.empty()) return s.installId;
    // Kept twice, in its own file and in the encrypted store, because it is what ties a guest to
    // the account: a damaged copy is restored from the other one.
    auto file = Folders::DataFolder() / "install_id";
    auto& secure = store::EncryptedPreferences::Main();
    std::string kept = secure.GetString(kInstallIdKey);
    // From here on an empty string means "no usable copy", for a missing and a malformed value
    // alike.
    if (!LooksLikeId(kept)) kept.clear();
    std::string fromFile;
    if (auto text = store::AtomicFile::Read(file)) {
        std::string id = *text;
        while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.pop_back();
        if (LooksLikeId(id)) {
            fromFile = id;
        } else {
            // fromFile stays empty, so the write further down creates the file anew while the
            // damaged one is kept under another name.
            std::filesystem::path aside = store::AtomicFile::SetAside(file);
            log::Error("install id file is damaged (set aside as {}); {}", aside.string(),
                       kept.empty() ? "this install gets a new id" : "restored from the encrypted store");
        }
    }
    if (!fromFile.empty() && !kept.empty() && fromFile != kept)
        log::Warn("the two copies of the install id differ; the file's is kept");
    // The file wins over the store; a new id is made only when neither copy is usable.
    std::string id = !fromFile.empty() ? fromFile : kept;
    if (id.empty()) {
        // 16 bytes make the 32 digits that LooksLikeId expects.
        id = crypto::RandomHex(16);
        if (id.empty()) {
            log::Error("no randomness for an install id");
            // Nothing is cached or stored, so the next call tries again.
            return {};
        }
    }
    // Only a copy that differs from the chosen id is written, so two matching copies cause no disk
    // writes. A failed write is logged but the id still serves this run.
    if (fromFile != id) {
        if (!kept.empty() && id == kept) log::Info("install id file restored from the encrypted store");
        if (!store::AtomicFile::Write(file, id + "\n"))
            log::Error("cannot keep the install id in {}", file.string());
    }
    if (kept != id) {
        secure.SetString(kInstallIdKey, id);
        if (!secure.Save()) log::Error("cannot keep the install id in the encrypted store");
    }
    return s.installId = id;
}

std::string Device::Model() {
    std::string vendor = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
    std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    if (product.empty()) return "PC";
    return vendor.empty() ? product : vendor + " " + product;
}

std::string Device::OperatingSystem() {
    utsname u{};
    // If uname fails, the plain "Linux" stands in and the distribution name can still be added.
    std::string os = uname(&u) == 0 ? std::string(u.sysname) + " " + u.release : "Linux";
    std::ifstream in("/etc/os-release");
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with("PRETTY_NAME=")) continue;
        // 12 is the length of "PRETTY_NAME=". The value may be wrapped in double quotes, which are
        // dropped as a pair.
        std::string name = line.substr(12);
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
        if (!name.empty()) os += " (" + name + ")";
        break;
    }
    return os;
}

std::string Device::PlatformName() { return Settings::Current().platform; }

std::string Device::AppVersion() { return KESTRINE_VERSION; }

std::string Device::LanguageCode() {
    std::string locale = Locale();
    // These locales name no language, so English is the default; "C.UTF-8" is caught by the prefix
    // test.
    if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return "en";
    // "pt_BR.UTF-8" is cut at index 2 and gives "pt". Without a separator the whole string is
    // kept, so "fr" stays "fr".
    size_t end = locale.find_first_of("_.@");
    std::string code = locale.substr(0, end);
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    return code;
}

SystemLanguage Device::Language() {
    std::string code = LanguageCode();
    if (code == "en") return SystemLanguage::English;
    if (code == "fr") return SystemLanguage::French;
    if (code == "pt") return SystemLanguage::Portuguese;
    return SystemLanguage::Other;
}

void Device::OpenUrl(const std::string& url) {
    auto& s = state();
    // Recorded before the checks, so OpenedLinks() also lists links that were only logged or were
    // refused.
    s.openedLinks.push_back(url);
    if (!s.openExternally) {
        log::Info("open link: {}", url);
        return;
    }
    if (!OpenableScheme(url)) {
        log::Warn("not opening a link that is not http, https or mailto: {}", url);
        return;
    }
    log::Info("opening link: {}", url);
    HandToDesktop(url);
}

std::string Device::MailEscape(std::string_view text) {
    // Form encoding writes a space as '+', which a mailto link would show as a plus sign; "a b"
    // therefore goes from "a+b" to "a%20b".
    std::string encoded = net::FormEncode(text);
    std::string out;
    out.reserve(encoded.size());
    for (char c : encoded) {
        if (c == '+') out += "%20";
        else out += c;
    }
    return out;
}

void Device::OpenMail(const std::string& to, std::string_view subject, std::string_view body) {
    OpenUrl("mailto:" + to + "?subject=" + MailEscape(subject) + "&body=" + MailEscape(body));
}

void Device::SetOpenLinksExternally(bool on) { state().openExternally = on; }

// The reference is to the live list, so it also shows links opened later.
const std::vector<std::string>& Device::OpenedLinks() { return state().openedLinks; }

void Device::KeepScreenAwake(bool on) {
    state().screenAwake = on;
    log::Debug("keep screen awake: {}", on ? "on" : "off");
}

bool Device::screenKeptAwake() { return state().screenAwake; }

bool Device::InternetReachable() { return state().reachable; }

void Device::SetInternetReachable(bool reachable) {
    // Compared before the assignment, so only a real change is logged.
    if (state().reachable != reachable) log::Info("internet {}", reachable ? "reachable" : "not reachable");
    state().reachable = reachable;
}

void Device::ResetForTests() {
    // Drops the cached id too, so the next InstallId() goes back to the stored copies.
    state() = State{};
    // The encrypted store keeps the second copy of the id; the next use reads it afresh.
    store::EncryptedPreferences::CloseMain();
}

}  // namespace engine::device
