#pragma once
// URL-encoded form bodies as browsers write them: letters, digits and "*-._" stay, a blank
// becomes "+", every other byte of the UTF-8 text becomes "%XX" with upper-case hex digits.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::net {

// Form fields in the order they are sent. A name may repeat.
using Form = std::vector<std::pair<std::string, std::string>>;

std::string FormEncode(std::string_view text);
// "name=value&name=value", each part encoded.
std::string EncodeForm(const Form& fields);

}  // namespace engine::net
