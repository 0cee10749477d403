#pragma once
// The game scene with its feed-and-milk chain: the scene's own mixer, feeders, milking station
// and milk truck where it has them, else a small chain built beside the barn for the test.

#include <string>
#include <vector>

#include "dairy/CowFeeder.h"
#include "dairy/KUHN.h"
#include "dairy/MilkStation.h"
#include "dairy/MilkTruck.h"
#include "feedback/InGamePopup.h"
#include "feedback/PopupInfo.h"
#include "fields/Package.h"
#include "game/GameSceneFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Text.h"
#include "services/EventCounter.h"
#include "tasks/TaskController.h"

namespace farm::test {

class DairyTest : public GameSceneTest {
protected:
    /// Starts the game; `action` is the level's task action in the Missions regime, set before
    /// the dairy's first frame.
    void StartDairy(GameRegime regime, ItemType action = ItemType::No) {
        ASSERT_TRUE(engine.LoadSceneNow("menu"));
        PlayerData::SetGameRegime(regime);
        ASSERT_TRUE(engine.LoadSceneNow("game"));
        gm = GameManager::instance;
        ASSERT_NE(gm, nullptr);
        mixer = FindObjectOfType<KUHN>(true);
        station = FindObjectOfType<MilkStation>(true);
        truck = FindObjectOfType<MilkTruck>(true);
        if (!mixer || !station || !truck) BuildChain();
        feeders.clear();
        for (CowFeeder* f : FindObjectsOfType<CowFeeder>(true)) feeders.push_back(f);
        if (regime == GameRegime::Missions) {
            // The level's task, as its controller set it up before the dairy's first frame.
            gm->taskController->currentTask.actionRequired = action;
        }
        engine.Step(1.0 / 60);                                           // the first frame
        if (!truck->sceneObject()->activeInHierarchy()) truck->Start();  // a truck not driven yet
    }

    void BuildChain() {
        std::vector<Ref<CowFeeder>> refs;
        for (int i = 0; i < 2; ++i) {
            SceneObject* f = SceneObject::Create("TestFeeder" + std::to_string(i));
            SceneObject::Create("Feed")->transform()->SetParent(f->transform());
            refs.emplace_back(f->AddComponent<CowFeeder>());
        }
        station = SceneObject::Create("TestStation")->AddComponent<MilkStation>();
        station->cowFeeders = refs;
        SceneObject* t = SceneObject::Create("TestTruck");
        t->SetTag("Player");
        t->AddComponent<BoxCollider>();
        truck = t->AddComponent<MilkTruck>();
        mixer = SceneObject::Create("TestMixer")->AddComponent<KUHN>();
        mixer->cowFeeders = refs;
        for (const char* level : {"Low", "Middle", "Up"}) {
            SceneObject* v = SceneObject::Create(level);
            v->transform()->SetParent(mixer->transform());
        }
        mixer->lowerLevel = mixer->transform()->Find("Low");
        mixer->MiddleLevel = mixer->transform()->Find("Middle");
        mixer->upperLevel = mixer->transform()->Find("Up");
    }

    /// A loose bale ("hay") or sack ("feedPackage") that has had its first frame.
    Package& Load(const std::string& tag) {
        SceneObject* o = SceneObject::Create("Test " + tag);
        o->SetTag(tag);
        o->transform()->SetPosition({1, 2, 3});
        Package* p = o->AddComponent<Package>();
        engine.Step(1.0 / 60);
        return *p;
    }

    /// A trigger volume with the tag, as a zone of the map is.
    Collider& Area(const std::string& tag) {
        SceneObject* o = SceneObject::Create("Area " + tag);
        o->SetTag(tag);
        BoxCollider* box = o->AddComponent<BoxCollider>();
        box->isTrigger = true;
        return *box;
    }

    Collider& TruckCollider() const { return *truck->sceneObject()->GetComponent<BoxCollider>(); }
    std::string Popup() const { return gm->popupInfo->label->text; }
    /// The floating texts over the vehicle that read `text`.
    static int FloatingPopups(const std::string& text) {
        int n = 0;
        for (InGamePopup* p : FindObjectsOfType<InGamePopup>())
            if (p->text && p->text->text == text) ++n;
        return n;
    }
    TaskController& Counters() const { return *gm->taskController.Get(); }

    KUHN* mixer = nullptr;
    MilkStation* station = nullptr;
    MilkTruck* truck = nullptr;
    std::vector<CowFeeder*> feeders;
};

}  // namespace farm::test
