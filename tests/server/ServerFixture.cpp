/*
 * Gives tests a game server to talk to, either inside the test process or as a spawned program,
 * and the helpers to build requests and read replies. Form fields pass through FormBody into a
 * POST by LocalServer, and Body turns the reply into JSON. A LocalServer's port and signing key
 * feed its URLs, its signatures and the settings file written for the game side, so all of these
 * agree. ChildServer learns its port by reading the program's standard output, and must reap the
 * process it started. Each server keeps its scratch files in its own TempDir.
 */
#include "server/ServerFixture.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "server/Crypto.h"
#include "server/Endpoint.h"

extern char** environ;

namespace testserver {

// Works on bytes, so a UTF-8 "é" becomes "%C3%A9", and a space becomes "%20", not "+". The loop
// variable must stay unsigned: a negative char shifted right would index before the start of
// kDigits.
std::string UrlEncode(std::string_view text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kDigits[c >> 4]);
            out.push_back(kDigits[c & 15]);
        }
    }
    return out;
}

std::string FormBody(const Fields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += UrlEncode(name) + "=" + UrlEncode(value);
    }
    return body;
}

nlohmann::json Body(const httplib::Result& res) {
    // No response at all and a body that is not JSON end in the same discarded value, so a caller
    // checks is_discarded() rather than catching an exception.
    if (!res) return nlohmann::json(nlohmann::json::value_t::discarded);
    return nlohmann::json::parse(res->body, nullptr, /*allow_exceptions=*/false);
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrine-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the pattern has to be a writable string, and path_ is
    // taken from it only after the call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of a destructor, which
    // would end the test program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path WriteSettingsFile(const std::filesystem::path& dir, const std::string& baseUrl,
                                        const std::string& signingKey, const nlohmann::json& overrides) {
    nlohmann::ordered_json settings = {
        {"server_base_url", baseUrl},
        {"signing_key", signingKey},
        {"platform", "Linux"},
        {"leaderboard_id", "kestrine_leaderboard"},
        {"store_url", baseUrl + "store"},
        {"privacy_url", baseUrl + "privacy"},
        {"update_url", baseUrl + "update"},
        {"support_mail", "support@localhost"},
        {"event_image_base_url", baseUrl + "images/"},
        {"ad_unit_rewarded", "local-rewarded"},
        {"ad_unit_interstitial", "local-interstitial"},
        {"request_timeout_seconds", 30},
        {"editor", false},
    };
    // The default argument is a null JSON value, which is not an object and so changes nothing.
    if (overrides.is_object())
        for (const auto& [key, value] : overrides.items()) settings[key] = value;
    std::filesystem::path path = dir / "settings.json";
    {
        std::ofstream out(path, std::ios::trunc);
        out << settings.dump(2) << "\n";
    }
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    return path;
}

// Members are initialised in the order the class declares them: dir_ must exist before dbPath_ is
// built from it. Destruction runs backwards, so server_ is gone before its database folder is
// removed.
LocalServer::LocalServer(Options options)
    : key_(options.signingKey.empty() ? gameserver::RandomHex(16) : options.signingKey),
      dbPath_(dir_.path() / "server.sqlite") {
    server_ = std::make_unique<gameserver::GameServer>(gameserver::GameServer::Options{
        .databasePath = dbPath_.string(), .signingKey = key_, .testControls = false, .devRoutes = options.devRoutes,
        .maxStall = options.maxStall});
    port_ = server_->Start(0);
}

LocalServer::~LocalServer() { server_->Stop(); }

std::string LocalServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

std::string LocalServer::Path(std::string_view endpoint) { return std::string(gameserver::kBasePath) + std::string(endpoint); }

// The key follows the text; swapping the two would give another digest.
std::string LocalServer::Sign(std::string_view text) const { return gameserver::Md5Hex(std::string(text) + key_); }

std::filesystem::path LocalServer::WriteGameSettings(const std::filesystem::path& dir, const nlohmann::json& overrides) const {
    return WriteSettingsFile(dir, baseUrl(), key_, overrides);
}

httplib::Client LocalServer::Client() const {
    httplib::Client client("127.0.0.1", port_);
    client.set_read_timeout(std::chrono::seconds(20));
    return client;
}

// A new client per request carries no connection or cookie over from the last one, so a session
// has to be passed in the fields or headers.
httplib::Result LocalServer::PostForm(std::string_view endpoint, const Fields& fields, const httplib::Headers& headers) const {
    return Client().Post(Path(endpoint), headers, FormBody(fields), "application/x-www-form-urlencoded");
}

httplib::Result LocalServer::Get(std::string_view endpoint, const httplib::Headers& headers) const {
    return Client().Get(Path(endpoint), headers);
}

ChildServer::ChildServer(const std::filesystem::path& settings, const std::filesystem::path& database,
                         std::vector<std::string> extraArgs) {
    std::vector<std::string> args = {KESTRINE_SERVER_EXE, "--port", "0", "--db", database.string(), "--settings",
                                     settings.string()};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    std::vector<char*> argv;
    // argv points into the strings of args, so args must not grow or change from here until the
    // spawn.
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe failed");
    std::string errPath = (dir_.path() / "stderr.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // A file takes any amount of error output without a reader, while an undrained pipe would fill
    // up and block the child.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end, or read would never report end of file after the
    // child exits and the loop would wait out its deadline.
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        throw std::runtime_error("cannot start " + args[0]);
    }

    // Read stdout until the "listening on" line, or until the program ends.
    std::string text;
    const std::string marker = "listening on 127.0.0.1:";
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd fd{out[0], POLLIN, 0};
        // A timeout or an interrupted poll only leads back to the deadline check.
        if (poll(&fd, 1, 100) <= 0) continue;
        char buf[256];
        ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) break;  // the program closed stdout: it has ended
        text.append(buf, static_cast<std::size_t>(n));
        auto at = text.find(marker);
        // Reads can split the line anywhere, so the search covers all the text so far and waits
        // for the newline: "...:41" followed by "237\n" must give 41237, not 41.
        if (at != std::string::npos && text.find('\n', at) != std::string::npos) {
            port_ = std::atoi(text.c_str() + at + marker.size());
            break;
        }
    }
    close(out[0]);
    // Reaps a child that ended early, whose own exit status survives the late SIGTERM, or ends one
    // that never announced a port.
    if (port_ == 0) Stop();
}

ChildServer::~ChildServer() { Stop(); }

httplib::Client ChildServer::Client() const {
    httplib::Client client("127.0.0.1", port_);
    client.set_read_timeout(std::chrono::seconds(20));
    return client;
}

int ChildServer::Stop() {
    // The guard makes a second call, such as the destructor's, return the saved code. It also
    // keeps kill from getting pid -1, which would signal every process the user may signal.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        pid_ = -1;
    }
    return exitCode_.value_or(-1);
}

std::string ChildServer::stderrText() const {
    std::ifstream in(dir_.path() / "stderr.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace testserver
