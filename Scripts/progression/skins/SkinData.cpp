/*
 * Keeps a skin's bought, seen and selected state in LocalStorage, under keys made of a prefix and
 * the ID, such as "skin_28". Buying a skin also selects it, and selecting stores the ID before
 * listeners are told.
 */
#include "Scripts/progression/skins/SkinData.h"

#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/progression/skins/SkinsDatabase.h"

namespace Kestrane {

int SkinData::GetSelected() { return LocalStorage::GetInt(SELECTED_KEY, DefaultId); }

// A price below 1 makes a skin owned without any stored flag, so ResetPurchase does not take it
// away.
bool SkinData::IsPurchased() const { return price < 1 || LocalStorage::GetBool(Key(KEY)); }

bool SkinData::IsNotified() const { return LocalStorage::GetBool(Key(NOTIFICATION_KEY)); }

bool SkinData::IsSelected() const { return SkinsDatabase::GetSelected() == id; }

void SkinData::Select() {
    // Read before the new ID is stored, or the two would always match and no change would be
    // reported.
    const int previousId = SkinsDatabase::GetSelected();
    LocalStorage::SetInt(SELECTED_KEY, id);
    if (previousId != id) {
        const Asset<SkinData> previous = SkinsDatabase::Data().GetOr(previousId, {});
        QVKAnalyticsHelper::Instance()->SkinAction(id, name, previousId, previous ? previous->name : "");
    }
    ItemDataOf::Select();
}

void SkinData::OnPurchase() {
    LocalStorage::SetBool(Key(KEY), true);
    Select();
}

void SkinData::ResetPurchase() { LocalStorage::SetBool(Key(KEY), false); }

void SkinData::ClearNotification() { LocalStorage::SetBool(Key(NOTIFICATION_KEY), true); }

void SkinData::ResetNotification() { LocalStorage::SetBool(Key(NOTIFICATION_KEY), false); }

}  // namespace Kestrane
