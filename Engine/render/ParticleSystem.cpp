/*
 * Runs particle emitters. Once a frame `AdvanceAll` moves the particles of each running system,
 * emits those that time, distance and bursts call for, and then finishes the systems whose whole
 * tree has died out. `_emitting` ends with emission, while `_running` lasts until the stop has
 * been reported, so a stopped system still moves its last particles.
 */
#include "Engine/render/ParticleSystem.h"

#include "Engine/platform/Screen.h"
#include "Engine/platform/Window.h"
#include "Engine/render/EnabledList.h"
#include "Engine/render/RenderAssets.h"
#include "Engine/render/passes/DrawQueue.h"
#include "Engine/scene/Template.h"

namespace Kestrane {
namespace {

constexpr float PrewarmStep = 0.05f;    ///< Seconds.
// Keeps the wrapping loop in `EmitOverTime` finite: a duration of zero would never bring the time
// down.
constexpr float ShortestCycle = 0.01f;  ///< Seconds.

/// Each system has a stream of its own, so that effects never disturb the game's chance.
struct Seeds {
    uint64_t next = 1;
};

}  // namespace

// Seeds follow the order of creation, 1 for the first system, so the same order gives the same
// streams.
ParticleSystem::ParticleSystem() : _cloud(settings, AppOwned<Seeds>().next++) {}

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    settings.Describe(fields);
    fields("playOnEnable", playOnEnable)("unscaledTime", unscaledTime)("emissionEnabled", emissionEnabled);
    fields("stopAction", stopAction)("OnStopped", OnStopped);
}

void ParticleSystem::DescribeActions(Actions& actions) {
    actions("Play", [this] { Play(); })("Stop", [this] { Stop(); })("Emit", this, &ParticleSystem::Emit);
}

bool ParticleSystem::IsSeen() { return Window::IsOpen() && Screen::IsShown(); }

void ParticleSystem::OnFirstFrame() {
    // Not on creation: the interface, which draws its own effects from its own pictures, takes them over in the frame they are made.
    // Unseen, the picture would be read for nothing; either way it still is at the first burst drawn.
    if (drawnInWorld && IsSeen()) _texture = HoldTexture(settings.TexturePath());
}

std::vector<std::shared_ptr<const Texture>> ParticleSystem::HoldTextures(const Template& effect) {
    std::vector<std::shared_ptr<const Texture>> held;
    if (!IsSeen()) return held;
    for (const ParticleSystem* system : effect.Prototype().GetComponentsInChildren<ParticleSystem>(Inactive::Include))
        held.push_back(HoldTexture(system->settings.TexturePath()));
    return held;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // A second list beside the one of all renderers: that one is for drawing, this one for
    // `AdvanceAll`.
    EnabledList<ParticleSystem>::Add(this);
    if (playOnEnable) Start();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    EnabledList<ParticleSystem>::Remove(this);
    // With `_running` cleared, `AdvanceAll` passes over the system, so disabling it raises no
    // `OnStopped` and takes no stop action.
    _emitting = _running = false;
    _cloud.Clear();
}

std::vector<ParticleSystem*> ParticleSystem::Tree(WithChildren children) const {
    if (children == WithChildren::No) return {const_cast<ParticleSystem*>(this)};
    // Inactive systems are included; `Start` itself turns away those that are not enabled.
    return Object().GetComponentsInChildren<ParticleSystem>(Inactive::Include);
}

void ParticleSystem::Play(WithChildren children) {
    for (ParticleSystem* system : Tree(children)) system->Start();
}

void ParticleSystem::Stop(WithChildren children) {
    // `_running` stays set, so that the live particles go on moving and the stop is reported after
    // the last one.
    for (ParticleSystem* system : Tree(children)) system->_emitting = false;
}

void ParticleSystem::Clear(WithChildren children) {
    for (ParticleSystem* system : Tree(children)) system->_cloud.Clear();
}

void ParticleSystem::StopAndClear(WithChildren children) {
    Stop(children);
    Clear(children);
}

void ParticleSystem::Emit(int count) {
    if (!IsActiveAndEnabled()) return;
    _cloud.Emit(count, Object().WorldMatrix());
    // Lets `AdvanceAll` move these particles although nothing is emitting, and report a stop once
    // they are gone.
    _running = true;
}

bool ParticleSystem::IsAlive(WithChildren children) const {
    return std::ranges::any_of(Tree(children),
                               [](const ParticleSystem* system) { return system->_emitting || system->ParticleCount() > 0; });
}

void ParticleSystem::Start() {
    // A system that does not loop starts over even in the middle of its emission.
    if (!IsActiveAndEnabled() || (_emitting && settings.loop)) return;
    _emitting = _running = true;
    _time = -settings.delay;
    _owed = 0;
    // No last position marks the first frame of emission: it triggers the prewarm, and the way
    // moved since an earlier play makes no particles.
    _lastPosition.reset();
}

