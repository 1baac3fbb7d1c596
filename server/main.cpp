// kestrine-server: the local game server for local play and tests.
//
//   kestrine-server --db PATH [--port N] [--settings FILE] [--test-controls] [--dev-routes]
//
// Reads the signing key from the shared settings.json (--settings, else $KESTRINE_SETTINGS, else
// $XDG_CONFIG_HOME/kestrine/settings.json), serves 127.0.0.1:N (0 picks a free port), prints
// "listening on 127.0.0.1:PORT" on stdout once it accepts connections, and stops cleanly on
// SIGINT or SIGTERM.
//
// Adding an endpoint
// ------------------
// Endpoints are grouped by feature, one source file per group (TimeEndpoints.cpp,
// AccountEndpoints.cpp, ...), each with one registration function declared in Endpoints.h and
// called from GameServer's constructor. To add an endpoint, add to its group's function (or
// start a new group file and function):
//
//   routes.Add({.path = "bikebuy/",                                   // after "/v2/bike_kestrine/"
//               .fields = {"Content-Type", "Cookie", "bikeNo", "hashId"},  // the client's order
//               .signatureField = "hashId",                           // omit for unsigned forms
//               .signedText = SignedFields({"bikeNo"}),               // MD5(text + key)
//               .login = Login::Required,                             // when it changes an account
//               .handler = [](Call& call, Sql& sql) {
//                   // call.Field("bikeNo"), *call.account; sql.Query(...) / sql.Run(...) with ?1..
//                   Reply reply = Reply::Result("success");
//                   reply.json["Cash"] = Num(cash);                   // numbers as text
//                   return reply;
//               }});
//
// Shape::Get and Shape::Json select a GET or a JSON post (call.json holds the body); .pattern
// gives a regex for paths that carry arguments (call.PathArg(1)). The handler runs in one
// database transaction; throw to roll it back (the client then sees HTTP 500). New tables or
// columns are new steps at the end of Schema.cpp. Fault switches apply to every endpoint by its
// path with no further work. Test it over HTTP with tests/server/ServerFixture.h.
#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <pthread.h>

#include "server/GameServer.h"
#include "server/ServerLog.h"
#include "server/ServerSettings.h"

int main(int argc, char** argv) {
    CLI::App app{"kestrine-server: the local game server"};
    int port = 8765;
    std::string database;
    std::string settingsPath;
    bool testControls = false;
    app.add_option("--port", port, "port on 127.0.0.1 (0 picks a free one)")->check(CLI::Range(0, 65535));
    app.add_option("--db", database, "SQLite database file (:memory: for a throw-away one)")->required();
    app.add_option("--settings", settingsPath, "settings.json holding the signing key");
    app.add_flag("--test-controls", testControls, "enable the /test/ fault-switch endpoints");
    bool devRoutes = false;
    app.add_flag("--dev-routes", devRoutes, "enable the development recorders' /dev/ routes");
    CLI11_PARSE(app, argc, argv);

    gameserver::ServerSettings settings;
    try {
        settings = gameserver::ServerSettings::Load(settingsPath.empty() ? std::nullopt
                                                                         : std::optional<std::filesystem::path>(settingsPath));
    } catch (const gameserver::SettingsError& e) {
        std::cerr << "kestrine-server: " << e.what() << "\n";
        return 2;
    }

    // Signals are taken by sigwait below, so every thread must have them blocked.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    try {
        gameserver::GameServer server({.databasePath = database,
                                       .signingKey = settings.signingKey,
                                       .testControls = testControls,
                                       .devRoutes = devRoutes});
        int bound = server.Start(port);
        std::cout << "listening on 127.0.0.1:" << bound << std::endl;
        gameserver::Log()->info("serving with settings from {}", settings.path.string());
        int received = 0;
        sigwait(&signals, &received);
        gameserver::Log()->info("stopping");
        server.Stop();
    } catch (const std::exception& e) {
        std::cerr << "kestrine-server: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
