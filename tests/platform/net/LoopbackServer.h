#pragma once
// A real HTTP server on a free loopback port for the client tests. It records every request
// and offers a few misbehaving endpoints; Release() lets stalled handlers go so that the
// server can stop quickly at the end of a test.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SeenRequest {
    std::string method, path, body;
    std::multimap<std::string, std::string> headers;  // without the server's REMOTE_/LOCAL_ entries
};

class LoopbackServer {
public:
    LoopbackServer() {
        auto record = [this](const httplib::Request& req, httplib::Response& res) {
            SeenRequest seen{req.method, req.path, req.body, {}};
            for (const auto& [k, v] : req.headers)
                if (!k.starts_with("REMOTE_") && !k.starts_with("LOCAL_")) seen.headers.emplace(k, v);
            {
                std::lock_guard lock(mutex_);
                seen_.push_back(std::move(seen));
            }
            cv_.notify_all();
            res.set_content("ok", "text/plain");
        };
        server_.Get("/echo", record);
        server_.Post("/echo", record);
        server_.Get("/login", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Set-Cookie", "session=s1; Path=/");
            res.set_content("{\"result\":\"success\"}", "application/json");
        });
        server_.Get("/fail500", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("{\"result\":\"error\"}", "application/json");
        });
        server_.Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string("\x89PNG\r\n\x1a\n\0\0\xff", 11), "image/png");
        });
        server_.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            cv_.wait_for(lock, std::chrono::seconds(5), [this] { return released_; });
            res.set_content("late", "text/plain");
        });
        // The reply comes in pieces with pauses between them.
        server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                for (int i = 0; i < 5; ++i) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(40));
                    std::string piece = "piece" + std::to_string(i) + ";";
                    if (!sink.write(piece.data(), piece.size())) return false;
                }
                sink.done();
                return true;
            });
        });
        // Answers only once "/second" has arrived: both must be in flight together.
        server_.Get("/first", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            bool met = cv_.wait_for(lock, std::chrono::seconds(3), [this] { return secondArrived_; });
            res.status = met ? 200 : 503;
            res.set_content(met ? "first" : "second never came", "text/plain");
        });
        server_.Get("/second", [this](const httplib::Request&, httplib::Response& res) {
            {
                std::lock_guard lock(mutex_);
                secondArrived_ = true;
            }
            cv_.notify_all();
            res.set_content("second", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() before the loop runs would be lost and the join below would hang.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~LoopbackServer() {
        Release();
        server_.stop();
        thread_.join();
    }

    void Release() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        cv_.notify_all();
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    std::string hostHeader() const { return "127.0.0.1:" + std::to_string(port_); }

    std::vector<SeenRequest> seen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable cv_;
    std::vector<SeenRequest> seen_;
    bool released_ = false;
    bool secondArrived_ = false;
};
