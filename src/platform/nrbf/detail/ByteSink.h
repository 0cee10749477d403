#pragma once

// Little-endian output into a caller's buffer, so repeated saves reuse its capacity.

#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

namespace nrbf::detail {

class ByteSink {
public:
    explicit ByteSink(std::vector<std::uint8_t>& out) : out_(out) {}

    void U8(std::uint8_t value) { out_.push_back(value); }
    void I32(std::int32_t value) { Fixed(value); }
    void F32(float value) { Fixed(std::bit_cast<std::uint32_t>(value)); }
    void F64(double value) { Fixed(std::bit_cast<std::uint64_t>(value)); }

    template <class T>
    void Fixed(T value) {
        auto bits = static_cast<std::uint64_t>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i, bits >>= 8)
            out_.push_back(static_cast<std::uint8_t>(bits));
    }

    /// 7-bit length prefix then the bytes; text that is not UTF-8 is repaired first.
    void LengthPrefixedString(std::string_view text);

private:
    std::vector<std::uint8_t>& out_;
};

}  // namespace nrbf::detail
