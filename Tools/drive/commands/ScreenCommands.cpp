#include "Engine/render/gl/Bitmap.h"
#include "Engine/render/gl/Gl.h"
#include "Engine/scene/Scenes.h"
#include "Engine/scene/Template.h"
#include "Engine/ui/draw/CanvasRenderer.h"
#include "Tools/drive/commands/Commands.h"

namespace Kestrane {
namespace {

Bitmap ReadScreen() {
    Bitmap picture(Screen::Width(), Screen::Height());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
    picture.FlipVertically();
    return picture;
}

/// Draws the last frame again, so that no time passes and a run plays the same with and without screenshots. A picture shown at a
/// new size is made in the background, and a phone shows it a frame or two later; the driver runs frames far faster than that, so
/// the screenshot waits for such pictures and draws again, as the player would see it a moment on.
Json Screenshot(Driver&, const CommandArguments& arguments) {
    const bool wasShown = Screen::IsShown();
    Screen::SetShown(true);
    const auto draw = [] {
        OnPhase(Phase::Layout)();
        OnPhase(Phase::Draw)();
    };
    draw();
    for (int again = 0; again < 2 && CanvasRenderer::FinishRasters(); ++again) draw();
    Screen::SetShown(wasShown);
    ReadScreen().SavePng(arguments.Text(0));
    return {};
}

CommandTable::Handler SetDrawing(bool on) {
    return [on](Driver&, const CommandArguments&) {
        Screen::SetShown(on);
        return Json();
    };
}

Json Show(Driver& driver, const CommandArguments& arguments) {
    SceneObject* parent = arguments.Count() > 1 ? Scenes::World().Find(arguments.Text(1)) : nullptr;
    if (arguments.Count() > 1 && !parent) throw DriverError("there is no object " + arguments.Text(1));
    const std::string& source = arguments.Text(0);
    const std::shared_ptr<Template> shown = source.starts_with('{') ? Template::FromJson(Json::Parse(source)) : Template::Load(source);
    shown->Instantiate(parent).SetActive(true);
    driver.Step();
    return {};
}

}  // namespace

void AddScreenCommands(CommandTable& table) {
    table.Add("screenshot FILE", "draws the frame to a PNG", Screenshot)
        .Add("draw on", "draws every frame, for measuring", SetDrawing(true))
        .Add("draw off", "draws only for screenshots", SetDrawing(false))
        .Add("show TEMPLATE [PARENT]", "instantiates a template, given by path or as JSON, to look at it", Show);
}

}  // namespace Kestrane
