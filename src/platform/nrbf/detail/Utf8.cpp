#include "platform/nrbf/detail/Utf8.h"

namespace nrbf::detail {

namespace {

bool IsContinuation(std::uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

// Length of the well-formed sequence at the start of bytes, 0 if there is none.
std::size_t WellFormedPrefix(std::span<const std::uint8_t> bytes) {
    const std::size_t length = Utf8SequenceLength(bytes[0]);
    if (length == 0 || length > bytes.size()) return 0;
    return DecodeUtf8(bytes.first(length)) ? length : 0;
}

}  // namespace

std::size_t Utf8SequenceLength(std::uint8_t lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

std::optional<char32_t> DecodeUtf8(std::span<const std::uint8_t> sequence) {
    if (sequence.empty() || Utf8SequenceLength(sequence[0]) != sequence.size()) return std::nullopt;
    if (sequence.size() == 1) return char32_t{sequence[0]};
    static constexpr std::uint8_t kLeadMask[] = {0, 0, 0x1F, 0x0F, 0x07};
    char32_t code = sequence[0] & kLeadMask[sequence.size()];
    for (std::size_t i = 1; i < sequence.size(); ++i) {
        if (!IsContinuation(sequence[i])) return std::nullopt;
        code = (code << 6) | (sequence[i] & 0x3F);
    }
    // Overlong forms, UTF-16 surrogates and values past U+10FFFF are not UTF-8.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[sequence.size()]) return std::nullopt;
    if (code >= 0xD800 && code <= 0xDFFF) return std::nullopt;
    if (code > 0x10FFFF) return std::nullopt;
    return code;
}

bool IsValidUtf8(std::span<const std::uint8_t> bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (bytes[i] < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = WellFormedPrefix(bytes.subspan(i));
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string RepairUtf8(std::string_view text) {
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                              text.size());
    std::string repaired;
    repaired.reserve(text.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t length = WellFormedPrefix(bytes.subspan(i));
        if (length == 0) {
            repaired += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        repaired.append(text.substr(i, length));
        i += length;
    }
    return repaired;
}

}  // namespace nrbf::detail
