#include "Scripts/match/hud/CombatText.h"

#include "Engine/render/Camera.h"
#include "Engine/scene/Scenes.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/UITween.h"

namespace Kestrane {
namespace {

constexpr int MaxIdleTexts = 10000;
constexpr float PopScale = 1.15f;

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

void CombatText::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (camera) Object().SetRotation(LookRotation(Object().Position() - camera->Object().Position(), camera->Object().Up()));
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

void CombatTextManager::Show(Vec3 position, std::string text, bool animateUp) {
    if (auto* manager = FindInScenes<CombatTextManager>()) manager->_pool.Get()->SetData(position, std::move(text), animateUp);
}

}  // namespace Kestrane
