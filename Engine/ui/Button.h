#pragma once

#include "Engine/ui/Selectable.h"

namespace Kestrane {

/// Wire it in the template (`"OnClick": "Close"`) or subscribe in code.
class Button : public Selectable {
public:
    Event<> OnClick;

    void Describe(Fields& fields) override {
        Selectable::Describe(fields);
        fields("OnClick", OnClick);
    }

protected:
    void OnTap() override { OnClick(); }
};

}  // namespace Kestrane
