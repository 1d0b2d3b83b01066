#include "Scripts/match/hud/CombatText.h"

#include <algorithm>

#include "Engine/render/Camera.h"
#include "Engine/scene/Scenes.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/UITween.h"

namespace Kestrane {
namespace {

constexpr int MaxIdleTexts = 10000;
constexpr float PopScale = 1.15f;
constexpr float StackSeconds = 0.5f;  ///< Scaled: texts shown this close together in time stack up.
constexpr float StackReach = 1.2f;    ///< Metres: and this close together in space.
constexpr float StackStep = 0.16f;    ///< Of the screen's width, aside for each text already there: a little more than a number.

}  // namespace

void CombatText::Describe(Fields& fields) {
    fields("_fadeInDuration", _fadeInDuration)("_delay", _delay)("_fadeOutDuration", _fadeOutDuration);
    fields("_floatDistance", _floatDistance)("_text", _text);
}

void CombatText::SetData(Vec3 position, std::string text, bool animateUp) {
    _sequence.Kill();
    _text->SetAlpha(1);
    _text->SetText(std::move(text));
    Object().SetPosition(position);
    Object().SetLocalScale(0);

    const Tween linger = animateUp ? Tween::MoveY(this, position.y + _floatDistance, 0.6f * _fadeInDuration).SetEase(Ease::Linear)
                                   : Tween::Delay(this, _delay);
    _sequence = Tween::Sequence(this)
                    .Append(Tween::Scale(this, PopScale * _scale, 0.4f * _fadeInDuration))
                    .Append(Tween::Scale(this, _scale, 0.6f * _fadeInDuration))
                    .Append(linger)
                    .Append(UITween::Fade(*_text, 0, _fadeOutDuration))
                    .OnComplete([this] { OnReleased(); });
}

CombatTextManager::CombatTextManager()
    : _pool({.create = [this] { return CreateText(); },
             .onGet = [](Ref<CombatText>& text) { text->Object().SetActive(true); },
             .onRelease = [](Ref<CombatText>& text) { text->Object().SetActive(false); },
             .onDestroy = [](Ref<CombatText>& text) { text->Object().Destroy(); }},
            MaxIdleTexts) {}

Ref<CombatText> CombatTextManager::CreateText() {
    const Ref<CombatText> text = &_template.Instantiate(&Object());
    text->OnReleased.Subscribe(this, [this, text] { _pool.Release(text); });
    return text;
}

Vec3 CombatTextManager::ClearOfRecent(Vec3 position) {
    const float now = Time::Now();
    std::erase_if(_recent, [now](const Shown& shown) { return now - shown.time > StackSeconds || now < shown.time; });
    const auto near =
        std::ranges::count_if(_recent, [&](const Shown& shown) { return glm::distance(shown.position, position) < StackReach; });
    _recent.push_back({position, now});
    if (near == 0) return position;
    // Beside, alternately right and left, since above and below are the banners' places; by a share of the screen, which the scope
    // magnifies.
    const Camera* camera = Camera::Main();
    if (!camera) return position;
    const Vec3 screen = camera->WorldToScreenPoint(position);
    if (screen.z <= 0) return position;
    const float side = near % 2 ? 1.f : -1.f;
    return camera->ScreenToWorldPoint(screen + Vec3(side * StackStep * camera->OutputSize().x * float((near + 1) / 2), 0, 0));
}

void CombatTextManager::Show(Vec3 position, std::string text, bool animateUp) {
    if (auto* manager = FindCountedInScenes<CombatTextManager>()) {
        manager->_pool.Get()->SetData(manager->ClearOfRecent(position), std::move(text), animateUp);
    }
}

}  // namespace Kestrane
