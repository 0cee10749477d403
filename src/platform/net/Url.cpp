/*
 * Escapes values for links and decides by scheme which links may be opened. UrlScheme returns an
 * empty string for a malformed scheme, which matches no entry of the list, so IsOpenableUrl
 * refuses such a link.
 */
#include "platform/net/Url.h"

#include <array>
#include <cctype>

namespace farm {
namespace {

constexpr std::array<std::string_view, 3> kOpenableSchemes{"http", "https", "market"};

bool Unreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string PercentEscape(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (const char ch : value) {
        const auto c = static_cast<unsigned char>(ch);
        // Bytes from 0x80 up are escaped without asking the locale-dependent isalnum; '&' (0x26)
        // becomes "%26".
        if (c < 0x80 && Unreserved(c)) {
            out += ch;
            continue;
        }
        out += '%';
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
    }
    return out;
}

std::string UrlScheme(std::string_view url) {
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    std::string scheme;
    for (size_t i = 0; i < colon; ++i) {
        const auto c = static_cast<unsigned char>(url[i]);
        // Digits, '+', '-' and '.' count only after the first character, so "1a:" has no scheme.
        const bool allowed =
            std::isalpha(c) || (i > 0 && (std::isdigit(c) || c == '+' || c == '-' || c == '.'));
        if (c >= 0x80 || !allowed) return {};
        scheme += char(std::tolower(c));
    }
    return scheme;
}

bool IsOpenableUrl(std::string_view url) {
    for (const char ch : url) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7F) return false;
    }
    const std::string scheme = UrlScheme(url);
    // Something must follow the colon: "https:" is 6 long, not more than 5 + 1, and is refused.
    for (std::string_view allowed : kOpenableSchemes)
        if (scheme == allowed) return url.size() > scheme.size() + 1;
    return false;
}

}  // namespace farm
