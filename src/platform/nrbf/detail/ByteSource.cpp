/*
 * Implements the checked reads: each goes through Need before it touches bytes_, and at_ moves
 * only once the check has passed. A failure is thrown as a StreamError with an offset, so the
 * caller gets no partial value, though bytes consumed earlier in a compound read stay consumed.
 */
#include "platform/nrbf/detail/ByteSource.h"

#include "platform/nrbf/detail/StreamError.h"
#include "platform/nrbf/detail/Utf8.h"

namespace nrbf::detail {

void Fail(std::size_t offset, std::string reason) {
    throw StreamError{offset, std::move(reason)};
}

void ByteSource::Need(std::size_t count, std::string_view what) const {
    if (count <= Left()) return;
    Fail(at_, "stream ends inside " + std::string(what) + ": needs " + std::to_string(count) + " bytes, " +
                  std::to_string(Left()) + " left");
}

std::uint8_t ByteSource::U8(std::string_view what) {
    Need(1, what);
    return bytes_[at_++];
}

std::int32_t ByteSource::I32(std::string_view what) {
    return Fixed<std::int32_t>(what);
}

std::span<const std::uint8_t> ByteSource::Take(std::size_t count, std::string_view what) {
    Need(count, what);
    // A view into the source's bytes, valid only as long as they are.
    const auto taken = bytes_.subspan(at_, count);
    at_ += count;
    return taken;
}

std::string ByteSource::LengthPrefixedString(std::string_view what) {
    const std::size_t start = at_;
    std::uint64_t length = 0;
    for (int group = 0;; ++group) {
        // Five groups carry up to 35 bits, so length is 64 bits wide and is range-checked after
        // the loop. 0xAC 0x02 gives 0x2C + (2 << 7) = 300.
        if (group == 5) Fail(start, std::string(what) + " length prefix runs past 5 bytes");
        const std::uint8_t byte = U8(what);
        length |= std::uint64_t{byte & 0x7Fu} << (7 * group);
        if ((byte & 0x80) == 0) break;
    }
    if (length > 0x7FFFFFFF)
        Fail(start, std::string(what) + " length " + std::to_string(length) + " is out of range");
    if (length > Left()) {
        Fail(start, std::string(what) + " length " + std::to_string(length) + " exceeds the " +
                        std::to_string(Left()) + " bytes left");
    }
    const auto text = Take(static_cast<std::size_t>(length), what);
    if (!IsValidUtf8(text)) Fail(start, std::string(what) + " is not valid UTF-8");
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

}  // namespace nrbf::detail
