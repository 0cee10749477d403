/*
 * Turns arbitrary bytes into text that fits on one log line. Quoted cuts the input, has Escaped
 * convert what is left and adds the quotes. Escaped walks the bytes, copying valid UTF-8 sequences
 * whole and writing a high byte that starts none as a hex escape.
 */
#include "platform/core/QuotedText.h"

#include <cctype>
#include <cstdio>

namespace farm {
namespace {

// Length of the valid UTF-8 sequence at TEXT[i] (2 to 4 bytes), or 0 when there is none.
size_t Utf8SequenceLength(std::string_view text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    // The smallest code point that needs this many bytes; anything below it is an overlong form
    // and is refused.
    unsigned min = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, min = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, min = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, min = 0x10000;
    else
        return 0;
    if (i + length > text.size()) return 0;
    // Keeps the payload bits of the lead byte: E2 82 AC has length 3, so the mask is 0x0F and the
    // code grows 0x2, 0x82, 0x20AC.
    unsigned code = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < min || code > 0x10FFFF || surrogate ? 0 : length;
}

void AppendHex(std::string& out, unsigned char c) {
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02X", c);
    out += hex;
}

}  // namespace

std::string Escaped(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            if (const size_t length = Utf8SequenceLength(text, i)) {
                out.append(text.substr(i, length));
                i += length;
            } else {
                // Only one byte is consumed, so a valid character right after a broken one is
                // still recognised.
                AppendHex(out, c), ++i;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20 || c == 0x7F)
                    AppendHex(out, c);
                else
                    out += static_cast<char>(c);
        }
        ++i;
    }
    return out;
}

std::string Quoted(std::string_view text, size_t maxBytes) {
    // The limit counts bytes before escaping, so the result can be longer. A character split by
    // the cut shows up as hex escapes.
    const bool cut = text.size() > maxBytes;
    return "\"" + Escaped(cut ? text.substr(0, maxBytes) : text) + "\"" + (cut ? "..." : "");
}

std::string_view Article(std::string_view word) {
    if (word.empty()) return "a";
    // The cast matters: tolower is undefined for a negative char.
    switch (std::tolower(static_cast<unsigned char>(word[0]))) {
        case 'a':
        case 'e':
        case 'i':
        case 'o':
        case 'u':
            return "an";
        default:
            return "a";
    }
}

}  // namespace farm
