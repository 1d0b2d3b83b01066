#pragma once

#include <string>

#include "Engine/core/Event.h"
#include "Engine/scene/Assets.h"
#include "Engine/ui/Sprite.h"
#include "Scripts/progression/skins/IWallet.h"

namespace Kestrane {

/// Something that is bought once with money, behind a trophy requirement.
class ItemData : public DataAsset {
public:
    std::string name;  ///< As the player reads it.
    int id = 0;
    int price = 0;     ///< Money.
    int trophies = 0;  ///< Needed before it is offered.
    Asset<Sprite> icon;

    void Describe(Fields& fields) override;

    bool CanPurchase(const IWallet& wallet) const { return HaveEnoughRating(wallet) && HaveEnoughCurrency(wallet); }
    bool HaveEnoughRating(const IWallet& wallet) const { return wallet.Trophies() >= trophies; }
    bool HaveEnoughCurrency(const IWallet& wallet) const { return wallet.Money() >= price; }
    /// Pays for it and takes it; false, changing nothing, when it is owned or too dear. The trophies are the caller's to check.
    bool Purchase(IWallet& wallet);

    /// What the item stands for. It is loaded on first use, so that a catalogue does not bring all its models into memory.
    virtual Asset<DataAsset> GetTemplate();
    virtual bool IsPurchased() const = 0;
    /// Whether the player has looked at it in the shop.
    virtual bool IsNotified() const = 0;
    virtual bool IsSelected() const = 0;
    virtual void Select() = 0;
    virtual void OnPurchase() = 0;
    virtual void ResetPurchase() = 0;
    virtual void ClearCache() { _template = {}; }
    virtual void ClearNotification() = 0;
    virtual void ResetNotification() = 0;

private:
    std::string _templatePath;
    Asset<DataAsset> _template;
};

/// An item whose template is a T.
template <class T>
class ItemDataOf : public ItemData {
public:
    Event<Asset<T>> OnSelected;

    /// Empty when the template is something else.
    Asset<T> Template() { return std::dynamic_pointer_cast<T>(GetTemplate().Shared()); }

    void Select() override { OnSelected(Template()); }
    void ClearCache() override {
        ItemData::ClearCache();
        OnSelected.Clear();
    }
};

}  // namespace Kestrane
