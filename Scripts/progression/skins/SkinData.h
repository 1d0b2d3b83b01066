#pragma once

#include "Scripts/progression/skins/ItemData.h"
#include "Scripts/progression/skins/SkinConfig.h"

namespace Kestrane {

/// One skin of the shop, a file in Shop/Skins. Whether it is bought, seen and selected lives only in the store.
class SkinData final : public ItemDataOf<SkinConfig> {
public:
    static constexpr std::string_view KEY = "skin_";
    static constexpr std::string_view NOTIFICATION_KEY = "notified_";
    static constexpr std::string_view SELECTED_KEY = "skin_selected";
    static constexpr int DefaultId = 28;

    /// The stored ID, which the catalogue may no longer hold: `SkinsDatabase::GetSelected` is the one to act on.
    static int GetSelected();

    bool IsPurchased() const override;
    bool IsNotified() const override;
    bool IsSelected() const override;
    void Select() override;
    void OnPurchase() override;
    void ResetPurchase() override;
    void ClearNotification() override;
    void ResetNotification() override;

private:
    std::string Key(std::string_view prefix) const { return std::string(prefix) + std::to_string(id); }
};

}  // namespace Kestrane
