#pragma once

#include "Engine/scene/Component.h"
#include "Scripts/match/ports/ICharacterSkin.h"

namespace Kestrane {

class AudioClipExtended;
class CharacterSkinManager;

/// A character's look, and the voice that goes with it.
class Skin final : public Component, public ICharacterSkin {
public:
    void Describe(Fields& fields) override;

    void Apply(const SkinConfig& skinConfig) override;
    void PlayPain() override;
    bool IsMale() const;

private:
    Ref<CharacterSkinManager> _characterSkinManager;
    Asset<AudioClipExtended> _malePainSound, _femalePainSound;
};

}  // namespace Kestrane
