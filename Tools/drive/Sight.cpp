/*
 * Works out which of the bot's bones and props the player could see, by putting the same two
 * questions to each bone: does a ray from the main camera's eye meet a prop first, and does the
 * line pass under the veil. InView first narrows the bones to the scope's circle in screen pixels,
 * while WithinReach narrows them by angle and so needs no raised scope. Props and Standing do the
 * like for covers and barrels. The manager, lens and scope camera are looked up on first use and
 * kept as bare pointers, so a Sight must not outlive the scene it searched.
 */
#include "Tools/drive/Sight.h"

#include "Engine/animation/VirtualCamera.h"
#include "Engine/physics/Collider.h"
#include "Engine/physics/Physics.h"
#include "Engine/physics/Rigidbody.h"
#include "Engine/platform/Screen.h"
#include "Engine/render/Camera.h"
#include "Engine/render/MeshRenderer.h"
#include "Engine/scene/Scenes.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Masks.h"
#include "Engine/ui/RectTransform.h"
#include "Scripts/foundation/effects/VeilController.h"
#include "Scripts/match/bots/Enemy.h"
#include "Scripts/match/characters/BodyPartHandler.h"
#include "Scripts/match/explosions/ExplosiveBarrel.h"
#include "Scripts/match/flow/GameManager.h"
#include "Scripts/match/levels/LevelController.h"
#include "Scripts/match/levels/LevelsManager.h"
#include "Scripts/match/weapons/PlayerRifle.h"

