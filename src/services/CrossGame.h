#pragma once
// The promotion server's list of games: one game a line (lines split at CR or LF, empty ones
// skipped), fields split at ";" or ",": the picture's address, the store bundle, optionally the
// other store's id. Lines with fewer than two fields are left out.

#include <string>
#include <string_view>
#include <vector>

namespace farm {

struct CrossGame {
    std::string img;
    std::string bundle;
    std::string iosId;

    /// The app store's page of `bundle`.
    std::string GetUrl() const;
};

struct CrossGameList {
    std::vector<CrossGame> games;
    int skippedLines = 0;  // non-empty lines with fewer than two fields
};

CrossGameList ParseCrossGames(std::string_view text);

}  // namespace farm
