#pragma once
// Components without behaviour that scenes place on the driving and crane screens.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace farm {

class CraneMode final : public Component {
public:
    static constexpr std::string_view kTypeName = "CraneMode";
    Ref<SceneObject> playerCarGO;  // not read
    static void Describe(Fields<CraneMode>& f) { f("playerCarGO", &CraneMode::playerCarGO); }
};

class DriveMode final : public Component {
public:
    static constexpr std::string_view kTypeName = "DriveMode";
    Ref<SceneObject> playerCarGO;  // not read
    static void Describe(Fields<DriveMode>& f) { f("playerCarGO", &DriveMode::playerCarGO); }
};

class AutoHide final : public Component {
public:
    static constexpr std::string_view kTypeName = "AutoHide";
    static void Describe(Fields<AutoHide>&) {}
};

}  // namespace farm
