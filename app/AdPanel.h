#pragma once
// The advertising SDK's house advert, drawn over everything as a full-screen ImGui panel with a
// close button. A rewarded advert counts down the seconds until its reward is earned.

namespace farm {

class AdPanel {
public:
    /// True while an advert is on screen (the game then gets no pointer input).
    bool Draw();
    /// While the autopilot plays, an advert closes itself once it has run (and paid, if rewarded):
    /// the person watching should not have to close it for the autopilot.
    void CloseOnceWatched() { _closeOnceWatched = true; }

private:
    bool _closeOnceWatched = false;
};

}  // namespace farm
