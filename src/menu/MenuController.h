#pragma once
// The menu scene's controller: the player's choices (regime, level, vehicle type for the upgrade
// menu, steering), the Missions level buttons with their locks, the new-game-or-continue window,
// and the start of the game scene behind a loading screen.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Sprite.h"
#include "state/GameTypes.h"

namespace farm {

class Button;

class MenuController : public Component {
public:
    static constexpr std::string_view kTypeName = "MenuController";
    static inline MenuController* instance = nullptr;

    Sprite lvl_opened;
    Sprite lvl_completed, lvl_blocked;  // assigned by the scene, read by nothing
    /// Index 0 is level 1; each button holds its number as first child and its lock as second.
    std::vector<Ref<Button>> lvl_buttons;
    Ref<SceneObject> levelsContainer;
    /// The new-game-or-continue window, with a child "LoadGame".
    Ref<SceneObject> newGameOrLoad;
    Ref<SceneObject> loadingScreen;
    CarType carType = CarType::Traktor;
    GameRegime gameRegime = GameRegime::Free;
    std::string levelName;

    static void Describe(Fields<MenuController>& f);

    int currentLevel() const { return _currentLevel; }
    bool openAllLevels() const { return _openAllLevels; }
    void SetOpenAllLevels(bool open) { _openAllLevels = open; }

    void SetGameRegimeFree() { gameRegime = GameRegime::Free; }
    void SetGameRegimeMissions() { gameRegime = GameRegime::Missions; }
    void OnSceneChonsen(std::string sceneName);
    void OpenLevels();
    /// A name that is no vehicle type is logged and changes nothing.
    void SetCarType(std::string type);
    void LoadLevel(int lvl) { _currentLevel = lvl; }
    void StartGame();
    /// Starts `level` in the scene `sceneName` with the chosen regime (the garage's start).
    void LoadLevel(int level, const std::string& sceneName);
    void ClearData();
    /// A new farm over the saved one (the confirmation window's Start over).
    void StartNewFarm();
    void SetSteering(int type);
    void ShowNewGameOrLoad();
    /// The level button of `level` starts that mission: regime Missions, the level, "game".
    void StartMission(int level);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UnlockButton(Button& button);
    Routine LoadBehindLoadingScreen(std::string sceneName);

    bool _openAllLevels = false;
    int _currentLevel = 0;
    bool _loading = false;
};

}  // namespace farm
