#pragma once
// The dairy's percentage signs: a level in its shortest decimal form and a percent sign ("30%",
// "62.5%").

#include <charconv>
#include <string>

namespace farm {

inline std::string ShortestDecimal(float value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

inline std::string PercentText(float value) {
    return ShortestDecimal(value) + "%";
}

}  // namespace farm
