/*
 * Both volumes pass what enters them to one helper, which ends the game with the volume's own
 * reason if the collider is tagged Player and a game exists.
 */
#include "game/LoseVolumes.h"

#include "platform/physics/Collider.h"
#include "session/GameControls.h"
#include "session/Session.h"

namespace farm {
namespace {

void EndGameIfPlayer(const Collider& other, std::string_view reason) {
    if (!other.CompareTag("Player")) return;
    if (GameControls* game = Session::Game()) game->GameOver(reason);
}

}  // namespace

void GameOver::OnTriggerEnter(Collider& other) {
    EndGameIfPlayer(other, reason);
}

void LoseTrigger::OnTriggerEnter(Collider& other) {
    EndGameIfPlayer(other, reason);
}

}  // namespace farm
