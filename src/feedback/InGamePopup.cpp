/*
 * Shows one rising, fading text and hands its object back to the pool. Show activates and places
 * the object, sets the text and starts cr_Flash, which turns, lifts and fades it frame by frame
 * until its lifetime is over.
 */
#include "feedback/InGamePopup.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "world/MonoPull.h"

namespace farm {

void InGamePopup::Show(const Vector3& point, const Color& col, const std::string& val, float ttl) {
    sceneObject()->SetActive(true);
    transform()->SetPosition(point);
    color = col;
    if (TextMesh* mesh = text.Get()) {
        mesh->color = col;
        mesh->text = val;
    }
    special_ttl = ttl != 0 ? ttl : TTL;
    StartRoutine(cr_Flash(), "cr_Flash");
    if (TextMesh* mesh = text.Get()) mesh->sortingOrder = 10;
}

void InGamePopup::FaceCamera() {
    Camera* camera = Camera::main();
    if (!camera) return;
    transform()->LookAt(camera->transform()->position());
    const float yaw = transform()->eulerAngles().y;
    transform()->SetEulerAngles({0, yaw + 180, 0});  // upright, reading towards the camera
}

Routine InGamePopup::cr_Flash() {
    float t = 0;
    Color c = color;
    // The frame in which Show ran does not count towards the lifetime.
    co_await Wait::NextFrame();
    while (t < special_ttl) {
        FaceCamera();
        const float dt = Time::deltaTime();
        t += dt;
        transform()->SetLocalPosition(transform()->localPosition() +
                                      transform()->localRotation() * Vector3(0, speed * dt, 0));
        // With a lifetime of 2 and a fade_time of 1 the text is opaque for the first second; at t
        // = 1.5 its alpha is 0.5.
        c.a = t < special_ttl - fade_time ? 1.0f : (special_ttl - t) / fade_time;
        if (TextMesh* mesh = text.Get()) mesh->color = c;
        // No wait once the time is up, so the object goes back to the pool in that same frame.
        if (t < special_ttl) co_await Wait::NextFrame();
    }
    if (MonoPull* pool = MonoPull::Instance) pool->Return(sceneObject(), "Popup");
}

}  // namespace farm
