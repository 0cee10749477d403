#include "FuzzRestore.h"

#include <cstdio>
#include <cstdlib>
#include <span>

#include "RegisterComponents.h"
#include "TestSandbox.h"
#include "game/GameManager.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/core/WorldLimits.h"
#include "platform/nrbf/NrbfReader.h"
#include "session/CarView.h"
#include "state/GameData.h"
#include "state/PlayerData.h"
#include "state/SaveParts.h"

namespace farm::test {
namespace {

[[noreturn]] void Broken(const char* property) {
    std::fprintf(stderr, "restore fuzz: %s\n", property);
    std::abort();
}

// One game for the whole run: loading the scene costs far more than a restore.
class Game {
public:
    Game() {
        RegisterComponents();
        Layers::LoadFile(_engine.assetDir() + "/scenes/layers.json", nullptr);
        Application::LoadConfig(_engine.assetDir() + "/config/app.json", nullptr);
        Start();
    }

    void Restore(const GameData& data) {
        // A fresh scene now and then: what restores leave behind (fields' cells, the dairy's
        // state) would otherwise steer every later input.
        if (++_restores % kRestoresPerScene == 0) Start();
        SaveParts::RestoreAll(data, true);
        for (int frame = 0; frame < kFrames; ++frame) _engine.Step(1.0 / 60);
        for (const Ref<CarView>& car : GameManager::instance->cars)
            if (car && !WithinWorld(car->transform()->position()))
                Broken("a vehicle stands outside the world after a restore");
        ClearLooseObjects();
    }

private:
    static constexpr int kRestoresPerScene = 64;
    static constexpr int kFrames = 3;

    void Start() {
        if (!_engine.LoadSceneNow("menu")) Broken("the menu scene does not load");
        PlayerData::SetGameRegime(GameRegime::Free);
        if (!_engine.LoadSceneNow("game") || !GameManager::instance) Broken("the game scene does not load");
        _engine.Step(1.0 / 60);
    }

    // Restored bales, piles and sacks go, so they don't pile up from one input to the next.
    void ClearLooseObjects() {
        PlayerData* pd = PlayerData::instance;
        for (auto* list : {&pd->hay, &pd->cutGrass, &pd->feed}) {
            for (const Ref<SceneObject>& o : *list)
                if (o) _engine.DestroyImmediate(o.Get());
            list->clear();
        }
    }

    TestSandbox _sandbox;
    Engine _engine;
    int _restores = 0;
};

}  // namespace

void FuzzRestore(const std::uint8_t* data, std::size_t size) {
    auto read = nrbf::Reader().Read<GameData>(std::span(data, size));
    // The game refuses a save without these records before it restores anything.
    if (!read.Ok() || !read.Value().cars || !read.Value().trailers) return;
    static Game game;
    game.Restore(read.Value());
}

}  // namespace farm::test
