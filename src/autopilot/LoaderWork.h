#pragma once
// The front loader's job in the feed chain, done as a person does it: drive up to a loose bale
// (or sack) with the arm down until it sits in the bucket, press the arm button to lift it, then
// drive up beside the feed mixer until the load is over its tub, where it drops in.

#include <string>
#include <string_view>

#include "autopilot/Autopilot.h"

namespace farm {
class SceneObject;
class Transform;
}  // namespace farm

namespace farm::autopilot {

class LoaderWork {
public:
    /// One frame of loading a load tagged `tag` into the mixer whose tub is `tub`, with the arm
    /// worked by `armButton`. False when there is nothing (left) to load.
    bool Update(Autopilot& pilot, std::string_view tag, const Transform& tub, const SceneObject& armButton,
                float dt);
    void Reset();
    /// What it is doing, in a few words; empty when nothing changed since the last call.
    const std::string& doing() const { return _doing; }

private:
    enum class Step { LineUpLoad, ToLoad, Lift, LineUpTub, ToTub, Wait };
    const SceneObject* NearestLoad(std::string_view tag, Vector2 from) const;
    void Plan(Autopilot& pilot, Vector2 point, Vector2 along, float back, const char* what);

    Step _step = Step::LineUpLoad;
    bool _goalSet = false;
    float _waited = 0;
    float _liftedFrom = 0;
    int _tries = 0;
    bool _seen = false;
    Ref<SceneObject> _load;
    std::string _doing;
};

}  // namespace farm::autopilot
