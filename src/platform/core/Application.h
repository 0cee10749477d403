#pragma once
// Facts about the running game: where its lasting files go, its bundle identifier, whether this
// is a debug build, and the game's configuration file (config/app.json).

#include <string>

#include "platform/core/Fields.h"

namespace farm {

class Application {
public:
    /// The folder for the save file and preferences: the --data-dir given to the app, else
    /// $FARM_DATA_DIR, else $XDG_DATA_HOME/<identifier>, else ~/.local/share/<identifier>.
    static const std::string& persistentDataPath();
    /// Overrides the folder (the --data-dir option, tests). Empty goes back to the default.
    static void SetPersistentDataPath(std::string folder);

    static const std::string& identifier();
    static bool isDebugBuild();

    /// Reads the configuration; false with `error` set when the file is malformed. A missing file
    /// leaves the defaults. Unknown keys are kept for the modules that read them.
    static bool LoadConfig(const std::string& path, std::string* error);
    static const Json& config();
    static void SetConfig(Json config);
};

}  // namespace farm
