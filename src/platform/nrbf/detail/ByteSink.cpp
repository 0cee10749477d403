/*
 * Encodes text as a length in 7-bit groups followed by its bytes.
 */
#include "platform/nrbf/detail/ByteSink.h"

#include <span>
#include <string>

#include "platform/nrbf/detail/Utf8.h"

namespace nrbf::detail {

void ByteSink::LengthPrefixedString(std::string_view text) {
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                              text.size());
    if (!IsValidUtf8(bytes)) {
        // Restarts on the repaired text so that the prefix counts the repaired bytes; the
        // recursion relies on RepairUtf8 returning valid UTF-8.
        LengthPrefixedString(RepairUtf8(text));
        return;
    }
    auto length = static_cast<std::uint32_t>(text.size());
    // A set high bit means more groups follow: 300 becomes 0xAC 0x02.
    while (length >= 0x80) {
        out_.push_back(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    out_.push_back(static_cast<std::uint8_t>(length));
    out_.insert(out_.end(), bytes.begin(), bytes.end());
}

}  // namespace nrbf::detail
