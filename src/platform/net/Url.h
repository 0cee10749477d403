#pragma once
// Building links from parts: every value put into a link goes through PercentEscape, so a title
// with "&", quotes or spaces stays one value and cannot add parameters of its own.

#include <string>
#include <string_view>

namespace farm {

/// The bytes of `value` with everything but letters, digits and "-._~" written as %XX (UTF-8
/// bytes one by one, upper-case hex), as a query value or a path segment needs.
std::string PercentEscape(std::string_view value);

/// The scheme of `url` in lower case ("https" for "HTTPS://x"), empty when it has none.
std::string UrlScheme(std::string_view url);

/// A link the game may hand to the desktop: http, https or the app store's own scheme, with no
/// spaces or control characters in it.
bool IsOpenableUrl(std::string_view url);

}  // namespace farm
