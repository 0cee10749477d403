#pragma once
// The winch: a tap on the world (not on the HUD, at most 50 m from the camera) hooks the cable
// there; while the drag button is under the finger the vehicle is pulled towards the hook. The
// winch lets go by itself when the hook is nearer than 3 m or farther than 50 m.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace farm {

class Button;
class EventTrigger;
class LineRenderer;
class Rigidbody;

class WinchLogic : public Component {
public:
    static constexpr std::string_view kTypeName = "WinchLogic";
    static constexpr float kPickDistance = 50;
    static constexpr float kNearest = 3;
    static constexpr float kGroundProbe = 3;
    static constexpr float kHookDrop = 2.5f;
    static constexpr float kPullSpeed = 0.8f;  // m/s
    static constexpr float kCableWidth = 0.1f;

    Ref<EventTrigger> dragButton;
    Ref<Button> stopButton;
    uint32_t inputMask = 0xffffffffu;
    uint32_t groundMask = 0xffffffffu;
    static void Describe(Fields<WinchLogic>& f);

    bool Attached() const { return _attached; }
    Vector3 hookPoint() const { return _hookPoint; }
    void CanAttach(bool attach) { _canAttach = attach; }
    void StopDragging();
    void InvokeStopButton();
    void DragButtonLogic();
    /// A tap at a screen position (pixels from the lower left) by that finger: hooks the cable
    /// where the camera's ray meets the world, unless the finger is on the HUD. Whether it hooked.
    bool TryPick(const Vector2& screenPosition, int fingerId);

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void FindPlayerWinch();
    void Attach(Vector3 point);
    void DrawCable();
    void EndPull();
    Vector3 WinchPoint() const;

    Ref<Transform> _playerWinchPoint;
    Ref<Rigidbody> _playerBody;
    Ref<LineRenderer> _lineRenderer;
    std::array<Vector3, 2> _positions{};
    Vector3 _hookPoint{0};
    bool _attached = false, _updateDrag = false, _canAttach = false;
    bool _pulling = false;  // the winch's sound is playing: only its own end stops it
};

}  // namespace farm
