// Fuzz target of the server-reply reader and the record mappers a profile reply feeds: any
// bytes as a reply body. The reader never crashes and keeps its own promises: an integer it
// hands out is the member's, a missing one stops only the routine that required it.
#include <string>

#include "FuzzCheck.h"
#include "ServerCommunication/Reply.h"
#include "core/Routine.h"
#include "menu/Records.h"

namespace {

void ReadMember(const Reply& reply, std::string_view key) {
    auto number = reply.Int(key);
    auto text = reply.Text(key);
    auto jsonText = reply.JsonText(key);
    Check(!number || reply.Has(key));
    Check(!text || reply.Has(key));
    Check(reply.Has(key) == jsonText.has_value());
    try {
        Check(reply.RequireInt(key) == number.value_or(-1) || !number);
        Check(number.has_value());
    } catch (const engine::RoutineStop&) {
        Check(!number);
    }
    for (size_t i : {size_t{0}, size_t{1}, size_t{7}, static_cast<size_t>(-1)}) {
        (void)reply.NumberAt(key, i);
        (void)reply.TextAt(key, i);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const std::string_view body = AsText(data, size);
    const Reply reply(body);
    Check(reply.succeeded() == reply.resultContains("success"));
    for (const char* key : {"result", "Cash", "Coupon", "BikeDetails", "bikes", "purchaseid", "TotalPing", "message"})
        ReadMember(reply, key);
    // The members the reply itself names, whatever they are called.
    if (reply.json().is_object()) {
        int n = 0;
        for (const auto& [key, value] : reply.json().items()) {
            if (++n > 16) break;
            ReadMember(reply, key);
        }
        // A profile's owned bikes and gear, mapped by field name.
        for (const char* key : {"BikeDetails", "bikes"})
            if (reply.json().contains(key) && reply.json()[key].is_array())
                for (const auto& b : reply.json()[key]) (void)BikeObject::FromJson(b);
        if (reply.json().contains("PlayerGears")) (void)PlayerGears::FromJson(reply.json()["PlayerGears"]);
    }
    (void)JsonHelper::getJsonArray<BikeObject>(body);
    (void)JsonHelper::getJsonArray<PlayerGears>(body);
    return 0;
}
