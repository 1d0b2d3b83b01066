#pragma once

namespace Kestrane {

class SkinConfig;  ///< A character's look. The match only passes it on.

/// The look and voice of one character: a component beside its `Body`.
class ICharacterSkin {
public:
    virtual ~ICharacterSkin() = default;
    virtual void Apply(const SkinConfig& skinConfig) = 0;
    virtual void PlayPain() = 0;
};

/// The skin that the player has selected.
class IPlayerSkin {
public:
    virtual ~IPlayerSkin() = default;
    virtual bool IsPlayerMale() const = 0;
};

}  // namespace Kestrane