namespace Kestrane {
namespace {

constexpr float BotSide = 30;  // Metres of z beyond which a prop stands on the bot's side.

}  // namespace

Sight::Sight(GameManager& game) : _game(game) {}

// The manager is kept once found, but the current level is asked for at each call, so a change of
// level is followed. Null while there is no manager or no level, and callers check for that.
LevelController* Sight::Level() const {
    if (!_levels) _levels = FindInScenes<LevelsManager>();
    return _levels ? _levels->CurrentLevel() : nullptr;
}

/// The lens of the scope: its circle shows the world, and the shade around it does not.
RectTransform* Sight::Lens() const {
    // The search takes in inactive objects, so the lens is found while the scope is down. A failed
    // search is not remembered and runs again at the next call.
    if (_lens) return _lens;
    for (Mask* mask : FindAllInScenes<Mask>(Inactive::Include)) {
        if (mask->Object().Name() == "Surround") return _lens = mask->Object().GetComponent<RectTransform>();
    }
    return nullptr;
}

const VirtualCamera* Sight::ScopeCamera() const {
    if (_scopeCamera) return _scopeCamera;
    for (const VirtualCamera* camera : FindAllInScenes<VirtualCamera>(Inactive::Include)) {
        if (camera->Object().Name() == "ScopeCamera") return _scopeCamera = camera;
    }
    return nullptr;
}

// Each bone is reduced to one point, the centre of its collider's world bounds, so a part counts
// as seen or hidden as a whole. Every body part must carry a Collider. An inactive bot has no
// bones.
std::vector<Sight::Bone> Sight::Bones() const {
    std::vector<Bone> bones;
    Enemy& bot = _game.HidingEnemy();
    if (!bot.Object().IsActiveInHierarchy()) return bones;
    for (const Ref<Rigidbody>& bone : bot.BodyParts())
        bones.push_back({bone->GetComponent<Collider>()->WorldBounds().center, Body::TryGetBoyBodyPartHandler(*bone).bodyPart});
    return bones;
}

// The smaller side decides the radius: a lens of 400 by 380 pixels gives 190.
std::optional<std::pair<Vec2, float>> Sight::Circle() const {
    if (_game.State() != GameState::Aiming) return std::nullopt;
    RectTransform* lens = Lens();
    if (!lens) return std::nullopt;
    const Rect rect = lens->ScreenRect();
    return std::pair{rect.Center(), std::min(rect.width, rect.height) * 0.5f};
}

// The ray ends at the point itself, so a prop standing behind the bone does not block it.
bool Sight::IsUnblocked(Vec3 eye, Vec3 point) const {
    return !Physics::Raycast({eye, Normalized(point - eye)}, glm::distance(eye, point), LayerMask::Of({"Props"}), Triggers::Ignore);
}

// Finds the height at which the line of sight crosses the veil's plane. With the eye at z 0 and
// height 2, the point at z 40 and height 1 and the veil at z 30, along is 0.75 and the line
// crosses at 1.25, so a veil whose top is higher hides the point. Width is not considered.
bool Sight::IsUnderVeil(Vec3 eye, Vec3 point) const {
    if (!VeilStands()) return false;
    const SceneObject& veil = Level()->EnemySide->Veil->Object();
    const float z = veil.Position().z;
    // A positive product means that both ends lie on the same side of the veil, so the line never
    // crosses it.
    if ((eye.z - z) * (point.z - z) > 0) return false;
    float top = 0;
    // The tallest sheet sets the top edge, measured up from the veil object's position, which is
    // read anew so that a sinking veil uncovers more.
    for (MeshRenderer* sheet : veil.GetComponentsInChildren<MeshRenderer>()) top = std::max(top, sheet->properties.height);
    const float along = (z - eye.z) / (point.z - eye.z);
    return Lerp(eye.y, point.y, along) < veil.Position().y + top;
}

std::vector<Sight::Bone> Sight::InView() const {
    std::vector<Bone> seen;
    const Camera* camera = Camera::Main();
    const auto circle = Circle();
    if (!camera || !circle) return seen;
    const Vec3 eye = camera->Object().Position();
    for (const Bone& bone : Bones()) {
        const Vec3 screen = camera->WorldToScreenPoint(bone.centre);
        // A depth of zero or less lies behind the camera, where the projected x and y could still
        // fall inside the circle. This cheap test also spares the raycast for bones outside it.
        if (screen.z <= 0 || glm::distance(Vec2(screen), circle->first) > circle->second) continue;
        if (IsUnblocked(eye, bone.centre) && !IsUnderVeil(eye, bone.centre)) seen.push_back(bone);
    }
    return seen;
}

std::vector<Sight::Bone> Sight::WithinReach() const {
    std::vector<Bone> reachable;
    const Camera* camera = Camera::Main();
    if (!camera) return reachable;
    const Vec3 eye = camera->Object().Position();
    // The circle's edge shows more than its centre can be turned to: with bounds of 10 degrees and
    // a circle of 3, a bone at 12.5 is still within reach. Pitch and yaw are checked apart, so the
    // area is a rectangle.
    const Vec2 reach = Bounds() + CircleReach();
    for (const Bone& bone : Bones()) {
        const Vec2 angles = AnglesTo(bone.centre);
        if (std::abs(angles.x) > reach.x || std::abs(angles.y) > reach.y) continue;
        if (IsUnblocked(eye, bone.centre) && !IsUnderVeil(eye, bone.centre)) reachable.push_back(bone);
    }
    return reachable;
}

std::vector<Sight::Prop> Sight::Props() const {
    std::vector<Prop> props;
    if (const LevelController* level = Level()) {
        for (const Ref<SceneObject>& cover : level->EnemyCovers) {
            if (cover && cover->IsActiveInHierarchy()) props.push_back({cover->Position(), cover->LocalScale(), false});
        }
    }
    for (const ExplosiveBarrel* barrel : FindAllInScenes<ExplosiveBarrel>()) {
        const Vec3 at = barrel->Object().Position();
        // The box for a barrel is fixed: centred half a metre above its position and 1.05 high, it
        // runs from 0.025 below that position to 1.025 above.
        if (!barrel->IsExploded() && at.z > BotSide) props.push_back({at + Axis::Up * 0.5f, Vec3(0.7f, 1.05f, 0.7f), true});
    }
    // Covers and barrels were gathered apart, so the order from left to right exists only after
    // this sort.
    std::ranges::sort(props, {}, [](const Prop& prop) { return prop.centre.x; });
    return props;
}

// Casts rays at a grid in the prop's middle plane. A barrel at ground height gets columns at
// 0.125, 0.375 and 0.625 from its left edge and rows at heights 0.125 to 0.875, twelve rays in
// all. Rows start no lower than height zero.
std::vector<Vec3> Sight::Standing(const Prop& prop) const {
    constexpr float Grid = 0.25f, Depth = 1.5f;  // Metres.
    std::vector<Vec3> points;
    const Camera* camera = Camera::Main();
    if (!camera) return points;
    const Vec3 eye = camera->Object().Position();
    const Vec3 low = prop.centre - prop.size * 0.5f;
    for (float x = low.x + Grid * 0.5f; x < low.x + prop.size.x; x += Grid) {
        for (float y = std::max(low.y, 0.0f) + Grid * 0.5f; y < low.y + prop.size.y; y += Grid) {
            const Vec3 point{x, y, prop.centre.z};
            const auto hit = Physics::Raycast({eye, Normalized(point - eye)}, glm::distance(eye, point) + Depth, LayerMask::Of({"Props"}),
                                              Triggers::Ignore);
            // The ray runs 1.5 metres past the plane, so it can meet what is left behind a gap.
            // Hits that far or farther from the plane in z are dropped, and what is kept is the
            // point hit, not the grid point.
            if (hit && std::abs(hit->point.z - prop.centre.z) < Depth) points.push_back(hit->point);
        }
    }
    return points;
}

// Measured from the origin of the rifle's line of fire, not from the camera. DeltaAngle folds the
// result around zero, so 350 degrees becomes -10 and callers can compare absolute values with the
// bounds.
Vec2 Sight::AnglesTo(Vec3 point) const {
    const Vec3 angles = ToEuler(LookRotation(point - _game.GetPlayerRifle().LineOfFire().origin));
    return {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y)};
}

// Without a lens or scope camera the reach is zero, which leaves WithinReach with the bare bounds.
Vec2 Sight::CircleReach() const {
    RectTransform* lens = Lens();
    const VirtualCamera* scope = ScopeCamera();
    if (!lens || !scope) return Vec2(0);
    // As the scope stands once raised, whatever the moment.
    const float radius = std::min(lens->LocalRect().width, lens->LocalRect().height) * 0.5f * Canvas::ScaleFactor();
    const float halfHeight = std::tan(glm::radians(scope->fieldOfView * 0.5f));
    // Turns pixels into degrees through the camera's vertical field of view: a radius of 250 on a
    // screen 1000 high with a field of 20 degrees gives atan(0.5 * tan 10), about 5 degrees.
    const float reach = glm::degrees(std::atan(radius / (Screen::Size().y * 0.5f) * halfHeight));
    return {reach, reach};
}

// IsUnderVeil follows the same chain of pointers without checks, so it must ask this first.
bool Sight::VeilStands() const {
    const LevelController* level = Level();
    return level && level->EnemySide && level->EnemySide->Veil && level->EnemySide->Veil->Object().IsActiveInHierarchy();
}

Vec2 Sight::Bounds() const {
    const LevelController* level = Level();
    return level ? level->ScopeBounds : Vec2(0);
}

}  // namespace Kestrane
