#pragma once

#include "Engine/scene/Component.h"
#include "Engine/ui/RectTransform.h"
#include "Scripts/foundation/helpers/IconAsset.h"

namespace Kestrane {

/// A stored integer that announces its changes, and can keep labels behind while its reward icons fly.
class PrefsInt : public IconAsset {
public:
    Event<int> OnUpdated, OnIncreased, OnDecreased, OnDisplayUpdated;

    void Describe(Fields& fields) override {
        IconAsset::Describe(fields);
        fields("ID", _id)("m_default", _default);
    }

    int Value() const { return _value; }
    int ActualValue() const { return _actualValue; }  ///< As last announced.
    int DisplayValue() const { return SaturateToInt(double(_value) - _heldDisplayAmount); }

    void SetValue(int value, bool silent = false);
    void AddValue(int amount, bool silent = false) { SetValue(SaturateToInt(double(_value) + amount), silent); }
    void SubValue(int amount, bool silent = false) { SetValue(SaturateToInt(double(_value) - amount), silent); }
    void HoldDisplay(int amount) { _heldDisplayAmount = SaturateToInt(double(_heldDisplayAmount) + amount); }
    void ReleaseDisplay(int amount);

private:
    void OnLoaded() override;
    void OnClear();

    std::string _id;  ///< The storage key.
    int _default = 0;
    int _value = 0, _actualValue = 0, _heldDisplayAmount = 0;
};

}  // namespace Kestrane
