#include <GLES3/gl3.h>
#include <dlfcn.h>

#include "platform/gfx/blit.h"
#include "platform/gfx/gl/per_context.h"
#include "platform/gfx/texture.h"
#include "support/graphics_test.h"

namespace {

int questions = 0, programsMade = 0, programsDeleted = 0;

template <class Function>
Function Driver(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// These stand in for the driver's, to count how often it is asked whether it knows an object: a driver on a thread of
// its own has to catch up first.
extern "C" GLboolean glIsProgram(GLuint program) {
  static const auto driver = Driver<GLboolean (*)(GLuint)>("glIsProgram");
  ++questions;
  return driver(program);
}

extern "C" GLboolean glIsFramebuffer(GLuint framebuffer) {
  static const auto driver = Driver<GLboolean (*)(GLuint)>("glIsFramebuffer");
  ++questions;
  return driver(framebuffer);
}

extern "C" GLuint glCreateProgram() {
  static const auto driver = Driver<GLuint (*)()>("glCreateProgram");
  ++programsMade;
  return driver();
}

extern "C" void glDeleteProgram(GLuint program) {
  static const auto driver = Driver<void (*)(GLuint)>("glDeleteProgram");
  ++programsDeleted;
  driver(program);
}

namespace tinsel {
namespace {

class GlObjectsTest : public GraphicsTest {
 protected:
  void DrawFrame() {
    Blit(source, drawn);
    Blit(drawn, shrunk);  // From reduced copies, made anew by drawing.
    graphics.DrawToWindow({16, 16});
  }

  const TexturePtr source = Texture::Create(Bitmap::Filled(64, 64, TextureFormat::RGBA32, {200, 0, 0, 255}));
  const TexturePtr drawn = Texture::Create(64, 64), shrunk = Texture::Create(8, 8);
};

TEST_F(GlObjectsTest, AFrameAsksTheDriverNothingOfOurOwnObjects) {
  questions = 0;
  for (int frame = 0; frame < 3; ++frame) DrawFrame();
  EXPECT_THAT(shrunk->PixelAt(4, 4), IsColor(Color::From({200, 0, 0, 255})));
  EXPECT_EQ(questions, 0);
}

TEST_F(GlObjectsTest, ANewContextGetsObjectsOfItsOwnAndLeavesThoseOfTheLastAlone) {
  DrawFrame();
  programsMade = programsDeleted = 0;
  DrawFrame();
  EXPECT_EQ(programsMade, 0);
  GlContexts::Began();  // As though the host had made another one current, for which this one stands in.
  DrawFrame();
  EXPECT_GE(programsMade, 2);  // That copies to the window, and that reduces.
  EXPECT_EQ(programsDeleted, 0);
  EXPECT_THAT(shrunk->PixelAt(4, 4), IsColor(Color::From({200, 0, 0, 255})));
}

}  // namespace
}  // namespace tinsel
