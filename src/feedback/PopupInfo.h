#pragma once
// The message label: shows a line of text and fades it out, in game time (Show) or in real time
// (ShowTimeIndependent). Its scene object being shown means a message is on screen.

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace farm {

class PopupInfo : public Component {
public:
    static constexpr std::string_view kTypeName = "PopupInfo";
    Ref<Text> label;
    float show_time = 2;
    float flash_time = 1;
    static void Describe(Fields<PopupInfo>& f) {
        f("label", &PopupInfo::label)("show_time", &PopupInfo::show_time)("flash_time",
                                                                          &PopupInfo::flash_time);
        f.Action("Show", &PopupInfo::Show).Action("ShowTimeIndependent", &PopupInfo::ShowTimeIndependent);
    }

    /// Dropped while a message stands.
    void Show(std::string text);
    /// Replaces whatever stands.
    void ShowTimeIndependent(std::string text);

private:
    Routine cr_Show();
    Routine cr_ShowTimeIndependent();
    void SetAlpha(float alpha);
    SceneObject* LabelObject() const;
};

}  // namespace farm
