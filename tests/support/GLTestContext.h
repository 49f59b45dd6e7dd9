#pragma once
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Geometry.h"
#include "engine/render/GLState.h"
#include "engine/render/Texture2D.h"

namespace engine {
class EGLView;
class Node;
}  // namespace engine

namespace testsupport {

// The colours pixel probes compare with.
namespace colors {
constexpr engine::Color4B kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255),
    kWhite(255, 255, 255, 255), kBlack(0, 0, 0, 255), kYellow(255, 255, 0, 255), kGrey(128, 128, 128, 255);
}  // namespace colors

// Pixel tests draw into the process's headless GL context (Mesa surfaceless EGL): a small
// area at the origin of its pbuffer, with a projection of exactly that many points, so one
// point is one pixel and (x, y) counts from the bottom-left.
class GLTestContext {
public:
    // Makes the context current (creating it on first use) and sets up a w × h area
    // cleared to opaque black; false when EGL cannot give a context.
    static bool begin(int width, int height);
    // Destroys and re-creates the context as a lost context would be, reloading the engine's
    // programs and textures in place.
    static bool recreate();
    // The 480 × 800 offscreen view the area lies in.
    static engine::EGLView* view();

    static engine::Color4B readPixel(int x, int y);
    static void clear(const engine::Color4B& color);
};

// A test that draws into a w × h area and drains the release pool at its end, as a frame would.
template <int Width, int Height>
class GLTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(GLTestContext::begin(Width, Height));
        // Trees an earlier case drew outside any frame count toward no frame of this one.
        engine::gl::endFrameDrawCalls();
    }
    void TearDown() override { engine::AutoreleasePool::shared().drain(); }
    static engine::Color4B pixel(int x, int y) { return GLTestContext::readPixel(x, y); }
};

// Visits a node tree from the identity transform and draws whatever is still batched.
void drawTree(engine::Node* root);
// Pixels of the area matching a predicate.
template <class Match>
int countPixels(int width, int height, Match match) {
    int count = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) count += match(GLTestContext::readPixel(x, y)) ? 1 : 0;
    return count;
}

// Draws a texture over a rectangle with the default position-texture-colour program.
void drawTexture(engine::Texture2D* texture, const engine::Rect& rect,
                 const engine::Color4B& tint = engine::Color4B(255, 255, 255, 255));

// Writes a PNG of w × h pixels whose colour at (x, y), counted from the top-left, is pick(x, y).
template <class Pick>
void writePng(const std::string& path, int width, int height, Pick pick);

bool writeRgbaPng(const std::string& path, int width, int height, const unsigned char* rgbaTopDown);

template <class Pick>
void writePng(const std::string& path, int width, int height, Pick pick) {
    std::string pixels(std::size_t(width) * height * 4, '\0');
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const engine::Color4B c = pick(x, y);
            char* p = &pixels[(std::size_t(y) * width + x) * 4];
            p[0] = static_cast<char>(c.r);
            p[1] = static_cast<char>(c.g);
            p[2] = static_cast<char>(c.b);
            p[3] = static_cast<char>(c.a);
        }
    writeRgbaPng(path, width, height, reinterpret_cast<const unsigned char*>(pixels.data()));
}

}  // namespace testsupport

// Colours print as "(r, g, b, a)" in failed expectations.
#include <ostream>
namespace engine {
inline std::ostream& operator<<(std::ostream& out, const Color4B& c) {
    return out << '(' << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ')';
}
}  // namespace engine
