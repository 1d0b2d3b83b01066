/*
 * Passes a skin on to the character's CharacterSkinManager and picks the pain sound by the sex of
 * the skin that it holds.
 */
#include "Scripts/progression/skins/Skin.h"

#include "Scripts/foundation/audio/AudioClipExtended.h"
#include "Scripts/progression/skins/CharacterSkinManager.h"

namespace Kestrane {

void Skin::Describe(Fields& fields) {
    fields("_characterSkinManager", _characterSkinManager)("_malePainSound", _malePainSound)("_femalePainSound", _femalePainSound);
}

void Skin::Apply(const SkinConfig& skinConfig) { _characterSkinManager->Apply(skinConfig); }

void Skin::PlayPain() { PlaySound(IsMale() ? _malePainSound : _femalePainSound, Object().Position()); }

// Unisex skins, and a character without a manager, count as not male and so use the female sound.
bool Skin::IsMale() const { return _characterSkinManager && _characterSkinManager->CurrentSex() == Sex::Male; }

}  // namespace Kestrane
