/*
 * Both trigger kinds pass the collider to one helper, which ends the game for the tag "Player" if
 * a GameManager exists.
 */
#include "game/LoseVolumes.h"

#include "game/GameManager.h"
#include "platform/physics/Collider.h"

namespace farm {
namespace {

void EndGameIfPlayer(const Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (GameManager* gm = GameManager::instance) gm->GameOver();
}

}  // namespace

void GameOver::OnTriggerEnter(Collider& other) {
    EndGameIfPlayer(other);
}

void LoseTrigger::OnTriggerEnter(Collider& other) {
    EndGameIfPlayer(other);
}

}  // namespace farm
