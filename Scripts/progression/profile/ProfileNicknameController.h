#pragma once

#include <string>

#include "Engine/core/Event.h"

namespace Kestrane {

/// The player's stored name. It is whatever they typed, so show it as plain text.
class ProfileNicknameController {
public:
    static constexpr std::string_view PLAYER_NICKNAME_KEY = "PlayerNicknameKey";

    Event<std::string> OnNicknameChanged;

    const std::string& Nickname() const { return _nickname; }

    /// Makes one up when none, or an empty one, is stored.
    void LoadNick();
    /// The player has entered a name: it is reported and stored, unless it is the one they had.
    void ChangePlayerNickname(const std::string& newNick);

private:
    static void SaveNick(std::string_view nick);
    void SetNickname(std::string nickname);

    std::string _nickname;
};

}  // namespace Kestrane
