#pragma once
// What the garages and the upgrade menu print: numbers in general format (up to 7 significant
// digits, no trailing zeros, no decimal point for whole values) and the owned-item price label.

#include <cstdio>
#include <string>

namespace farm {

/// The price line of an owned item: "GO" and five spaces.
inline constexpr const char* kOwnedLabel = "GO     ";

inline std::string GeneralNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", value);
    return text;
}

}  // namespace farm
