// Switches for a server started as its own process (kestrine-server --test-controls). Outside
// the game's base path so no game request can reach them, and absent without the flag.
//   POST /test/fault  form: path=<endpoint path>&kind=http500|stall|truncated|notjson|drop|set
//                           [&member=NAME]           (drop)
//                           [&members=JSON OBJECT]   (set: the members to replace or add)
//   POST /test/clear  form: [path=<endpoint path>]  (without a path: every switch)
#include "server/Endpoints.h"
#include "server/ServerLog.h"

namespace gameserver {
namespace {

void Answer(httplib::Response& res, int status, std::string_view result) {
    nlohmann::json body = {{"result", result}};
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

}  // namespace

void RegisterTestControls(httplib::Server& http, ServerContext& context) {
    FaultSwitches& faults = context.faults;
    http.Post("/test/fault", [&faults](const httplib::Request& req, httplib::Response& res) {
        Call call(req, ParseForm(req.body));
        auto kind = FaultSwitches::Parse(call.Field("kind"));
        std::string path = call.Field("path");
        if (path.empty() || !kind || (*kind == Fault::DropMember && call.Field("member").empty()))
            return Answer(res, 400, "expected path, kind and (for drop) member");
        if (kind == Fault::SetMembers &&
            !nlohmann::json::parse(call.Field("members"), nullptr, /*allow_exceptions=*/false).is_object())
            return Answer(res, 400, "expected members as a JSON object (for set)");
        faults.Set(path, *kind, call.Field("member"), call.Field("members"));
        Log()->info("test control: fault {} on {}", call.Field("kind"), path);
        Answer(res, 200, "ok");
    });
    http.Post("/test/clear", [&faults](const httplib::Request& req, httplib::Response& res) {
        Call call(req, ParseForm(req.body));
        if (const std::string* path = call.Find("path"))
            faults.Clear(*path);
        else
            faults.ClearAll();
        Answer(res, 200, "ok");
    });
}

}  // namespace gameserver
