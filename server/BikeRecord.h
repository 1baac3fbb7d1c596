#pragma once
// Bike records as the server stores and sends them: JSON objects whose keys are the record's
// field names in the record's order, every number written as text.
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

namespace gameserver {

const std::vector<std::string_view>& BikeRecordKeys();
// The factory record of bike model 0 (the first shop bike): every new account owns one.
nlohmann::ordered_json StarterBike();

}  // namespace gameserver
