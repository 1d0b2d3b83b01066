#pragma once

#include <string>
#include <vector>

#include "Engine/ui/Selectable.h"

namespace Kestrane {

class Text;

/// Shows one of several options, and on a tap a list of them all (UI/Dropdown/List) over everything else.
class Dropdown : public Selectable {
public:
    Event<int> OnValueChanged;

    Dropdown() : Selectable(1) {}

    void Describe(Fields& fields) override;

    const std::vector<std::string>& Options() const { return _options; }
    /// Selects the first, without an event.
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

protected:
    void OnCreate() override { SetValueWithoutNotify(_value); }
    void OnDisable() override;
    void OnTap() override;

private:
    void AddOption(int index, SceneObject& rows);
    void PlaceList(RectTransform& panel, float rowsHeight);
    void CloseList();

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Text> _label;
    Ref<SceneObject> _list;
};

}  // namespace Kestrane
