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
constexpr float StackSeconds = 0.5f;   ///< Scaled: texts shown this close together in time stack up.
constexpr float StackReach = 1.2f;     ///< Metres: and this close together in space.
constexpr float StackStep = 0.2f;      ///< Of the screen's width, aside for each text already there: a number and a gap.
constexpr float CapitalShare = 0.72f;  ///< Of the letters' size, the height of a digit.

}  // namespace

void CombatText::Describe(Fields& fields) {
    fields("_fadeInDuration", _fadeInDuration)("_delay", _delay)("_fadeOutDuration", _fadeOutDuration);
    fields("_floatDistance", _floatDistance)("_text", _text)("bannerBottom", _bannerBottom)("gap", _gap);
}

// Through the camera of this frame, which the shot's camera may have changed since the text popped up, and after this frame's rise.
void CombatText::Settle(const Camera& camera, std::vector<Rect>& taken) {
    const RectTransform& label = _text->Rectangle();
    const Rect rect = label.LaidOutRect();
    const Vec2 middle = rect.Center(), half = Vec2(std::min(_text->PreferredWidth(), rect.width), _text->FontSize() * CapitalShare) / 2.0f;
    const Vec3 low = camera.WorldToScreenPoint(label.Object().TransformPoint(Vec3(middle - half, 0)));
    const Vec3 high = camera.WorldToScreenPoint(label.Object().TransformPoint(Vec3(middle + half, 0)));
    if (low.z <= 0 || high.z <= 0) return;
    Rect box = Rect::FromMinMax(glm::min(Vec2(low), Vec2(high)), glm::max(Vec2(low), Vec2(high)));
    const float gap = _gap * camera.OutputSize().y;
    Vec2 shift{0};
    if (const float line = (1 - _bannerBottom) * camera.OutputSize().y; _bannerBottom > 0 && box.Max().y > line)
        shift.y = line - box.Max().y;
    box.y += shift.y;
    // Aside from each text that it runs into, away from that one's middle; a few rounds settle a stack of any size.
    for (size_t round = 0; round <= taken.size(); ++round) {
        bool moved = false;
        for (const Rect& other : taken) {
            if (!Insets{gap, 0, gap, 0}.Grow(box).Overlaps(other)) continue;
            const float step = box.Center().x >= other.Center().x ? other.Max().x + gap - box.x : other.x - gap - box.Max().x;
            box.x += step;
            shift.x += step;
            moved = true;
        }
        if (!moved) break;
    }
    taken.push_back(box);
    if (shift == Vec2(0)) return;
    const Vec3 anchor = camera.WorldToScreenPoint(Object().Position());
    Object().SetPosition(camera.ScreenToWorldPoint(anchor + Vec3(shift, 0)));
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
    text->OnReleased.Subscribe(this, [this, text] {
        std::erase(_showing, text);
        _pool.Release(text);
    });
    return text;
}

Vec3 CombatTextManager::ClearOfRecent(Vec3 position) {
    const float now = Time::Now();
    std::erase_if(_recent, [now](const Shown& shown) { return now - shown.time > StackSeconds || now < shown.time; });
    const auto near =
        std::ranges::count_if(_recent, [&](const Shown& shown) { return glm::distance(shown.position, position) < StackReach; });
    _recent.push_back({position, now});
    if (near == 0) return position;
    // Beside, alternately to either side, since above and below are the banners' places; by a share of the screen, which the scope
    // magnifies.
    const Camera* camera = Camera::Main();
    if (!camera) return position;
    const Vec3 screen = camera->WorldToScreenPoint(position);
    if (screen.z <= 0) return position;
    const float towardsMiddle = screen.x > 0.5f * camera->OutputSize().x ? -1.f : 1.f;  // The first goes to the roomier side.
    const float side = near % 2 ? towardsMiddle : -towardsMiddle;
    return camera->ScreenToWorldPoint(screen + Vec3(side * StackStep * camera->OutputSize().x * float((near + 1) / 2), 0, 0));
}

void CombatTextManager::Show(Vec3 position, std::string text, bool animateUp) {
    if (auto* manager = FindCountedInScenes<CombatTextManager>()) {
        const Ref<CombatText> shown = manager->_pool.Get();
        shown->SetData(manager->ClearOfRecent(position), std::move(text), animateUp);
        manager->_showing.push_back(shown);
    }
}

void CombatTextManager::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    std::erase(_showing, nullptr);
    std::vector<Rect> taken;
    for (const Ref<CombatText>& text : _showing) text->Settle(*camera, taken);
}

}  // namespace Kestrane
