/*
 * Turns a button or the back key into one answer: Answer marks the dialog for destruction before
 * it raises OnClosed, and any later press finds that mark and does nothing.
 */
#include "Scripts/foundation/sdk/local/SdkDialog.h"

#include "Engine/core/Format.h"
#include "Engine/platform/Input.h"
#include "Engine/scene/Tween.h"

namespace Kestrane {

void SdkDialog::DescribeActions(Actions& actions) {
    actions("Close", this, &SdkDialog::Close)("Rate", [this](int stars) { Answer(ToString(stars)); });
}

void SdkDialog::OnCreate() { Tween::Scale(_panel, 0.8f, 1, 0.25f).SetEase(Ease::OutBack).SetUnscaled(); }

void SdkDialog::Update() {
    if (Input::TakePress(Key::Escape)) Close();
}

void SdkDialog::Answer(const std::string& response) {
    if (Object().IsDestroyPending()) return;
    Object().Destroy();
    OnClosed(response);
}

}  // namespace Kestrane
