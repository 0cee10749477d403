/*
 * Gives the task tests a live controller to write to and a table that lets one loop work through
 * the counters by their own getters and setters. The fixture's constructor subscribes to both of
 * the controller's events, so a counter write in a test body lands in notified, and a completion
 * in completions, before that write returns. Tests then compare these records with values read
 * back through the table.
 */
#pragma once
// A game scene object carrying a TaskController, with every ItemIncremented notification and
// MissionCompleted raise written down.

#include <gtest/gtest.h>

#include <vector>

#include "TestSandbox.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "state/PlayerData.h"
#include "tasks/TaskController.h"

namespace farm::test {

/// Every counter property, with the kind its writes report.
struct CounterProperty {
    const char* name;
    // A member pointer is bound to an object only at the call, as in (controller->*p.get)(), so
    // one table serves the fixture's controller and those a test creates itself.
    int (TaskController::*get)() const;
    void (TaskController::*set)(int);
    ItemType item;
};

// Row order is part of the contract: the reset test in counters_test.cpp numbers the counters by
// index and expects the first four to be zeroed. Adding or moving a row changes the list it must
// expect.
inline const std::vector<CounterProperty>& CounterProperties() {
    using T = TaskController;
    static const std::vector<CounterProperty> properties = {
        {"Harvested", &T::Harvested, &T::SetHarvested, ItemType::Harvest},
        {"Tuked", &T::Tuked, &T::SetTuked, ItemType::MakeTuk},
        {"FeedBought", &T::FeedBought, &T::SetFeedBought, ItemType::FeedBought},
        {"MixerToFieldDelivery", &T::MixerToFieldDelivery, &T::SetMixerToFieldDelivery,
         ItemType::MixerToField},
        {"FeedToMixer", &T::FeedToMixer, &T::SetFeedToMixer, ItemType::FeedToMixer},
        {"TukToMixer", &T::TukToMixer, &T::SetTukToMixer, ItemType::TukToMixer},
        {"MixerToFeeder", &T::MixerToFeeder, &T::SetMixerToFeeder, ItemType::MixerToFeeder},
        {"TakeMilk", &T::TakeMilk, &T::SetTakeMilk, ItemType::TakeMilk},
        {"SoldMilk", &T::SoldMilk, &T::SetSoldMilk, ItemType::SoldMilk},
        {"Refueled", &T::Refueled, &T::SetRefueled, ItemType::Refuel},
        {"Repaired", &T::Repaired, &T::SetRepaired, ItemType::Repaired},
        {"DeliveredToHomeStore", &T::DeliveredToHomeStore, &T::SetDeliveredToHomeStore,
         ItemType::DeliveredToHomeStore},
    };
    return properties;
}

class TasksTest : public ::testing::Test {
protected:
    TasksTest() {
        controller = SceneObject::Create("TaskController")->AddComponent<TaskController>();
        held += controller->ItemIncremented.Add([this](ItemType item) { notified.push_back(item); });
        held += controller->MissionCompleted.Add([this] { ++completions; });
    }

    /// The values of all twelve counters, in the order of CounterProperties().
    std::vector<int> AllCounters() const {
        std::vector<int> values;
        for (const auto& p : CounterProperties()) values.push_back((controller->*p.get)());
        return values;
    }

    // Members are built in this order and destroyed in reverse. The engine thus exists before the
    // constructor body creates a scene object, and held is destroyed before notified and
    // completions, which its handlers write to.
    TestSandbox sandbox;
    Engine engine;
    LogCapture log;
    TaskController* controller = nullptr;
    std::vector<ItemType> notified;
    int completions = 0;
    Connections held;
};

}  // namespace farm::test
