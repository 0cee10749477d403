/*
 * Parses the game list by splitting twice with one helper: first into lines, then each line into
 * fields. The pieces are views into the caller's text, and strings are copied only for the games
 * that are kept.
 */
#include "services/CrossGame.h"

#include "services/LinkSettings.h"

namespace farm {
namespace {

std::vector<std::string_view> Split(std::string_view text, std::string_view separators, bool skipEmpty) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // The <= lets a trailing separator yield a last empty part: "a;b;" gives "a", "b" and "".
    // After the last part start is size + 1, which ends the loop.
    while (start <= text.size()) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        const std::string_view part = text.substr(start, end - start);
        if (!skipEmpty || !part.empty()) parts.push_back(part);
        start = end + 1;
    }
    return parts;
}

}  // namespace

std::string CrossGame::GetUrl() const {
    return LinkSettings::FromConfig().StorePageOf(bundle);
}

CrossGameList ParseCrossGames(std::string_view text) {
    CrossGameList list;
    for (const std::string_view line : Split(text, "\r\n", true)) {
        // Empty fields are kept, so an empty one does not shift the position of those after it.
        const std::vector<std::string_view> fields = Split(line, ";,", false);
        if (fields.size() < 2) {
            ++list.skippedLines;
            continue;
        }
        list.games.push_back({std::string(fields[0]), std::string(fields[1]),
                              fields.size() > 2 ? std::string(fields[2]) : std::string()});
    }
    return list;
}

}  // namespace farm
