/*
 * Opens a second offscreen window after the first has closed and checks that a texture made under
 * the first is still known to GL, and that the new size and stencil are in force.
 */
#include "Engine/platform/Window.h"

#include <GLES3/gl31.h>
#include <gtest/gtest.h>

#include <array>

#include "Engine/core/AppOwned.h"

namespace Kestrane {
namespace {

TEST(WindowTest, ReopensAtAnotherSizeWithTheSameContext) {
    const AppScope scope;
    GLuint texture = 0;
    {
        const Window small({.width = 16, .height = 16, .offscreen = true});
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
    }
    EXPECT_FALSE(Window::IsOpen());

    const Window large({.width = 100, .height = 200, .offscreen = true});
    EXPECT_EQ(Screen::Size(), Vec2(100, 200));
    EXPECT_TRUE(glIsTexture(texture));
    glDeleteTextures(1, &texture);

    // Framebuffer 0 is the window's own, so the stencil query, clear and read below concern it.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint stencilBits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    EXPECT_EQ(stencilBits, 8);

    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    std::array<GLubyte, 4> corner{};
    // The last texel of 100 by 200, outside the first window's 16 by 16.
    glReadPixels(99, 199, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner.data());
    EXPECT_EQ(corner, (std::array<GLubyte, 4>{255, 0, 255, 255}));
}

}  // namespace
}  // namespace Kestrane
