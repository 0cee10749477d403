/*
 * Runs the rating window of the scene's dialog. The static Ask() reaches it through instance,
 * after checking the stored answer and the run's "later" flag; the handlers of the three choices
 * record the answer and close the window.
 */
#include "services/RateUsDialog.h"

#include "platform/core/Application.h"
#include "platform/core/Preferences.h"
#include "platform/core/ProcessState.h"
#include "platform/core/SceneObject.h"
#include "platform/net/UrlOpener.h"
#include "services/LinkSettings.h"

namespace farm {
namespace {
[[maybe_unused]] const bool kRateResetRegistered = ProcessState::Register(&RateUsDialog::ResetProcessState);
}  // namespace

void RateUsDialog::Awake() {
    instance = this;
    if (SceneObject* w = window.Get()) w->SetActive(false);
}

void RateUsDialog::OnDestroy() {
    // A newer dialog may already have taken the slot, and the older one must not clear it.
    if (instance == this) instance = nullptr;
}

bool RateUsDialog::Ask() {
    if (Preferences::GetInt(kRatedPreference, 0) != 0 || _laterThisRun) return false;
    if (!instance || instance->shown()) return false;
    instance->Show();
    return true;
}

bool RateUsDialog::shown() const {
    const SceneObject* w = window.Get();
    return w && w->activeSelf();
}

void RateUsDialog::Show() {
    SceneObject* w = window.Get();
    if (!w) return;
    w->SetActive(true);
}

void RateUsDialog::Close() {
    if (!shown()) return;
    // shown() is true only when the window exists, so Get() is not null here.
    window.Get()->SetActive(false);
}

void RateUsDialog::Rate() {
    Preferences::SetInt(kRatedPreference, 1);
    UrlOpener::Open(LinkSettings::FromConfig().StorePageOf(Application::identifier()));
    Close();
}

void RateUsDialog::Later() {
    // Static and not written to the preferences, so it outlives this dialog but not the process.
    _laterThisRun = true;
    Close();
}

void RateUsDialog::Never() {
    Preferences::SetInt(kRatedPreference, 1);
    Close();
}

}  // namespace farm
