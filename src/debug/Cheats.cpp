/*
 * Builds its buttons at run time from the scene's destination list and moves the session's vehicle
 * when one is clicked. OnEnable decides whether the menu may exist at all and connects the open
 * and close buttons, which OnDisable disconnects again. Start turns each list entry into a button
 * that carries its own copy of the target pose. A click starts the Teleport routine with that
 * copy, so the list is not consulted again.
 */
#include "debug/Cheats.h"

#include <random>

#include "platform/core/Application.h"
#include "platform/core/RandomSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "session/Session.h"

namespace farm {

void Cheats::Describe(Fields<Cheats>& f) {
    f("cheatsMenu", &Cheats::cheatsMenu)("buttonContainer", &Cheats::buttonContainer);
    f("cheatsButton", &Cheats::cheatsButton)("closeCheatsButton", &Cheats::closeCheatsButton);
    f("teleportButtons", &Cheats::teleportButtons);
    f.Action("ShowMenu", &Cheats::ShowMenu).Action("HideMenu", &Cheats::HideMenu);
}

void Cheats::OnEnable() {
    // The test comes before the listeners are added, so outside a debug build the open and close
    // buttons are never connected here.
    if (!Application::isDebugBuild()) {
        sceneObject()->SetActive(false);
        return;
    }
    // The menu starts closed each time the component is enabled, whatever state the scene saved it
    // in.
    HideMenu();
    if (Button* open = cheatsButton.Get()) open->onClick.AddListener(this, &Cheats::ShowMenu);
    if (Button* close = closeCheatsButton.Get()) close->onClick.AddListener(this, &Cheats::HideMenu);
}

void Cheats::OnDisable() {
    if (Button* open = cheatsButton.Get()) open->onClick.RemoveListener(this, &Cheats::ShowMenu);
    if (Button* close = closeCheatsButton.Get()) close->onClick.RemoveListener(this, &Cheats::HideMenu);
}

void Cheats::ShowMenu() {
    if (SceneObject* menu = cheatsMenu.Get()) menu->SetActive(true);
}

void Cheats::HideMenu() {
    if (SceneObject* menu = cheatsMenu.Get()) menu->SetActive(false);
}

void Cheats::Start() {
    for (size_t i = 0; i < teleportButtons.size(); ++i) BuildButton(teleportButtons[i], int(i));
}

void Cheats::BuildButton(const TeleportButton& destination, int index) {
    Transform* container = buttonContainer.Get();
    SceneObject* object = SceneObject::Create(destination.name, container);
    // A column from the container's top, each button as wide as the container.
    RectTransform* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    // The pivot and anchors sit on the top edge, so rows grow downwards with negative y: index 0
    // is at 0, index 2 at -2 * (44 + 6) = -100.
    rect->anchoredPosition = {0, -float(index) * (kButtonHeight + kButtonGap)};
    rect->sizeDelta = {0, kButtonHeight};
    Image* image = object->AddComponent<Image>();
    std::uniform_real_distribution<float> unit(0, 1);
    std::mt19937& random = RandomSource::Current();
    image->color = {unit(random), unit(random), unit(random), 1};
    Button* button = object->AddComponent<Button>();

    SceneObject* label = SceneObject::Create(destination.name + "Text", object->transform());
    RectTransform* labelRect = label->AddComponent<RectTransform>();
    labelRect->anchorMin = {0, 0};
    labelRect->anchorMax = {1, 1};
    // With the anchors on the parent's corners, a zero size difference makes the label exactly as
    // large as its button.
    labelRect->sizeDelta = {0, 0};
    Text* text = label->AddComponent<Text>();
    text->font = "Arial.ttf";
    text->text = destination.name;
    text->resizeTextForBestFit = true;
    text->alignment = TextAnchor::MiddleCenter;

    // Read now: moving the marker later does not move where this button leads.
    const Transform* marker = destination.position.Get();
    // An unset marker still gives a working button, one that leads to the origin with no rotation.
    const Vector3 position = marker ? marker->position() : Vector3(0, 0, 0);
    const Quaternion rotation = marker ? marker->rotation() : math::Identity();
    button->onClick.AddListener(
        [this, position, rotation] { StartRoutine(Teleport(position, rotation), "Teleport"); }, this);
}

Routine Cheats::Teleport(Vector3 position, Quaternion rotation) {
    co_await Wait::Frames(1);
    Session* session = Session::Current();
    // With no session or no vehicle the click moves nothing and raises no error.
    if (Transform* vehicle = session ? session->vehicleTransform() : nullptr) {
        // The vehicle is put one unit below the marker: a marker at height 3 places it at height
        // 2.
        vehicle->SetPositionAndRotation(position - Vector3(0, 1, 0), rotation);
        // It arrives at rest, whatever it was doing where it left.
        if (Rigidbody* body = vehicle->sceneObject()->GetComponent<Rigidbody>()) {
            body->SetVelocity({0, 0, 0});
            body->SetAngularVelocity({0, 0, 0});
        }
    }
    co_await Wait::Seconds(0.2f);
}

}  // namespace farm
