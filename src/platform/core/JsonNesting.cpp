/*
 * A single pass over the raw bytes tracks bracket depth and whether it is inside a string,
 * stopping at the first bracket past the limit.
 */
#include "platform/core/JsonNesting.h"

namespace farm {

bool NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character can't end the string
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Closers at depth 0 are ignored, so stray ones can't offset later openers.
            --depth;
        }
    }
    return false;
}

}  // namespace farm
