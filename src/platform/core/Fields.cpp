/*
 * Turns JSON values into C++ field values and reports bad ones through the ReadContext. The
 * readers in the header call these helpers, which check the kind and range of a value before
 * storing it. Fail does not return, so the line after a check can rely on it. Numbers go through
 * one range-checked template, while vectors, rotations and colour arrays share ReadFloats. The
 * context's field path, pushed and popped by the nested readers, tells where in the data a value
 * sits.
 */
#include "platform/core/Fields.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

namespace farm {

// Joins the parts with dots, except before an index: "tasks", "[2]", "name" gives "tasks[2].name".
std::string ReadContext::FieldPath() const {
    std::string path;
    for (const std::string& part : _fieldPath) {
        if (!path.empty() && part.front() != '[') path += '.';
        path += part;
    }
    return path;
}

namespace {

// Compares non-negative values as 64-bit unsigned, since the largest unsigned long long has no
// signed equivalent. For unsigned char, 300 exceeds 255 and is refused; for signed char, -129 lies
// below -128. A negative number never fits an unsigned type.
template <class T>
bool FitsInteger(const Json& j) {
    const auto max = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    if (j.is_number_unsigned()) return j.get<std::uint64_t>() <= max;
    const auto n = j.get<std::int64_t>();
    if (n < 0) return std::is_signed_v<T> && n >= static_cast<std::int64_t>(std::numeric_limits<T>::min());
    return static_cast<std::uint64_t>(n) <= max;
}

// Compares before narrowing, while the value is still finite: 3.5e38 is refused for a float but
// fits a double.
template <class T>
bool FitsFloat(const Json& j) {
    const long double x = j.get<long double>();
    return std::isfinite(x) && std::abs(x) <= static_cast<long double>(std::numeric_limits<T>::max());
}

}  // namespace

namespace detail {

std::string Dump(const Json& j) {
    return j.dump();
}

void ReadBool(const Json& j, bool& v, ReadContext& ctx) {
    if (!j.is_boolean()) ctx.Fail("expected true or false, got " + j.dump());
    v = j.get<bool>();
}

void ReadString(const Json& j, std::string& v, ReadContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected a string, got " + j.dump());
    v = j.get<std::string>();
}

namespace {

// A number the field can't hold is refused, not wrapped or turned into infinity: 1e308 read into a
// float position would be infinite, 2147483648 into an int negative.
template <class T>
void ReadArithmetic(const Json& j, T& v, ReadContext& ctx) {
    if constexpr (std::is_integral_v<T>) {
        // The JSON kind decides, not the value: 2.0 is stored as a float and is refused for an
        // integer field.
        if (!j.is_number_integer()) ctx.Fail("expected an integer, got " + j.dump());
        if (!FitsInteger<T>(j)) ctx.Fail(j.dump() + " is out of range for this field");
    } else {
        if (!j.is_number()) ctx.Fail("expected a number, got " + j.dump());
        if (!FitsFloat<T>(j)) ctx.Fail(j.dump() + " is out of range for this field");
    }
    v = j.get<T>();
}

}  // namespace

// clang-format off
void ReadNumber(const Json& j, signed char& v, ReadContext& ctx) { ReadArithmetic(j, v, ctx); }
void ReadNumber(const Json& j, unsigned char& v, ReadContext& ctx) { ReadArithmetic(j, v, ctx); }
// char is distinct from signed char and unsigned char, and a char& binds to neither, so it needs
// its own overload.
void ReadNumber(const Json& j, char& v, ReadContext& ctx) { ReadArithmetic(j, v, ctx); }
void ReadNumber(const Json& j, short& v, ReadContext& ctx) { ReadArithmetic(j, v, ctx); }
void ReadNumber(const Json& j, unsigned short& v, ReadContext& ctx) { ReadArithmetic(j, v, ctx); }
void ReadNumber(const Json& j, int& v, ReadContext& ctx) { ReadArithmetic(j, v, ctx); }
void ReadNumber(const Json& j, unsigned& v, ReadContext& ctx) { ReadArithmetic(j, v, ctx); }
void ReadNumber(const Json& j, long& v, ReadContext& ctx) { ReadArithmetic(j, v, ctx); }
void ReadNumber(const Json& j, unsigned long& v, ReadContext& ctx) { ReadArithmetic(j, v, ctx); }
void ReadNumber(const Json& j, long long& v, ReadContext& ctx) { ReadArithmetic(j, v, ctx); }
void ReadNumber(const Json& j, unsigned long long& v, ReadContext& ctx) { ReadArithmetic(j, v, ctx); }
void ReadNumber(const Json& j, float& v, ReadContext& ctx) { ReadArithmetic(j, v, ctx); }
void ReadNumber(const Json& j, double& v, ReadContext& ctx) { ReadArithmetic(j, v, ctx); }
void ReadNumber(const Json& j, long double& v, ReadContext& ctx) { ReadArithmetic(j, v, ctx); }
// clang-format on

bool IsNull(const Json& j) {
    return j.is_null();
}

// Returns false instead of failing, so the enum reader can go on to try an integer.
bool StringValue(const Json& j, std::string& text) {
    if (!j.is_string()) return false;
    text = j.get<std::string>();
    return true;
}

bool IntegerValue(const Json& j, long long& value) {
    if (!j.is_number_integer()) return false;
    value = j.get<long long>();
    return true;
}

size_t ArraySize(const Json& j, ReadContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected an array, got " + j.dump());
    return j.size();
}

// The index must be below the size ArraySize returned; it is not checked here.
const Json& Element(const Json& array, size_t index) {
    return array[index];
}

// Members arrive in sorted key order, not file order, because the JSON object is a sorted map.
// `state` carries the caller's data, as a plain function pointer can't capture any.
void ForEachMember(const Json& j, ReadContext& ctx, MemberVisitor visit, void* state) {
    if (!j.is_object()) ctx.Fail("expected an object, got " + j.dump());
    for (auto it = j.begin(); it != j.end(); ++it) visit(state, it.key(), it.value());
}

}  // namespace detail

// Entries past the end of a shorter array keep what the caller put in `out`, which is how optional
// values get their defaults. A failure midway leaves the earlier entries already written.
void ReadFloats(const Json& j, std::span<float> out, size_t minimum, ReadContext& ctx) {
    if (!j.is_array() || j.size() < minimum || j.size() > out.size())
        ctx.Fail("expected an array of " + std::to_string(minimum) +
                 (minimum == out.size() ? "" : " to " + std::to_string(out.size())) + " numbers, got " +
                 j.dump());
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) ctx.Fail("expected numbers, got " + j.dump());
        if (!FitsFloat<float>(j[i])) ctx.Fail(j[i].dump() + " is out of range for a float");
        out[i] = j[i].get<float>();
    }
}

