#pragma once
// The local game server: an HTTP server on 127.0.0.1 speaking the game's endpoints under
// "/v2/bike_kestrine/", with its state in SQLite. Tests run it in-process on a thread; the
// kestrine-server program runs it on its own.
//
//   gameserver::GameServer server({.databasePath = "/tmp/x.sqlite", .signingKey = key});
//   int port = server.Start(0);          // 0: any free port
//   server.faults().Set("signin/", gameserver::Fault::Http500);
//   ...
//   server.Stop();                       // also ends stalled requests at once
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "server/Database.h"
#include "server/FaultSwitches.h"
#include "server/ServerClock.h"

namespace httplib {
class Server;
}

namespace gameserver {

class StopSignal;
struct ServerContext;

class GameServer {
public:
    struct Options {
        std::string databasePath = ":memory:";
        std::string signingKey;                               // required, never logged
        bool testControls = false;                            // the /test/ switch endpoints
        bool devRoutes = false;                               // the development recorders' /dev/ routes
        std::chrono::milliseconds maxStall = std::chrono::seconds(60);  // longest held stall
    };

    // Opens the database and sets up the endpoints; throws on an empty key or a bad database.
    explicit GameServer(Options options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Binds 127.0.0.1:port (0 picks a free port), serves on a background thread and returns the
    // bound port once connections are accepted. Throws std::runtime_error when the port is taken.
    int Start(int port);
    // Stops serving and joins the thread; idempotent.
    void Stop();

    int port() const { return port_; }
    FaultSwitches& faults() { return faults_; }
    ServerClock& clock() { return clock_; }
    Database& database() { return db_; }

private:
    Options options_;
    Database db_;
    FaultSwitches faults_;
    ServerClock clock_;
    std::unique_ptr<StopSignal> stop_;
    std::unique_ptr<ServerContext> context_;
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace gameserver
