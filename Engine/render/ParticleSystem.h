#pragma once

#include "Engine/render/Renderer.h"
#include "Engine/render/particles/ParticleCloud.h"

namespace Kestrane {

class Template;
class Texture;

/// What becomes of an effect's object once it and the systems below it have stopped and their last particle is gone.
KESTRANE_ENUM(ParticleStopAction, None, Deactivate, Destroy);

/// Whether a call also goes to the particle systems below this one.
enum class WithChildren { No, Yes };

/// One emitter; an effect is a tree of them. Its template fields are those of `ParticleSettings` and the ones below.
/// Disabling it removes its particles.
class ParticleSystem : public Renderer {
public:
    ParticleSettings settings;
    bool playOnEnable = true;
    bool unscaledTime = false;
    bool emissionEnabled = true;  ///< Off, only `Emit` makes particles.
    bool drawnInWorld = true;     ///< The interface turns it off for those that it draws itself.
    ParticleStopAction stopAction = ParticleStopAction::None;
    Event<> OnStopped;  ///< Raised just before the stop action.

    ParticleSystem();
    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

    /// Starts emission from the beginning; live particles stay. A looping system that is already emitting just goes on.
    void Play(WithChildren children = WithChildren::Yes);
    /// Ends emission; live particles finish their lives.
    void Stop(WithChildren children = WithChildren::Yes);
    void Clear(WithChildren children = WithChildren::Yes);
    void StopAndClear(WithChildren children = WithChildren::Yes);
    /// Makes particles at once, playing or not.
    void Emit(int count);

    bool IsEmitting() const { return _emitting; }
    /// Emitting, or with live particles.
    bool IsAlive(WithChildren children = WithChildren::Yes) const;
    /// To read or steer; valid until the next emission or frame.
    std::span<Particle> Particles() { return _cloud.Particles(); }
    int ParticleCount() const { return int(_cloud.Particles().size()); }

    /// Appends a world-space quad for each particle, as seen from the viewpoint: straight alpha, v = 0 at the texture's top.
    void AppendQuads(const Viewpoint& viewpoint, std::vector<Vertex>& vertices, std::vector<uint32_t>& indices) const;

    /// Advances every enabled system; called once a frame, after everything has moved.
    static void AdvanceAll();
    /// Reads the pictures of the effect that a template makes, so that the first one made, often in a busy frame, does not wait for
    /// them. They stay loaded while the answer is held. Nothing, while nothing is shown.
    static std::vector<std::shared_ptr<const Texture>> HoldTextures(const Template& effect);

    Bounds WorldBounds() const override { return _cloud.WorldBounds(Object().WorldMatrix()); }
    bool DrawsFor(DrawPurpose purpose) const override { return purpose == DrawPurpose::Picture && drawnInWorld && ParticleCount() > 0; }
    void Submit(DrawQueue& queue) override;

protected:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    /// Whether its picture is worth reading ahead.
    static bool IsSeen();
    std::vector<ParticleSystem*> Tree(WithChildren children) const;
    void Start();
    void Prewarm();
    void Advance(float seconds);
    void EmitOverTime(float seconds);
    void EmitOverDistance();
    int BurstsBetween(float from, float to) const;
    void Finish();

    ParticleCloud _cloud;
    Material _material;
    /// Read in the effect's first frame, so that its first burst, often in a busy frame, does not wait for the picture.
    std::shared_ptr<const Texture> _texture;
    bool _emitting = false;
    bool _running = false;              ///< Played, and the stop not yet reported.
    float _time = 0;                    ///< Seconds into the cycle; negative during the delay.
    float _owed = 0;                    ///< The fraction of a particle that the rates have not yet made.
    std::optional<Vec3> _lastPosition;  ///< None before the first frame of emission.
};

}  // namespace Kestrane
