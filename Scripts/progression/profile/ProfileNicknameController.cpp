/*
 * Keeps the player's name in memory and in local storage. Loading and changing both end in
 * `SetNickname`, which fills the field before raising the event, so listeners can already read the
 * new name.
 */
#include "Scripts/progression/profile/ProfileNicknameController.h"

#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/match/opponents/OpponentInfo.h"

namespace Kestrane {

void ProfileNicknameController::LoadNick() {
    std::string nick = LocalStorage::GetString(PLAYER_NICKNAME_KEY);
    if (nick.empty()) {
        nick = GenerateDefaultNick();
        // Saved at once, so that the next launch loads this name instead of making up another.
        SaveNick(nick);
    }
    SetNickname(std::move(nick));
}

void ProfileNicknameController::ChangePlayerNickname(const std::string& newNick) {
    if (newNick == _nickname) return;
    QVKAnalyticsHelper::Instance()->ProfileSubmit(newNick);
    SaveNick(newNick);
    SetNickname(newNick);
}

void ProfileNicknameController::SaveNick(std::string_view nick) { LocalStorage::SetString(PLAYER_NICKNAME_KEY, nick); }

void ProfileNicknameController::SetNickname(std::string nickname) {
    _nickname = std::move(nickname);
    OnNicknameChanged(_nickname);
}

}  // namespace Kestrane
