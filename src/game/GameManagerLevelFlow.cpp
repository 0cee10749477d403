// How a stretch of play ends and what comes next: the win and task-completion windows, losing,
// pausing, the scene changes of the windows' buttons and the tutorial flags.

#include "feedback/AudioManager.h"
#include "feedback/WinScreen.h"
#include "game/GameManager.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "services/TolvaAdsManager.h"
#include "state/PlayerData.h"
#include "tasks/FreeRideTaskController.h"
#include "tasks/TaskController.h"

namespace farm {
namespace {

void PlaySound(const char* sound) {
    if (AudioManager* audio = AudioManager::instance) audio->PlaySound(sound);
}

// A mission's levels and tutorials reach the file too, so a won level stays unlocked.
void SaveState() {
    if (PlayerData* pd = PlayerData::instance) pd->SaveProgress();
}

}  // namespace

// Only the controller of the current regime is subscribed to. Without that controller, the level
// end is not listened for.
void GameManager::SubscribeLevelEnd() {
    if (PlayerData::GetGameRegime() == GameRegime::Missions) {
        if (TaskController* missions = taskController.Get()) {
            // Released before it is added, so calling this again still leaves one handler and one
            // window per completion.
            connections.Release(missions->MissionCompleted);
            connections += missions->MissionCompleted.Add(this, &GameManager::ShowWinMenu);
        }
    }
    if (PlayerData::GetGameRegime() == GameRegime::Free) {
        if (FreeRideTaskController* freeRide = freeRideTaskController.Get()) {
            connections.Release(freeRide->TaskCompleted);
            connections += freeRide->TaskCompleted.Add(this, &GameManager::ShowTaskCompletionMenu);
        }
    }
}

GameManager::LevelOutcome GameManager::levelOutcome() const {
    return session()->levelOutcome();
}

void GameManager::ShowWinMenu() {
    // The completion handler fires on every later count too; the level is paid for once.
    if (!session()->WinLevel()) return;
    TurnOffCarsGUI();
    PlaySound("win");
    session()->Pause();
    TaskController* missions = taskController.Get();
    if (missions) TaskController::AddGold(missions->currentTask.reward);
    SaveState();
    if (missions) SetShown(missions->gameGUI, false);
    if (WinScreen* window = winMenu.Get()) window->Show(missions ? missions->currentTask.reward : 0);
    if (SceneObject* frame = commonGameGUI.Get()) {
        for (const char* child : {"Pause", "Money"})
            if (Transform* t = frame->transform()->Find(child)) t->sceneObject()->SetActive(false);
    }
    SetShown(commonGUI, false);
    SaveState();
    if (TolvaAdsManager* ads = TolvaAdsManager::Instance) ads->ShowInterstitial();
}

void GameManager::ShowTaskCompletionMenu() {
    PlaySound("win");
    session()->Pause();
    FreeRideTaskController* freeRide = freeRideTaskController.Get();
    const Task* task = freeRide ? freeRide->CurrentTask() : nullptr;
    const int reward = task ? task->reward : 0;
    TaskController::AddGold(reward);
    SaveState();
    if (WinScreen* window = taskCompletionMenu.Get()) window->Show(reward);
}

void GameManager::GameOver(std::string_view reason) {
    const bool first = session()->LoseLevel(reason);
    // The first cause is the one told: a second that follows it (the timer running out behind the
    // window) does not overwrite it.
    if (SceneObject* window = lose_screen.Get(); window && (first || !window->activeSelf()))
        if (Transform* line = window->transform()->Find("Reason"))
            if (Text* text = line->sceneObject()->GetComponent<Text>()) text->text = std::string(reason);
    session()->Pause();
    if (TaskController* missions = taskController.Get()) SetShown(missions->gameGUI, false);
    SetShown(commonGUI, false);
    SetShown(lose_screen, true);
    TurnOffCarsGUI();
    YouLose.Invoke();
    PlaySound("fail");
}

void GameManager::Pause() {
    session()->Pause();
}

void GameManager::Play() {
    session()->Resume();
}

void GameManager::Restart() {
    session()->Resume();
    SceneManager::LoadScene("game");
}

void GameManager::Menu() {
    session()->Resume();
    SceneManager::LoadScene("menu");
}

void GameManager::NextLevel() {
    session()->Resume();
    ++PlayerData::missionLevel;
    SaveState();
    SceneManager::LoadScene("game");
}

void GameManager::LoadLast() {
    // Jumps to the highest level opened so far, whichever one was being played, without saving the
    // change.
    PlayerData::missionLevel = PlayerData::highestLevel;
    SceneManager::LoadScene("game");
}

void GameManager::UpgradeFlag() {
    if (PlayerData* pd = PlayerData::instance) pd->goToUpgradeMenuFlag = true;
    // Pressed from a paused game too: stopped time would hold the next game's start for ever.
    session()->Resume();
    SceneManager::LoadScene("menu");
}

void GameManager::Save() {
    SaveState();
}

// The flag comes first and the save second, so the save contains it. Without PlayerData neither
// happens. The two variants below keep the same order.
void GameManager::TutorialCompleted() {
    if (PlayerData* pd = PlayerData::instance) pd->TutorialCompleted();
    SaveState();
}

void GameManager::TutorialCompletedTimber() {
    if (PlayerData* pd = PlayerData::instance) pd->TutorialCompletedTimber();
    SaveState();
}

void GameManager::TutorialCompletedTow() {
    if (PlayerData* pd = PlayerData::instance) pd->TutorialCompletedTow();
    SaveState();
}

void GameManager::CheckTutorialComplition() {
    StartRoutine(CompletedTutorialSubstitute(), "CompletedTutorialSubstitute");
}

Routine GameManager::CompletedTutorialSubstitute() {
    co_await Wait::Frames(1);  // the next frame, not later in this one
    // Goes through the public method, so this path also saves.
    TutorialCompleted();
}

}  // namespace farm
