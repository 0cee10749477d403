#pragma once
// Numbers on the apps' command lines: the whole argument must be the number.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace farm {

inline bool ParseDouble(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

// A time on the command line: a number of seconds, never negative.
inline bool ParseSecond(const std::string& text, double& t) {
    return ParseDouble(text, t) && t >= 0;
}

inline bool ParseInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

inline bool ParseUnsigned(const std::string& text, std::uint32_t& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

}  // namespace farm
