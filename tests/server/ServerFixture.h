#pragma once
// The local game server for tests: in-process on a free port with a fresh database
// (LocalServer), or as the kestrine-server program (ChildServer). Game-side integration tests
// reuse it:
//
//   testserver::LocalServer server;                       // running; stopped by the destructor
//   auto settings = server.WriteGameSettings(dir.path()); // settings.json for the game side
//   server.faults().Set("signin/", gameserver::Fault::Stall);
//   auto res = server.PostForm("checkusername/", {{"Content-Type", "application/json"},
//                                                  {"username", "rider"}});
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/GameServer.h"

namespace testserver {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Form encoding as the game's HTTP client writes it, fields in the given order.
std::string UrlEncode(std::string_view text);
std::string FormBody(const Fields& fields);
// The JSON body of a reply, or a discarded value when it is not JSON.
nlohmann::json Body(const httplib::Result& res);

// A private temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Writes the game's settings.json (mode 0600) for a server at `baseUrl`; `overrides` replaces or
// adds keys (for instance a short "request_timeout_seconds"). Returns the file's path.
std::filesystem::path WriteSettingsFile(const std::filesystem::path& dir, const std::string& baseUrl,
                                        const std::string& signingKey, const nlohmann::json& overrides = {});

class LocalServer {
public:
    struct Options {
        std::string signingKey{};  // empty: a random key per server
        std::chrono::milliseconds maxStall = std::chrono::seconds(20);
        bool devRoutes = false;  // the development recorders' /dev/ routes
    };

    LocalServer() : LocalServer(Options{}) {}
    explicit LocalServer(Options options);
    ~LocalServer();

    int port() const { return port_; }
    std::string baseUrl() const;                          // "http://127.0.0.1:PORT/"
    static std::string Path(std::string_view endpoint);  // "/v2/bike_kestrine/" + endpoint
    const std::string& signingKey() const { return key_; }
    std::string Sign(std::string_view text) const;  // the request signature of `text`
    const std::filesystem::path& databasePath() const { return dbPath_; }

    gameserver::GameServer& server() { return *server_; }
    gameserver::FaultSwitches& faults() { return server_->faults(); }
    gameserver::ServerClock& clock() { return server_->clock(); }

    std::filesystem::path WriteGameSettings(const std::filesystem::path& dir, const nlohmann::json& overrides = {}) const;

    httplib::Client Client() const;
    httplib::Result PostForm(std::string_view endpoint, const Fields& fields, const httplib::Headers& headers = {}) const;
    httplib::Result Get(std::string_view endpoint, const httplib::Headers& headers = {}) const;

    void Stop() { server_->Stop(); }

private:
    std::string key_;
    TempDir dir_;
    std::filesystem::path dbPath_;
    std::unique_ptr<gameserver::GameServer> server_;
    int port_ = 0;
};

// kestrine-server started as a child process; its stderr goes to a file that stderrText() reads.
class ChildServer {
public:
    // Starts the program with --port 0 and waits for its "listening on" line. When it exits
    // first, port() is 0 and exitCode() tells why.
    ChildServer(const std::filesystem::path& settings, const std::filesystem::path& database,
                std::vector<std::string> extraArgs = {});
    ~ChildServer();
    ChildServer(const ChildServer&) = delete;
    ChildServer& operator=(const ChildServer&) = delete;

    int port() const { return port_; }
    httplib::Client Client() const;
    // SIGTERM, then waits; returns the exit code (-1 when killed by a signal).
    int Stop();
    std::optional<int> exitCode() const { return exitCode_; }
    std::string stderrText() const;

private:
    TempDir dir_;
    int pid_ = -1;
    int port_ = 0;
    std::optional<int> exitCode_;
};

}  // namespace testserver
