#pragma once

#include <map>

#include "Engine/scene/Tween.h"

namespace Kestrane {

class Animator;
class Skin;

/// Something on show in a shop, and how it answers the player.
class IShopItem {
public:
    /// Its pose on the stand.
    virtual Vec3 Offset() const = 0;
    virtual Vec3 Rotation() const = 0;
    virtual Vec3 Scale() const = 0;

    virtual void Preview() = 0;
    virtual void Purchase() = 0;
    virtual void Select() = 0;
    virtual void Dispose() = 0;

protected:
    ~IShopItem() = default;
};

/// The character on show in the menus. It plays every variant of a flourish ("Preview0", "Preview1", ...) before any repeats.
class ShopPreviewModel : public Component, public IShopItem {
public:
    void Describe(Fields& fields) override;

    Skin& GetSkin() const { return *_skin; }
    Vec3 Offset() const override { return Object().LocalPosition(); }
    Vec3 Rotation() const override { return Object().LocalEuler(); }
    Vec3 Scale() const override { return Object().LocalScale(); }

    void Preview() override { Flourish("Preview", _previewRange); }
    void Purchase() override { Flourish("Purchase", _purchaseRange); }
    void Select() override { Purchase(); }
    void Dispose() override {}
    /// Falls into one of the idles once the current state has played.
    void Idle();

private:
    void Flourish(const std::string& name, int range);
    void PlayVariant(const std::string& name, int range);

    Ref<Animator> _animator;
    Ref<Skin> _skin;
    int _idleRange = 0, _previewRange = 0, _purchaseRange = 0;  ///< The highest variant numbers.

    std::map<std::string, std::vector<int>> _unplayed;
    Tween _idleDelay;
};

}  // namespace Kestrane
