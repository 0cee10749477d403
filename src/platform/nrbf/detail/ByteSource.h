#pragma once

// A bounded little-endian cursor over the stream. Every read checks the bytes left first and
// fails with the offset, so no caller can run past the end.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace nrbf::detail {

class ByteSource {
public:
    explicit ByteSource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Offset() const { return at_; }
    std::size_t Left() const { return bytes_.size() - at_; }
    std::size_t Size() const { return bytes_.size(); }

    /// Fails unless count bytes are left; what names the thing being read.
    void Need(std::size_t count, std::string_view what) const;

    std::uint8_t U8(std::string_view what);
    std::uint8_t Peek(std::string_view what) const {
        Need(1, what);
        return bytes_[at_];
    }
    std::int32_t I32(std::string_view what);
    std::span<const std::uint8_t> Take(std::size_t count, std::string_view what);

    /// Little-endian integer of sizeof(T) bytes.
    template <class T>
    T Fixed(std::string_view what) {
        const auto bytes = Take(sizeof(T), what);
        std::uint64_t bits = 0;
        for (std::size_t i = sizeof(T); i-- > 0;) bits = (bits << 8) | bytes[i];
        return static_cast<T>(bits);
    }

    /// Length prefix of 7-bit groups, low group first, at most 5 bytes, then UTF-8 text.
    std::string LengthPrefixedString(std::string_view what);

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

}  // namespace nrbf::detail
