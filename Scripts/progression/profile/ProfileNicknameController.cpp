#include "Scripts/progression/profile/ProfileNicknameController.h"

#include "Engine/core/Format.h"
#include "Engine/core/Random.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/foundation/storage/LocalStorage.h"

namespace Kestrane {

void ProfileNicknameController::LoadNick() {
    std::string nick = LocalStorage::GetString(PLAYER_NICKNAME_KEY);
    if (nick.empty()) {
        nick = Format("Player_{0}", Random::Range(1000, 9999));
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
