#pragma once
// The explored map of the free ride, kept between runs in its own file beside the save
// ("fogMap.dat" in the persistent data folder): read when the game scene starts, written when
// something new has been explored, at most every `saveInterval` seconds, and when the scene
// ends. The file is replaced atomically and carries its map's size and a checksum; a damaged file
// or one made for another map is kept aside and the map starts fogged. Missions start fogged
// and keep nothing. The save file itself is not touched.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace farm {

class FogOfWar;

class ExploredMap : public Component {
public:
    static constexpr std::string_view kTypeName = "ExploredMap";
    static constexpr std::string_view kFileName = "fogMap.dat";

    /// Game seconds between writes while the player keeps exploring.
    float saveInterval = 20;
    static void Describe(Fields<ExploredMap>& f) { f("saveInterval", &ExploredMap::saveInterval); }

    /// The file's path in the persistent data folder.
    static std::string FilePath();
    /// The file's bytes for the fog's grid.
    static std::vector<uint8_t> Encode(const FogOfWar& fog);
    /// The grid of a file made for this fog's map; false with the reason otherwise.
    static bool Decode(std::string_view bytes, const FogOfWar& fog, std::vector<uint8_t>& cells,
                       std::string& error);

    /// Puts the explored map of a farm the player has left aside (fogMap.dat.old-farm-<time>), so a
    /// new farm starts fogged; true when there was none or it was moved.
    static bool SetAsideForANewFarm();

    /// Writes the file now when something was explored since the last write.
    void SaveIfExplored();

    void Start() override;
    void Update() override;
    /// Also when the scene ends: every component is disabled before any is destroyed.
    void OnDisable() override;
    void OnApplicationQuit() override;

private:
    bool Keeps() const;
    void Load(FogOfWar& fog);

    float _countdown = 0;
    uint64_t _savedRevision = 0;
    bool _loaded = false;
};

}  // namespace farm
