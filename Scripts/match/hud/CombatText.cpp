#include "Scripts/match/hud/CombatText.h"

#include <algorithm>

#include "Engine/platform/Screen.h"
#include "Engine/render/Camera.h"
#include "Engine/scene/Scenes.h"
#include "Engine/ui/Canvas.h"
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
constexpr float Margin = 32;           ///< Canvas units kept inside the safe area's sides.

}  // namespace

void CombatText::Describe(Fields& fields) {
    fields("_fadeInDuration", _fadeInDuration)("_delay", _delay)("_fadeOutDuration", _fadeOutDuration);
    fields("_floatDistance", _floatDistance)("_text", _text)("bannerBottom", _bannerBottom)("gap", _gap);
}

// Through the camera of this frame, which the shot's camera may have changed since the text popped up, and after this frame's rise.
std::optional<Rect> CombatText::Letters(const Camera& camera) const {
    const RectTransform& label = _text->Rectangle();
    const Rect rect = label.LaidOutRect();
    const Vec2 middle = rect.Center(), half = Vec2(std::min(_text->PreferredWidth(), rect.width), _text->FontSize() * CapitalShare) / 2.0f;
    const Vec3 low = camera.WorldToScreenPoint(label.Object().TransformPoint(Vec3(middle - half, 0)));
    const Vec3 high = camera.WorldToScreenPoint(label.Object().TransformPoint(Vec3(middle + half, 0)));
    if (low.z <= 0 || high.z <= 0) return std::nullopt;
    return Rect::FromMinMax(glm::min(Vec2(low), Vec2(high)), glm::max(Vec2(low), Vec2(high)));
}

Rect CombatText::UnderBanner(const Camera& camera, Rect box) const {
    if (const float line = (1 - _bannerBottom) * camera.OutputSize().y; _bannerBottom > 0 && box.Max().y > line) box.y = line - box.height;
    return box;
}

void CombatText::MoveOnScreen(const Camera& camera, Vec2 shift) {
    if (shift == Vec2(0)) return;
    const Vec3 anchor = camera.WorldToScreenPoint(Object().Position());
    Object().SetPosition(camera.ScreenToWorldPoint(anchor + Vec3(shift, 0)));
}

float CombatText::Gap(const Camera& camera) const { return _gap * camera.OutputSize().y; }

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

// Texts whose letters share some height stand in one row. A row keeps the order in which its texts stand, left to right, so that
// two numbers never trade places; neighbours are pushed apart as little as keeps them a gap apart, and then the whole row moves
// inside the safe area, short of its margins. A row too wide for the screen stands in its middle, running off both edges alike.
void CombatTextManager::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    std::erase(_showing, nullptr);
    struct Placing {
        CombatText* text;
        Rect standing, wanted, box;  ///< Where it stands, where it wants to, and where it goes.
        int row;
    };
    std::vector<Placing> placing;
    for (const Ref<CombatText>& text : _showing)
        if (const std::optional<Rect> box = text->Letters(*camera)) {
            const Rect wanted = text->UnderBanner(*camera, *box);
            placing.push_back({text.Get(), *box, wanted, wanted, int(placing.size())});
        }
    if (placing.empty()) return;
    const float gap = placing.front().text->Gap(*camera);
    // Joins rows until no two texts of different rows share height; a handful of texts at most.
    for (bool joined = true; joined;) {
        joined = false;
        for (Placing& a : placing)
            for (Placing& b : placing)
                if (a.row != b.row && a.box.y < b.box.Max().y + gap && b.box.y < a.box.Max().y + gap) {
                    const int from = std::max(a.row, b.row), to = std::min(a.row, b.row);
                    for (Placing& p : placing)
                        if (p.row == from) p.row = to;
                    joined = true;
                }
    }
    const Vec2 scale = camera->OutputSize() / Screen::Size();
    const Rect safe = Screen::SafeArea();
    const float margin = Margin * Canvas::ScaleFactor() * scale.x;
    const float left = safe.x * scale.x + margin, right = safe.Max().x * scale.x - margin;

    std::vector<Placing*> row;
    for (size_t first = 0; first < placing.size(); ++first) {
        row.clear();
        for (Placing& p : placing)
            if (p.row == int(first)) row.push_back(&p);
        if (row.empty()) continue;
        std::ranges::stable_sort(row, {}, [](const Placing* p) { return p->wanted.Center().x; });
        // Runs of texts that touch move together, to the mean of where their members want them.
        struct Run {
            size_t first, count;
            float width, sum;  ///< Of the members' wanted lefts less their offsets in the run.
            float Left() const { return sum / float(count); }
        };
        std::vector<Run> runs;
        for (size_t i = 0; i < row.size(); ++i) {
            Run run{i, 1, row[i]->wanted.width, row[i]->wanted.x};
            while (!runs.empty() && runs.back().Left() + runs.back().width + gap > run.Left()) {
                const Run& before = runs.back();
                const float offset = before.width + gap;
                run = {before.first, before.count + run.count, offset + run.width, before.sum + run.sum - offset * float(run.count)};
                runs.pop_back();
            }
            runs.push_back(run);
        }
        for (const Run& run : runs) {
            float x = run.Left();
            for (size_t i = run.first; i < run.first + run.count; ++i) {
                row[i]->box.x = x;
                x += row[i]->box.width + gap;
            }
        }
        const float low = row.front()->box.x, high = row.back()->box.Max().x;
        const float shift =
            high - low > right - left ? (left + right - low - high) / 2 : std::max(left - low, 0.f) + std::min(right - high, 0.f);
        for (Placing* p : row) p->box.x += shift;
    }
    for (const Placing& p : placing) p.text->MoveOnScreen(*camera, p.box.Min() - p.standing.Min());
}

}  // namespace Kestrane
