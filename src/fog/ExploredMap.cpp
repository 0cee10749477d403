/*
 * Keeps the explored part of the fog map in a file between sessions of the free regime. Start
 * loads the file into the FogOfWar on the same object and notes its revision; from then on Update,
 * at intervals, and the disable and quit callbacks write the map again if the revision has moved.
 * Encode and Decode share one byte layout and must be changed together. A file that can't be used
 * is moved aside, and the map starts fogged.
 */
#include "fog/ExploredMap.h"

#include <cstring>

#include "fog/FogOfWar.h"
#include "platform/core/Application.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "state/PlayerData.h"

namespace farm {

namespace {

// "FARMFOG1", the grid's side, the map's size and centre (a file of another map is not ours),
// the cells row by row, then a checksum of all that precedes it. Numbers little-endian.
constexpr std::string_view kMagic = "FARMFOG1";
// 24 bytes in all. A grid of 128 cells a side makes a file of 24 + 16384 + 8 = 16416 bytes.
constexpr size_t kHeader = 8 + 4 + 4 + 4 + 4;
constexpr size_t kChecksum = 8;

uint64_t Checksum(std::string_view bytes) {
    uint64_t h = 0xcbf29ce484222325ull;  // FNV-1a
    // Unsigned, so that bytes above 127 are not sign-extended before the XOR.
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

template <class T>
void Put(std::vector<uint8_t>& out, T value) {
    const size_t at = out.size();
    out.resize(at + sizeof(T));
    std::memcpy(out.data() + at, &value, sizeof(T));  // the game's machines are little-endian
}

// Does no bounds check: the caller must have checked the length. The copy also allows offsets that
// are not aligned for T.
template <class T>
T Take(std::string_view bytes, size_t at) {
    T value;
    std::memcpy(&value, bytes.data() + at, sizeof(T));
    return value;
}

}  // namespace

std::string ExploredMap::FilePath() {
    return Application::persistentDataPath() + "/" + std::string(kFileName);
}

// True means the path is free for the new farm, also when there was no file; false means the old
// file is still there.
bool ExploredMap::SetAsideForANewFarm() {
    const std::string path = FilePath();
    if (!files::Exists(path)) return true;
    const std::string aside = files::MoveAside(path, "old-farm");
    if (aside.empty()) {
        Log::Warning("Map fog file " + path +
                     " could not be moved aside; the new farm keeps its explored map");
        return false;
    }
    Log::Info("The old farm's explored map is kept as " + aside);
    return true;
}

std::vector<uint8_t> ExploredMap::Encode(const FogOfWar& fog) {
    const std::span<const uint8_t> cells = fog.GetFogValues();
    std::vector<uint8_t> out;
    out.reserve(kHeader + cells.size() + kChecksum);
    out.resize(kMagic.size());
    std::memcpy(out.data(), kMagic.data(), kMagic.size());
    // The four numbers land at offsets 8, 12, 16 and 20, where Decode reads them.
    Put<uint32_t>(out, uint32_t(fog.mapResolution));
    Put<float>(out, fog.mapSize);
    Put<float>(out, fog.mapOffset.x);
    Put<float>(out, fog.mapOffset.y);
    const size_t at = out.size();
    out.resize(at + cells.size());
    if (!cells.empty()) std::memcpy(out.data() + at, cells.data(), cells.size());
    // The checksum is computed before Put is entered, so the view into the buffer is finished with
    // when Put resizes it.
    Put<uint64_t>(out, Checksum(std::string_view(reinterpret_cast<const char*>(out.data()), out.size())));
    return out;
}

bool ExploredMap::Decode(std::string_view bytes, const FogOfWar& fog, std::vector<uint8_t>& cells,
                         std::string& error) {
    const size_t count = size_t(fog.mapResolution) * size_t(fog.mapResolution);
    if (bytes.size() < kHeader || bytes.substr(0, kMagic.size()) != kMagic) {
        error = "not a map fog file";
        return false;
    }
    // The exact length is settled first; the reads at fixed offsets below rely on it.
    if (bytes.size() != kHeader + count + kChecksum) {
        error = std::to_string(bytes.size()) + " bytes where a map of " + std::to_string(fog.mapResolution) +
                " cells a side takes " + std::to_string(kHeader + count + kChecksum);
        return false;
    }
    // Checked ahead of the map's numbers, so that a damaged header is reported as damage and not
    // as another map.
    if (Take<uint64_t>(bytes, bytes.size() - kChecksum) !=
        Checksum(bytes.substr(0, bytes.size() - kChecksum))) {
        error = "its checksum does not match";
        return false;
    }
    // Exact float comparison works because the values were stored bit for bit.
    if (Take<uint32_t>(bytes, 8) != uint32_t(fog.mapResolution) || Take<float>(bytes, 12) != fog.mapSize ||
        Take<float>(bytes, 16) != fog.mapOffset.x || Take<float>(bytes, 20) != fog.mapOffset.y) {
        error = "it was made for another map";
        return false;
    }
    const auto* first = reinterpret_cast<const uint8_t*>(bytes.data() + kHeader);
    // The output is touched only once all checks have passed.
    cells.assign(first, first + count);
    return true;
}

bool ExploredMap::Keeps() const {
    return PlayerData::GetGameRegime() == GameRegime::Free;
}

void ExploredMap::Start() {
    FogOfWar* fog = GetComponent<FogOfWar>();
    if (!fog) {
        Log::Warning("ExploredMap on '" + name() + "' has no FogOfWar beside it; nothing is kept");
        return;
    }
    // This Start may run before the fog has set itself up.
    if (!fog->initialised()) fog->Init();
    // Leaving here keeps _loaded false, which blocks saving too, so another regime does not
    // overwrite the free farm's map.
    if (!fog->initialised() || !Keeps()) return;
    Load(*fog);
    _countdown = saveInterval;
    // Taken after Load, so that restoring the cells does not itself count as exploring.
    _savedRevision = fog->exploredRevision();
    _loaded = true;
}

void ExploredMap::Load(FogOfWar& fog) {
    const std::string path = FilePath();
    std::string error;
    if (!files::AbsentOrPlain(path, &error)) {
        Log::Warning("Map fog file: " + error + "; the map starts fogged");
        return;
    }
    if (!files::Exists(path)) return;
    std::string bytes;
    std::vector<uint8_t> cells;
    // Whichever of the two steps fails leaves its reason in error for the warning below.
    if (files::ReadAll(path, bytes, &error) && Decode(bytes, fog, cells, error)) {
        fog.SetFogValues(cells);
        fog.UpdateTexture();
        return;
    }
    // Kept for the player and support; the next write starts a fresh file.
    const std::string aside = files::MoveAside(path, "damaged");
    Log::Warning("Map fog file '" + path + "' can't be used (" + error + ")" +
                 (aside.empty() ? std::string() : "; kept as '" + aside + "'") + "; the map starts fogged");
}

void ExploredMap::SaveIfExplored() {
    const FogOfWar* fog = GetComponent<FogOfWar>();
    // An unchanged revision means there is nothing new to write, so a quit following a disable
    // does not write the file twice.
    if (!_loaded || !fog || !fog->initialised() || fog->exploredRevision() == _savedRevision) return;
    const std::vector<uint8_t> bytes = Encode(*fog);
    std::string error;
    if (files::WriteAtomically(
            FilePath(), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &error))
        _savedRevision = fog->exploredRevision();
    else
        Log::Warning("Map fog file not written: " + error);  // tried again at the next write
}

void ExploredMap::Update() {
    if (!_loaded) return;
    _countdown -= Time::deltaTime();
    if (_countdown > 0) return;
    // Restarted before the save, so a failed write waits a whole interval and is not repeated each
    // frame.
    _countdown = saveInterval;
    SaveIfExplored();
}

// Saves what was explored since the last interval ran out.
void ExploredMap::OnDisable() {
    SaveIfExplored();
}

void ExploredMap::OnApplicationQuit() {
    SaveIfExplored();
}

}  // namespace farm
