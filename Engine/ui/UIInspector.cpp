/*
 * Lists the visible texts and controls by walking the tree of each canvas. `InspectUI` settles the
 * layout first, as the walk reads laid-out rectangles. A visit adds an object before its children,
 * and texts on a selectable control are noted by their index, so that its caption can be joined
 * once its children are done.
 */
#include "Engine/ui/UIInspector.h"

#include "Engine/core/Strings.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/PointerRouter.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/draw/CanvasRenderer.h"

namespace Kestrane {
namespace {

class Inspection {
public:
    std::vector<UIElement> Run() {
        for (Canvas* canvas : Canvas::Sorted()) Visit(canvas->Rectangle(), CanvasRenderer::StateAbove(*canvas), nullptr);
        // The walk only marks entries, since erasing them on the way would shift the indices that
        // controls hold.
        std::erase_if(_elements, [](const UIElement& element) { return !element.object; });
        return std::move(_elements);
    }

private:
    /// A control and the places in the list of the texts on it.
    struct Control {
        SceneObject* object;
        std::vector<size_t> texts;
    };

    void Visit(RectTransform& rectangle, PaintState state, Control* enclosing) {
        if (!CanvasRenderer::Enter(rectangle, state)) return;
        SceneObject& object = rectangle.Object();
        const std::optional<Rect> box = VisibleBox(rectangle, state);
        const size_t place = _elements.size();
        const bool isControl = box && PointerRouter::TakesTouches(object) && !object.GetComponent<Blocker>();
        if (isControl) _elements.push_back({&object, object.Path(), "", *box, true, Reaches(box->Center(), &object)});

        Control own{&object, {}};
        // A touch taker without a `Selectable` is listed, but leaves its texts to the control
        // around it.
        Control* control = isControl && object.GetComponent<Selectable>() ? &own : enclosing;
        if (box) AddText(object, *box, control);
        for (int i = 0; i < object.ChildCount(); ++i) {
            if (RectTransform* child = CanvasRenderer::BranchAt(rectangle, i)) Visit(*child, state, control);
        }
        // Looked up by index, as adding the children may have moved the vector's storage.
        if (control == &own) Caption(_elements[place], own);
    }

    void AddText(SceneObject& object, const Rect& box, Control* control) {
        const Text* text = object.GetComponent<Text>();
        const std::string shown(text && text->IsEnabled() && text->Alpha() > 0 ? Trim(text->PlainText()) : "");
        if (shown.empty()) return;
        if (control) control->texts.push_back(_elements.size());
        _elements.push_back({&object, object.Path(), shown, box, false, control && Reaches(box.Center(), control->object)});
    }

    void Caption(UIElement& element, const Control& control) {
        for (const size_t text : control.texts) element.text += (element.text.empty() ? "" : " ") + _elements[text].text;
        // A lone text would repeat the caption. With two, say "Buy" and "50", the caption is "Buy
        // 50" and both stay listed.
        if (control.texts.size() == 1) _elements[control.texts[0]].object = nullptr;
    }

    static std::optional<Rect> VisibleBox(const RectTransform& rectangle, const PaintState& state) {
        // If the local x or y axis maps to zero, the rectangle has no area on the screen.
        const bool collapsed = Vec2(state.toClip[0]) == Vec2(0) || Vec2(state.toClip[1]) == Vec2(0);
        const Rect box = state.ScreenBox(rectangle.LaidOutRect()), &clip = state.draw.clip;
        if (collapsed || !(state.toClip[3].w > 0) || !box.Overlaps(clip)) return std::nullopt;
        return Rect::FromMinMax(glm::max(box.Min(), clip.Min()), glm::min(box.Max(), clip.Max()));
    }

    static bool Reaches(Vec2 screen, const SceneObject* control) {
        const Selectable* selectable = control->GetComponent<Selectable>();
        // The hit must be this very object, so a control covered at its centre is not tappable,
        // even where its edges show.
        return PointerRouter::HitTest(screen) == control && (!selectable || selectable->IsInteractable());
    }

    std::vector<UIElement> _elements;
};

}  // namespace

std::vector<UIElement> InspectUI() {
    Canvas::ForceUpdate();
    return Inspection().Run();
}

}  // namespace Kestrane
