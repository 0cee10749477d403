/*
 * Holds the menu's choices until a game starts, then copies regime and level to PlayerData, saves,
 * and loads the scene behind the loading screen. The one-argument LoadLevel only remembers a
 * level; StartGame passes it with levelName to the two-argument one, which does the work. Once
 * that has set _loading nothing clears it, so a controller starts at most one load.
 */
#include "menu/MenuController.h"

#include "fog/ExploredMap.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/PlayerData.h"

namespace farm {

void MenuController::Describe(Fields<MenuController>& f) {
    using M = MenuController;
    f("lvl_opened", &M::lvl_opened)("lvl_completed", &M::lvl_completed)("lvl_blocked", &M::lvl_blocked);
    f("lvl_buttons", &M::lvl_buttons)("levelsContainer", &M::levelsContainer);
    f("newGameOrLoad", &M::newGameOrLoad)("loadingScreen", &M::loadingScreen);
    f("openAllLevels", &M::_openAllLevels)("carType", &M::carType)("gameRegime", &M::gameRegime);
    f("levelName", &M::levelName);
    f.Action("SetGameRegimeFree", &M::SetGameRegimeFree)
        .Action("SetGameRegimeMissions", &M::SetGameRegimeMissions);
    f.Action("OnSceneChonsen", &M::OnSceneChonsen).Action("OpenLevels", &M::OpenLevels);
    f.Action("SetCarType", &M::SetCarType);
    // The cast picks the overload that only stores the level; the bare name would be ambiguous.
    f.Action("LoadLevel", static_cast<void (M::*)(int)>(&M::LoadLevel));
    f.Action("StartGame", &M::StartGame).Action("ClearData", &M::ClearData);
    f.Action("SetSteering", &M::SetSteering).Action("ShowNewGameOrLoad", &M::ShowNewGameOrLoad);
    f.Action("StartMission", &M::StartMission).Action("StartNewFarm", &M::StartNewFarm);
}

void MenuController::Awake() {
    instance = this;
}

void MenuController::OnDestroy() {
    // Only the current instance clears the pointer, so a controller destroyed after its
    // successor's Awake does not unset the successor.
    if (instance == this) instance = nullptr;
}

void MenuController::Start() {
    if (PlayerData* pd = PlayerData::instance) pd->LoadData();
}

void MenuController::OnSceneChonsen(std::string sceneName) {
    levelName = std::move(sceneName);
    // In Missions the level buttons are refreshed at once; in the other case only the name is
    // kept.
    if (gameRegime == GameRegime::Missions) OpenLevels();
}

// The child counts are checked before each access, so a button lacking a lock or a number is still
// made pressable.
void MenuController::UnlockButton(Button& button) {
    button.SetInteractable(true);
    Transform* t = button.transform();
    if (Transform* lock = t->childCount() > 1 ? t->GetChild(1) : nullptr)
        if (Image* image = lock->sceneObject()->GetComponent<Image>()) image->SetEnabled(false);
    if (Transform* number = t->childCount() > 0 ? t->GetChild(0) : nullptr)
        if (Text* label = number->sceneObject()->GetComponent<Text>()) label->SetEnabled(true);
}

// With highestLevel 3, buttons 0 to 2 are unlocked and button 2 also gets the opened sprite. When
// every level is opened by the flag, the sprite still goes to the player's own highest level.
void MenuController::OpenLevels() {
    const int unlocked = _openAllLevels ? 11 : PlayerData::highestLevel;
    const int count = static_cast<int>(lvl_buttons.size());
    for (int i = 0; i < unlocked && i < count; ++i)
        if (Button* b = lvl_buttons[static_cast<size_t>(i)].Get()) UnlockButton(*b);
    // A new player's 0 becomes 1 in PlayerData itself, so the index below is 0 and the first
    // button gets the sprite.
    if (PlayerData::highestLevel < 1) PlayerData::highestLevel += 1;
    const int highest = PlayerData::highestLevel - 1;
    // highestLevel may exceed the number of buttons; then none gets the sprite.
    if (highest >= 0 && highest < count)
        if (Button* b = lvl_buttons[static_cast<size_t>(highest)].Get()) {
            b->SetInteractable(true);
            if (Image* image = b->image()) image->sprite = lvl_opened;
        }
    // For a player at 0 the loop above ran before the raise and unlocked nothing, so the first
    // level is unlocked here in any case.
    if (count > 0)
        if (Button* first = lvl_buttons.front().Get()) UnlockButton(*first);
}

void MenuController::SetCarType(std::string type) {
    if (!ParseEnum(type, carType))
        Log::Error("MenuController.SetCarType: no vehicle type is named \"" + type + "\"");
}

void MenuController::StartGame() {
    LoadLevel(_currentLevel, levelName);
}

void MenuController::LoadLevel(int level, const std::string& sceneName) {
    if (_loading) return;  // a second click while the game loads starts nothing more
    // Regime and level are set on the class, so they are kept even without a PlayerData instance;
    // only the save needs one.
    PlayerData::SetGameRegime(gameRegime);
    PlayerData::missionLevel = level;
    if (PlayerData* pd = PlayerData::instance) pd->SaveData();
    if (SceneObject* screen = loadingScreen.Get()) screen->SetActive(true);
    _loading = true;
    StartRoutine(LoadBehindLoadingScreen(sceneName.empty() ? "game" : sceneName), "LoadBehindLoadingScreen");
}

// The name is taken by value because the routine goes on a frame later, when a caller's string may
// be gone.
Routine MenuController::LoadBehindLoadingScreen(std::string sceneName) {
    // One frame for the loading screen to be drawn before the load holds the window still.
    co_await Wait::NextFrame();
    SceneManager::LoadScene(sceneName);
}

// Regime and level must be stored before StartGame, which uses both. The scene is levelName, or
// "game" when that is empty.
void MenuController::StartMission(int level) {
    SetGameRegimeMissions();
    LoadLevel(level);
    StartGame();
}

void MenuController::ClearData() {
    if (PlayerData* pd = PlayerData::instance) {
        pd->ClearData();
        pd->LoadData();
    }
}

void MenuController::SetSteering(int type) {
    // Written whether or not a PlayerData exists, so the choice is not lost without one.
    Preferences::SetInt("SteeringType", type);
    if (PlayerData* pd = PlayerData::instance) pd->SetSteeringType(type);
}

void MenuController::StartNewFarm() {
    PlayerData* pd = PlayerData::instance;
    // The old farm's explored map goes with it, kept aside as the old save is.
    if (pd && pd->StartNewFarm()) ExploredMap::SetAsideForANewFarm();
}

// The parts are set anew on each call, so a confirmation left showing earlier is hidden again.
void MenuController::ShowNewGameOrLoad() {
    SceneObject* window = newGameOrLoad.Get();
    if (!window) return;
    window->SetActive(true);
    // A first free ride only starts the farm; over a saved one, Continue or a new game, asked first.
    const bool farmSaved = Preferences::GetInt("saveExist", 0) != 0;
    // A child the window does not have is skipped.
    const auto set = [window](const char* child, bool shown) {
        if (Transform* t = window->transform()->Find(child)) t->sceneObject()->SetActive(shown);
    };
    set("LoadGame", farmSaved);
    set("NewGame", farmSaved);
    set("StartFarm", !farmSaved);
    set("StartNote", !farmSaved);
    set("ConfirmNewGame", false);
}

}  // namespace farm
