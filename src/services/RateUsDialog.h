#pragma once
// The rate-us window: Rate opens this game's store page, Later closes it for this run, Never
// closes it for good. Rate and Never both write "rateUse" = 1, after which the game stops asking.
// The window takes the clicks while it is open; the game goes on behind it (it asks at moments
// that other windows may be holding or releasing the game).

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace farm {

class SceneObject;

class RateUsDialog : public Component {
public:
    static constexpr std::string_view kTypeName = "RateUsDialog";
    static constexpr const char* kRatedPreference = "rateUse";
    static inline RateUsDialog* instance = nullptr;

    Ref<SceneObject> window;

    static void Describe(Fields<RateUsDialog>& f) {
        f("window", &RateUsDialog::window);
        f.Action("Rate", &RateUsDialog::Rate)
            .Action("Later", &RateUsDialog::Later)
            .Action("Never", &RateUsDialog::Never);
    }

    /// Opens the window of the scene's dialog, unless the player rated, said never, or said later
    /// in this run. Whether it opened.
    static bool Ask();
    bool shown() const;

    void Rate();
    void Later();
    void Never();

    void Awake() override;
    void OnDestroy() override;

    /// Forgets a "later" of this run (a fresh process's state).
    static void ResetProcessState() { _laterThisRun = false; }

private:
    void Show();
    void Close();

    static inline bool _laterThisRun = false;
};

}  // namespace farm
