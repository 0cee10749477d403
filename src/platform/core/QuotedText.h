#pragma once
// Text from a file, quoted for a log line: one line, printable, whatever bytes the file held.
// Standard library only (the save format's reader uses it too).

#include <string>
#include <string_view>

namespace farm {

/// TEXT in double quotes with quotes, backslashes, control characters and bytes that are not
/// UTF-8 written as escapes (\n, \", \x01), so a message naming it stays one readable line.
/// Long text is cut at MAX_BYTES of the original with "..." after the closing quote.
std::string Quoted(std::string_view text, size_t maxBytes = 200);
/// The same escapes without the quotes and without cutting: for text already set off in a message.
std::string Escaped(std::string_view text);

/// "a" or "an" before WORD, by its first letter ("an Agriculture", "a Wheat").
std::string_view Article(std::string_view word);

}  // namespace farm
