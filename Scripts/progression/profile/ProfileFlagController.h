#pragma once

#include "Engine/scene/Component.h"
#include "Engine/ui/Sprite.h"

namespace Kestrane {

/// The player's country. The build's two geo-IP services are asked until one gives a code, which is then kept for good.
class ProfileFlagController : public Component {
public:
    static constexpr std::string_view CountryCodeKey = "country_code";

    Event<std::string> OnCountryCodeChanged;
    Event<Asset<Sprite>> OnFlagChanged;  ///< Not raised for a code without a flag.

    void Describe(Fields& fields) override;

    /// Two capital letters; empty while unknown.
    const std::string& PlayerCountryCode() const { return _playerCountryCode; }
    /// Empty while the country is unknown, or when it has no flag.
    Asset<Sprite> GetFlagSprite() const;

    /// Announces the stored code, or starts looking for one.
    void Init();
    void UpdateInfo();
    /// Deletes the stored code, so that the next launch looks again.
    void Clear();

private:
    using AnswerReader = std::string (*)(const std::string& body);

    Routine LookUpUntilFound();
    Routine Ask(std::string url, AnswerReader read);

    float _delayBeforeLookup = 5;  ///< Scaled seconds.
    float _delayAfterLookup = 55;  ///< Scaled seconds.
    float _requestTimeout = 10;    ///< Real seconds.

    std::string _playerCountryCode;
};

}  // namespace Kestrane
