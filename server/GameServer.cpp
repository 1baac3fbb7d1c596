/*
 * Builds the HTTP server over the database, fault switches and clock, then runs it on one
 * background thread. The constructor registers the routes and the log and exception handlers;
 * Start binds the port before that thread begins to listen, and waits until it does. Stop wakes
 * held stalls, stops the listener and joins the thread, and the destructor runs it too. Whether
 * thread_ is joinable is the state that tells a started server from a stopped one.
 */
#include "server/GameServer.h"

#include <atomic>
#include <csignal>
#include <stdexcept>

#include "server/Endpoints.h"
#include "server/ServerLog.h"

namespace gameserver {

GameServer::GameServer(Options options)
    : options_(std::move(options)), db_(options_.databasePath), stop_(std::make_unique<StopSignal>()) {
    if (options_.signingKey.empty()) throw std::invalid_argument("the server needs a signing key");
    context_.reset(new ServerContext{db_, clock_, faults_, *stop_, options_.signingKey, options_.maxStall});
    http_ = std::make_unique<httplib::Server>();

    Routes routes(*http_, *context_);
    RegisterTimeEndpoints(routes);
    RegisterAccountEndpoints(routes);
    RegisterRideEndpoints(routes);
    RegisterBonusEndpoints(routes);
    RegisterRecordedRideEndpoints(routes);
    RegisterGarageEndpoints(routes);
    RegisterPromoEndpoints(routes);
    RegisterPromoPictures(*http_, db_);
    RegisterStoreEndpoints(routes);
    if (options_.testControls) RegisterTestControls(*http_, *context_);
    if (options_.devRoutes) RegisterDevRoutes(*http_);

    http_->set_logger([](const httplib::Request& req, const httplib::Response& res) {
        // The path only: bodies and headers carry passwords and cookies.
        Log()->info("{} {} -> {}", req.method, req.path, res.status);
    });
    http_->set_exception_handler([](const httplib::Request& req, httplib::Response& res, std::exception_ptr) {
        Log()->error("{} {} failed", req.method, req.path);
        res.status = 500;
        res.set_content(R"({"result":"server error"})", "application/json");
    });
}

GameServer::~GameServer() { Stop(); }

int GameServer::Start(int port) {
    // Assigning a new thread over a joinable std::thread would terminate the process, so a second
    // Start is refused first.
    if (thread_.joinable()) throw std::logic_error("server already started");
    // A client that hangs up mid-reply must not kill the process with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    const std::string host = "127.0.0.1";
    if (port == 0) {
        port_ = http_->bind_to_any_port(host);
        if (port_ <= 0) throw std::runtime_error("cannot bind " + host + " to a free port");
    } else {
        if (!http_->bind_to_port(host, port)) throw std::runtime_error("cannot bind " + host + ":" + std::to_string(port));
        port_ = port;
    }
    // The thread sets this flag when listening ends, normally long after Start has returned, so
    // both share ownership instead of the thread referring to a local. It also ends the wait below
    // if listening fails at once.
    auto ended = std::make_shared<std::atomic<bool>>(false);
    thread_ = std::thread([this, ended] {
        http_->listen_after_bind();
        *ended = true;
    });
    // Stop() only reaches a server that has begun listening.
    while (!http_->is_running() && !*ended) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Joining before the throw leaves thread_ not joinable, so a later Stop returns at once.
    if (!http_->is_running()) {
        thread_.join();
        throw std::runtime_error("the server could not listen on port " + std::to_string(port_));
    }
    return port_;
}

void GameServer::Stop() {
    if (!thread_.joinable()) return;
    stop_->Raise();  // first, so the worker threads holding stalls can be joined
    http_->stop();
    thread_.join();
}

}  // namespace gameserver
