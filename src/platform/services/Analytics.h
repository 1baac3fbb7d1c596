#pragma once
// Analytics: named events with text and integer parameters, kept in the order given.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "services/Service.h"

namespace engine::services {

struct AnalyticsParam {
    std::string name;
    std::variant<int64_t, std::string> value;
};

class Analytics : public Service {
public:
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params = {}) = 0;
};

}  // namespace engine::services
