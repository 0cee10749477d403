#include "game/LoseVolumes.h"

#include "game/GameManager.h"
#include "platform/physics/Collider.h"

namespace farm {
namespace {

void EndGameIfPlayer(const Collider& other, std::string_view reason) {
    if (!other.CompareTag("Player")) return;
    if (GameManager* gm = GameManager::instance) gm->GameOver(reason);
}

}  // namespace

void GameOver::OnTriggerEnter(Collider& other) {
    EndGameIfPlayer(other, reason);
}

void LoseTrigger::OnTriggerEnter(Collider& other) {
    EndGameIfPlayer(other, reason);
}

}  // namespace farm
