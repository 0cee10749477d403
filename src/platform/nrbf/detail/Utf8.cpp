#include "platform/nrbf/detail/Utf8.h"

namespace nrbf::detail {

namespace {

// The second byte of some sequences has a narrower range; that alone rules out overlong forms,
// UTF-16 surrogates and values past U+10FFFF.
bool FitsAsContinuation(std::uint8_t lead, std::size_t position, std::uint8_t byte) {
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (position == 1) {
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    }
    return byte >= low && byte <= high;
}

// Length of the sequence at the start of bytes: the whole of a well-formed one, else the maximal
// ill-formed part that one U+FFFD stands for, as .NET's decoder counts it.
std::size_t Scan(std::span<const std::uint8_t> bytes, bool& wellFormed) {
    const std::size_t length = Utf8SequenceLength(bytes[0]);
    wellFormed = length != 0;
    if (length <= 1) return 1;
    for (std::size_t k = 1; k < length; ++k) {
        if (k >= bytes.size() || !FitsAsContinuation(bytes[0], k, bytes[k])) {
            wellFormed = false;
            return k;
        }
    }
    return length;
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
    bool wellFormed = false;
    if (sequence.empty() || Scan(sequence, wellFormed) != sequence.size() || !wellFormed) return std::nullopt;
    static constexpr std::uint8_t kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t code = sequence[0] & kLeadMask[sequence.size()];
    for (std::size_t i = 1; i < sequence.size(); ++i) code = (code << 6) | (sequence[i] & 0x3F);
    return code;
}

bool IsValidUtf8(std::span<const std::uint8_t> bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (bytes[i] < 0x80) {
            ++i;
            continue;
        }
        bool wellFormed = false;
        i += Scan(bytes.subspan(i), wellFormed);
        if (!wellFormed) return false;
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
        bool wellFormed = false;
        const std::size_t length = Scan(bytes.subspan(i), wellFormed);
        if (wellFormed) {
            repaired.append(text.substr(i, length));
        } else {
            repaired += "\xEF\xBF\xBD";
        }
        i += length;
    }
    return repaired;
}

}  // namespace nrbf::detail
