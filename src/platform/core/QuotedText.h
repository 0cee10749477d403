#pragma once
// Text from a file, quoted for a log line: one line, printable, whatever bytes the file held.

#include <string>
#include <string_view>

namespace farm {

/// TEXT in double quotes with quotes, backslashes, control characters and bytes that are not
/// UTF-8 written as escapes (\n, \", \x01), so a message naming it stays one readable line.
/// Long text is cut at MAX_BYTES of the original with "..." after the closing quote.
std::string Quoted(std::string_view text, size_t maxBytes = 200);

/// "a" or "an" before WORD, by its first letter ("an Agriculture", "a Wheat").
std::string_view Article(std::string_view word);

}  // namespace farm
