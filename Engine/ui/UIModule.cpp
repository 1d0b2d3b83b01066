/*
 * Plugs the interface into the engine: it registers the components, then hooks touches, layout and
 * drawing into the frame. Touches and layout run as phases, while painting and submitting answer
 * the frame renderer's overlay events.
 */
#include "Engine/ui/UIModule.h"

#include "Engine/render/FrameRenderer.h"
#include "Engine/scene/Registry.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/CanvasGroup.h"
#include "Engine/ui/Dropdown.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/ImageCropper.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/Layouts.h"
#include "Engine/ui/Masks.h"
#include "Engine/ui/PlayerInput.h"
#include "Engine/ui/PointerRouter.h"
#include "Engine/ui/Preload.h"
#include "Engine/ui/RawImage.h"
#include "Engine/ui/ScrollView.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/Toggle.h"
#include "Engine/ui/UIEffect.h"
#include "Engine/ui/UIParticles.h"
#include "Engine/ui/Veil.h"
#include "Engine/ui/draw/CanvasRenderer.h"

namespace Kestrane {

void RegisterUI(Registry& registry) {
    registry.Components<RectTransform, Canvas, CanvasGroup, RowLayout, ColumnLayout, GridLayout, AspectRatioFitter>();
    registry.Components<Image, RawImage, Text, UIParticles, RectMask, Mask, UIEffect, Veil, Preload>();
    registry.Components<Blocker, Button, Toggle, ScrollView, InputField, Dropdown, ImageCropper, PlayerInput>();
    registry.On(Phase::Input, PointerRouter::Dispatch);
    registry.On(Phase::Layout, [] {
        // Subscribers run before the update, so what they change is laid out in the same frame.
        Canvas::OnBeforeLayout()();
        Canvas::ForceUpdate();
    });
    // `Paint` stands on the left because `||` would skip it once `covered` is true; a true value
    // from an earlier subscriber is kept.
    FrameRenderer::OnPrepareOverlay().Subscribe(Owner::App(), [](bool& covered) { covered = CanvasRenderer::Paint() || covered; });
    FrameRenderer::OnOverlay().Subscribe(Owner::App(), CanvasRenderer::Submit);
}

}  // namespace Kestrane