void ParticleSystem::AdvanceAll() {
    // Finishing waits until the loop is over, because listeners and stop actions may disable or
    // destroy systems and so change the list being walked. The references are tested again, since
    // finishing one system may remove another.
    std::vector<Ref<ParticleSystem>> finished;
    for (ParticleSystem* system : EnabledList<ParticleSystem>::All()) {
        if (!system->_running) continue;
        if (system->_emitting && !system->_lastPosition && system->settings.prewarm) system->Prewarm();
        system->Advance(system->unscaledTime ? Time::UnscaledDelta() : Time::Delta());
        // A cheap test of the system alone. The whole tree is tested below, so a parent whose
        // children still live stays running and is asked again next frame.
        if (!system->IsAlive(WithChildren::No)) finished.emplace_back(system);
    }
    for (const Ref<ParticleSystem>& system : finished)
        if (system && system->_running && !system->IsAlive()) system->Finish();
}

void ParticleSystem::Prewarm() {
    // Simulates the longest lifetime in fixed steps: a maximum of 0.12 s takes three, at ages 0,
    // 0.05 and 0.1.
    for (float age = 0; age < settings.lifetime.max; age += PrewarmStep) Advance(PrewarmStep);
}

void ParticleSystem::Advance(float seconds) {
    // Old particles move before new ones are made, so new ones do not age in the step that emits
    // them.
    _cloud.Advance(seconds, Object().WorldMatrix());
    if (!_emitting) return;
    // Must come before `EmitOverTime`, which moves `_time` on and may end the emission. Both add
    // to `_owed`, so their fractions sum to whole particles.
    EmitOverDistance();
    EmitOverTime(seconds);
}

void ParticleSystem::EmitOverTime(float seconds) {
    const float duration = std::max(settings.duration, ShortestCycle), from = _time;
    _time += seconds;
    int count = BurstsBetween(from, _time);
    // Counts only the part of the step after the delay and, without looping, before the end. At a
    // rate of 10, a step from -0.25 to 0.25 owes 2.5 particles: two are made now and 0.5 is
    // carried over.
    _owed += settings.rate * std::max((settings.loop ? _time : std::min(_time, duration)) - std::max(from, 0.0f), 0.0f);
    // Each wrap adds the bursts of the new cycle. With a duration of 1, a step from 0.75 to 1.25
    // wraps once, counts the bursts from 0 up to 0.25 and leaves the time at 0.25.
    for (; settings.loop && _time >= duration; _time -= duration) count += BurstsBetween(0, _time - duration);
    _emitting = _time < duration;

    count += int(_owed);
    _owed = Fraction(_owed);
    // The time and the fraction run on while emission is off, so particles due meanwhile are
    // dropped rather than made up for later.
    if (emissionEnabled) _cloud.Emit(count, Object().WorldMatrix());
}

/// Spreads the particles along the way travelled, so that a fast emitter leaves no gaps.
void ParticleSystem::EmitOverDistance() {
    const Vec3 position = Object().Position(), from = _lastPosition.value_or(position);
    // Remembered before the early return, so that the way travelled during the delay or with
    // emission off is not caught up on.
    _lastPosition = position;
    if (settings.rateOverDistance <= 0 || !emissionEnabled || _time < 0) return;
    _owed += settings.rateOverDistance * glm::distance(from, position);
    // The cap holds a long jump to `maxParticles`; what lies beyond it is dropped, as only the
    // fraction is kept.
    const int count = int(std::min(_owed, float(settings.maxParticles)));
    _owed = Fraction(_owed);
    Mat4 emitter = Object().WorldMatrix();
    for (int i = 1; i <= count; ++i) {
        // Four particles land at 1/4, 1/2, 3/4 and the end of the way. Only the position is
        // interpolated; rotation and scale are the current ones.
        emitter[3] = Vec4(Lerp(from, position, float(i) / float(count)), 1);
        _cloud.Emit(1, emitter);
    }
}

// The range includes `from` but not `to`, so a burst on the border of two steps fires once. The
// starting burst fires in the step that leaves zero, once the delay is over.
int ParticleSystem::BurstsBetween(float from, float to) const {
    int count = from <= 0 && to > 0 ? settings.burst : 0;
    for (const ParticleBurst& burst : settings.bursts)
        if (from <= burst.time && burst.time < to) count += burst.count;
    return count;
}

void ParticleSystem::Finish() {
    // Cleared before the event, so that finding it set afterwards shows that a listener has played
    // the system again.
    _running = false;
    OnStopped();
    if (_running) return;  // A listener has played it again.
    if (stopAction == ParticleStopAction::Deactivate) Object().SetActive(false);
    if (stopAction == ParticleStopAction::Destroy) Object().Destroy();
}

void ParticleSystem::AppendQuads(const Viewpoint& viewpoint, std::vector<Vertex>& vertices, std::vector<uint32_t>& indices) const {
    _cloud.AppendQuads(viewpoint, Object().WorldMatrix(), vertices, indices);
}

void ParticleSystem::Submit(DrawQueue& queue) {
    // Rebuilt at each submission, so changed settings show in the next drawing.
    _material = {.shading = Shading::Unlit,
                 .blend = settings.blend,
                 .texture = settings.TexturePath(),
                 .haze = settings.blend == BlendMode::Additive ? 0.0f : 1.0f,
                 .order = settings.order,
                 .twoSided = true};
    queue.AddGeometry(_material, [&](DrawQueue::Stream& stream) { AppendQuads(queue.From(), stream.vertices, stream.indices); });
}

}  // namespace Kestrane
