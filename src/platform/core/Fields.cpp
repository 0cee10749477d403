#include "platform/core/Fields.h"

#include <cstdlib>

namespace farm {

std::string ReadContext::FieldPath() const {
    std::string path;
    for (const std::string& part : _fieldPath) {
        if (!path.empty() && part.front() != '[') path += '.';
        path += part;
    }
    return path;
}

void ReadFloats(const Json& j, std::span<float> out, size_t minimum, ReadContext& ctx) {
    if (!j.is_array() || j.size() < minimum || j.size() > out.size())
        ctx.Fail("expected an array of " + std::to_string(minimum) +
                 (minimum == out.size() ? "" : " to " + std::to_string(out.size())) + " numbers, got " +
                 j.dump());
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) ctx.Fail("expected numbers, got " + j.dump());
        out[i] = j[i].get<float>();
    }
}

void FieldTraits<Quaternion>::Read(const Json& j, Quaternion& v, ReadContext& ctx) {
    float values[4] = {0, 0, 0, 1};
    ReadFloats(j, values, 3, ctx);
    if (j.size() == 3) {
        v = math::FromEuler({values[0], values[1], values[2]});
    } else {
        Quaternion q(values[3], values[0], values[1], values[2]);
        if (glm::length(q) < 1e-6f) ctx.Fail("a rotation quaternion can't be zero");
        v = glm::normalize(q);
    }
}

namespace {

bool ParseHexColor(const std::string& text, Color& c) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    for (size_t i = 1; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    auto byte = [&](size_t at) {
        return float(std::strtol(text.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
    };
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
    float values[4] = {1, 1, 1, 1};
    ReadFloats(j, values, 3, ctx);
    v = {values[0], values[1], values[2], values[3]};
}

}  // namespace farm
