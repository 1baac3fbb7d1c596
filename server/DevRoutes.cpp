// The development recorders' routes, outside the game's base path and only with --dev-routes:
// "POST /dev/test/" keeps the ride text a development recorder sends (checked like a player's
// ride), "GET /dev/" hands back the last one kept. Nothing is stored beyond the running server.
#include <memory>
#include <mutex>

#include "server/Endpoints.h"
#include "server/RideCheck.h"
#include "server/ServerLog.h"

namespace gameserver {

namespace {
constexpr std::size_t kMaxDevRide = 16 * 1024 * 1024;
}

void RegisterDevRoutes(httplib::Server& http) {
    struct Kept {
        std::mutex mutex;
        std::string ride;
    };
    auto kept = std::make_shared<Kept>();
    http.Post(std::string(kDevPath) + "test/", [kept](const httplib::Request& req, httplib::Response& res) {
        auto ride = req.body.size() > kMaxDevRide ? nlohmann::json() : nlohmann::json::parse(req.body, nullptr, false);
        auto check = ride.is_discarded() ? RideCheckResult{false, 0, "not JSON"} : CheckRideText(ride);
        if (!check.ok) {
            res.status = 400;
            res.set_content(nlohmann::json{{"result", "ride refused: " + check.error}}.dump(), "application/json");
            return;
        }
        {
            std::lock_guard lock(kept->mutex);
            kept->ride = ride.dump();
        }
        Log()->info("dev: a recorded ride of {} samples kept", check.samples);
        res.set_content(R"({"result":"success"})", "application/json");
    });
    http.Get(std::string(kDevPath), [kept](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(kept->mutex);
        res.set_content(kept->ride, "application/json");
    });
}

}  // namespace gameserver