void FieldTraits<Quaternion>::Read(const Json& j, Quaternion& v, ReadContext& ctx) {
    float values[4] = {0, 0, 0, 1};
    ReadFloats(j, values, 3, ctx);
    if (j.size() == 3) {
        v = math::FromEuler({values[0], values[1], values[2]});
    } else {
        // The data has w last but the constructor takes it first.
        Quaternion q(values[3], values[0], values[1], values[2]);
        // Normalizing divides by the length, so a near-zero one must be refused first. [0, 0, 0,
        // 2] passes and becomes [0, 0, 0, 1].
        if (glm::length(q) < 1e-6f) ctx.Fail("a rotation quaternion can't be zero");
        v = glm::normalize(q);
    }
}

namespace {

bool ParseHexColor(const std::string& text, Color& c) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    // strtol would quietly read a bad digit pair as 0 or stop early, so each digit is checked
    // beforehand.
    for (size_t i = 1; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    auto byte = [&](size_t at) {
        return float(std::strtol(text.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
    };
    // "#FF8000" gives 1, about 0.502 and 0, with alpha 1 because no fourth pair is present.
    c = {byte(1), byte(3), byte(5), text.size() == 9 ? byte(7) : 1.0f};
    return true;
}

}  // namespace

void FieldTraits<Color>::Read(const Json& j, Color& v, ReadContext& ctx) {
    if (j.is_string()) {
        if (!ParseHexColor(j.get<std::string>(), v))
            ctx.Fail("expected a colour like \"#RRGGBB\", got " + j.dump());
        return;
    }
    // Alpha starts at 1, so a three-number colour is opaque.
    float values[4] = {1, 1, 1, 1};
    ReadFloats(j, values, 3, ctx);
    v = {values[0], values[1], values[2], values[3]};
}

}  // namespace farm
