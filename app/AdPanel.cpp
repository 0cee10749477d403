/*
 * Shows the advert that the SDK reports as running in an ImGui window the size of the display, and
 * hands the Close press back to the SDK. Nothing about the advert is kept here: Draw asks the SDK
 * again on each call, so the panel follows whatever the SDK says. Draw has to run inside an ImGui
 * frame, and its result tells the caller whether an advert was drawn.
 */
#include "AdPanel.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ads/AdsSdk.h"

namespace farm {

namespace {
constexpr double kInterstitialWatchSeconds = 2.0;

// A rewarded advert counts as watched once its reward is earned, whatever the time; another kind
// needs two seconds, so 1.9 fails and 2.0 passes.
bool Watched(const ads::ShowingAd& ad) {
    return ad.kind == ads::AdKind::Rewarded ? ad.rewardEarned : ad.watched >= kInterstitialWatchSeconds;
}
}  // namespace

bool AdPanel::Draw() {
    ads::AdsSdk& sdk = ads::AdsSdk::Get();
    const ads::ShowingAd* ad = sdk.showing();
    if (ad && _closeOnceWatched && Watched(*ad)) {
        sdk.CloseAd();
        // Dropping the pointer makes this same call return false, so no frame is drawn for an
        // advert just closed.
        ad = nullptr;
    }
    if (!ad) return false;
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, IM_COL32(18, 40, 24, 255));
    ImGui::Begin("##advert", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoBringToFrontOnFocus);
    const bool rewarded = ad->kind == ads::AdKind::Rewarded;
    // Text and button grow with the height but stay at 1 or above: 960 pixels give 2, 360 give 1.
    const float scale = std::max(1.0f, io.DisplaySize.y / 480.0f);
    ImGui::SetWindowFontScale(scale);
    auto centred = [&](const std::string& line, float y) {
        const ImVec2 size = ImGui::CalcTextSize(line.c_str());
        ImGui::SetCursorPos(ImVec2((io.DisplaySize.x - size.x) * 0.5f, y));
        ImGui::TextUnformatted(line.c_str());
    };
    centred(rewarded ? "Rewarded advert" : "Advert", io.DisplaySize.y * 0.30f);
    centred("Farm machinery of the year - house advert", io.DisplaySize.y * 0.40f);
    if (rewarded) {
        // Clamped so the countdown stops at 0; rounding up below shows 0.2 seconds left as "1 s".
        const double left = std::max(0.0, sdk.config().rewardedSeconds - ad->watched);
        centred(ad->rewardEarned ? std::string("Reward earned")
                                 : "Reward in " + std::to_string(int(std::ceil(left))) + " s",
                io.DisplaySize.y * 0.50f);
    }
    const ImVec2 button(160 * scale, 40 * scale);
    ImGui::SetCursorPos(ImVec2(io.DisplaySize.x - button.x - 20 * scale, 20 * scale));
    if (ImGui::Button("Close", button)) sdk.CloseAd();
    ImGui::End();
    ImGui::PopStyleColor();
    return true;
}

}  // namespace farm
