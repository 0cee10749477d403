// Widget hit test and draw list for a HUD of 300 widgets (30 panels of 10 buttons with labels).
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawList.h"

namespace farm {
namespace {

// Each button carries an Image and its label a Text, so 30 * 10 * 2 = 600 graphics, the number in
// the benchmarks' names. Both callers keep an Engine alive around this scene.
void BuildHud() {
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    for (int p = 0; p < 30; ++p) {
        SceneObject* panel = SceneObject::Create("Panel", canvas->transform());
        panel->AddComponent<RectTransform>()->sizeDelta = {400, 300};
        for (int b = 0; b < 10; ++b) {
            SceneObject* button = SceneObject::Create("Button", panel->transform());
            auto* rect = button->AddComponent<RectTransform>();
            // Offsets run from -100 to 80 across a panel and from -150 to 140 over the panels, so
            // the buttons are spread out instead of stacked on one spot.
            rect->anchoredPosition = {float(b * 20 - 100), float(p * 10 - 150)};
            button->AddComponent<Image>();
            button->AddComponent<Button>();
            SceneObject* label = SceneObject::Create("Label", button->transform());
            label->AddComponent<RectTransform>()->sizeDelta = {80, 20};
            label->AddComponent<Text>()->text = "Refill";
        }
    }
}

void BM_HitTest600Graphics(benchmark::State& state) {
    Engine engine;
    BuildHud();
    EventSystem& events = *EventSystem::current();
    // The HUD is built before the loop and stays untimed. DoNotOptimize keeps the compiler from
    // dropping a result nobody reads.
    for (auto _ : state) benchmark::DoNotOptimize(events.Raycast({640, 360}));
}
BENCHMARK(BM_HitTest600Graphics);

void BM_DrawList600Graphics(benchmark::State& state) {
    Engine engine;
    BuildHud();
    // One list serves all iterations, so this times rebuilding an existing list, not constructing
    // one.
    UiDrawList list;
    for (auto _ : state) {
        list.Build();
        benchmark::DoNotOptimize(list.items().data());
    }
}
BENCHMARK(BM_DrawList600Graphics);

}  // namespace
}  // namespace farm
