// GL programs, the shader cache and the state cache, drawn on the headless context.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "GLTestContext.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLState.h"
#include "engine/render/MatrixStack.h"
#include "engine/render/ShaderCache.h"
#include "engine/scene/Node.h"

using namespace engine;
using testsupport::GLTestContext;

namespace {

// A fragment shader in the shape the game's custom ones take: a uniform scales the colour.
const char* const kPowerFrag = R"(
#ifdef GL_ES
precision lowp float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform float u_power;
void main() {
    gl_FragColor = vec4(v_fragmentColor.rgb * u_power, 1.0);
}
)";

// Draws an 8 by 8 square from the origin through the current model-view matrix. The program has to
// be current before its uniforms are set, since GL uploads them to the program in use. The vertex
// arrays are locals, which works because glDrawArrays reads client memory before it returns.
void drawColouredQuad(GLProgram* program, float power, const Color4B& colour) {
    program->use();
    program->setUniformsForBuiltins();
    program->setUniformLocationWith1f(program->getUniformLocationForName("u_power"), power);
    const GLfloat positions[] = {0, 0, 8, 0, 0, 8, 8, 8};
    GLubyte colours[16];
    for (int i = 0; i < 4; ++i) {
        colours[i * 4] = colour.r;
        colours[i * 4 + 1] = colour.g;
        colours[i * 4 + 2] = colour.b;
        colours[i * 4 + 3] = colour.a;
    }
    gl::enableVertexAttribs(kVertexAttribFlagPosition | kVertexAttribFlagColor);
    glVertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, 0, positions);
    // GL_TRUE scales the bytes to the range 0 to 1, so 60 reaches the shader as 60/255.
    glVertexAttribPointer(kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, colours);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

using RenderTest = testsupport::GLTest<16, 16>;

}  // namespace

TEST_F(RenderTest, ProgramBindsTheStandardAttributesByName) {
    GLProgram* program = ShaderCache::getInstance()->getProgram(kShaderPositionTextureColor);
    ASSERT_NE(program, nullptr);
    // The locations must match the fixed attribute slots, because draws set their vertex pointers
    // by constant and never ask the program.
    EXPECT_EQ(program->getAttribLocationForName("a_position"), 0);
    EXPECT_EQ(program->getAttribLocationForName("a_color"), 1);
    EXPECT_EQ(program->getAttribLocationForName("a_texCoord"), 2);
}

TEST_F(RenderTest, BrokenShaderGivesNoProgram) {
    EXPECT_EQ(GLProgram::create(kPositionTextureColorVert, "void main() { not glsl }"), nullptr);
}

TEST_F(RenderTest, CustomProgramDrawsWithItsUniform) {
    RefPtr<GLProgram> program(GLProgram::create(kPositionTextureColorVert, kPowerFrag));
    drawColouredQuad(program.get(), 2.0f, Color4B(60, 50, 40, 255));
    // The power of 2 doubles 60, 50, 40 to 120, 100, 80, and the shader sets alpha to 1 itself.
    // Pixel (12, 12) lies outside the square and keeps the background.
    EXPECT_EQ(GLTestContext::readPixel(4, 4), Color4B(120, 100, 80, 255));
    EXPECT_EQ(GLTestContext::readPixel(12, 12), Color4B(0, 0, 0, 255));
}

// A rebuilt program starts with every uniform at zero; a cached "unchanged" value must not
// skip the upload, or the rebuilt program would draw black.
TEST_F(RenderTest, ResetAndRelinkInPlaceUploadsUniformsAgain) {
    RefPtr<GLProgram> program(GLProgram::create(kPositionTextureColorVert, kPowerFrag));
    drawColouredQuad(program.get(), 2.0f, Color4B(60, 50, 40, 255));
    GLProgram* before = program.get();
    program->reset();
    ASSERT_TRUE(program->build(kPositionTextureColorVert, kPowerFrag));
    // Wipes the first square, so the pixel read below can come only from the rebuilt program.
    GLTestContext::clear(Color4B(0, 0, 0, 255));
    drawColouredQuad(program.get(), 2.0f, Color4B(60, 50, 40, 255));
    EXPECT_EQ(program.get(), before);
    EXPECT_EQ(GLTestContext::readPixel(4, 4), Color4B(120, 100, 80, 255));
}

TEST_F(RenderTest, ModelViewOnTheStackMovesTheDraw) {
    RefPtr<GLProgram> program(GLProgram::create(kPositionTextureColorVert, kPowerFrag));
    {
        // The translation holds for this block only. It moves the square to 8..16 on both axes, so
        // (4, 4) stays black and (12, 12) turns red.
        matrix::Scope moved(Mat4::translation(8, 8));
        drawColouredQuad(program.get(), 1.0f, Color4B(200, 0, 0, 255));
    }
    EXPECT_EQ(GLTestContext::readPixel(4, 4), Color4B(0, 0, 0, 255));
    EXPECT_EQ(GLTestContext::readPixel(12, 12), Color4B(200, 0, 0, 255));
    // Element 12 is the x translation, back at 0 once the scope has ended.
    EXPECT_EQ(matrix::modelView().m[12], 0.f);
}

TEST_F(RenderTest, DefaultProgramsAreCachedAndRebuiltInPlace) {
    ShaderCache* cache = ShaderCache::getInstance();
    GLProgram* textured = cache->getProgram(kShaderPositionTextureColor);
    ASSERT_NE(textured, nullptr);
    ASSERT_NE(cache->getProgram(kShaderPositionColor), nullptr);
    EXPECT_EQ(cache->getProgram("no such program"), nullptr);
    ShaderCache::reloadPrograms();
    // Reloading must keep the same object, so that pointers obtained earlier stay usable.
    EXPECT_EQ(cache->getProgram(kShaderPositionTextureColor), textured);
    EXPECT_TRUE(textured->isLinked());
}

TEST_F(RenderTest, StateCacheSkipsRepeatsUntilInvalidated) {
    GLProgram* program = ShaderCache::getInstance()->getProgram(kShaderPositionColor);
    gl::useProgram(program->getProgram());
    glUseProgram(0);  // behind the cache's back
    // The cache still believes this program is current and skips the GL call, so the program stays
    // 0 as the check below expects.
    gl::useProgram(program->getProgram());
    GLint current = -1;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(current, 0);
    // After this the cache assumes nothing about GL's state, so the same call goes through. Code
    // that changes GL state directly needs this step before it relies on the cache again.
    gl::invalidateStateCache();
    gl::useProgram(program->getProgram());
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(static_cast<GLuint>(current), program->getProgram());
}

TEST_F(RenderTest, DrawCallsAreCountedPerFrame) {
    // Closes the frame first, so draws counted by earlier tests do not add to this one.
    gl::endFrameDrawCalls();
    gl::addDrawCalls();
    gl::addDrawCalls(2);
    EXPECT_EQ(gl::drawCallsThisFrame(), 3u);
    // Moves the count of 1 + 2 = 3 to the last frame and starts the new one at 0.
    gl::endFrameDrawCalls();
    EXPECT_EQ(gl::drawCallsLastFrame(), 3u);
    EXPECT_EQ(gl::drawCallsThisFrame(), 0u);
}

namespace {

// Draws a 4 × 4 square at its origin the way a custom draw does: program, built-ins, GL.
class CustomDrawNode : public Node {
public:
    static CustomDrawNode* create() {
        auto* node = new CustomDrawNode();
        node->autorelease();
        return node;
    }
    // The matrix argument is left unused: the transform comes from the matrix stack through
    // setUniformsForBuiltins(), so the stack must already hold this node's transform when draw()
    // is called.
    void draw(const Mat4&) override {
        GLProgram* program = ShaderCache::getInstance()->getProgram(kShaderPositionColor);
        program->use();
        program->setUniformsForBuiltins();
        const GLfloat positions[] = {0, 0, 4, 0, 0, 4, 4, 4};
        const GLubyte colours[16] = {0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255};
        gl::enableVertexAttribs(kVertexAttribFlagPosition | kVertexAttribFlagColor);
        glVertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, 0, positions);
        glVertexAttribPointer(kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, colours);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
};

}  // namespace

TEST_F(RenderTest, CustomDrawFindsItsNodeTransformOnTheStack) {
    RefPtr<Node> parent(Node::create());
    parent->setPosition(Vec2(4, 4));
    CustomDrawNode* child = CustomDrawNode::create();
    child->setPosition(Vec2(4, 4));
    parent->addChild(child);
    testsupport::drawTree(parent.get());
    // The two offsets add up to 8, so the square covers 8..12 and includes (9, 9). With only one
    // of them applied it would cover 4..8 and colour (7, 7) instead.
    EXPECT_EQ(GLTestContext::readPixel(9, 9), Color4B(0, 255, 0, 255));
    EXPECT_EQ(GLTestContext::readPixel(7, 7), Color4B(0, 0, 0, 255));
}

// The game keeps its own programs in the cache. A new context rebuilds them in place; the game
// may still reset and build the same objects again on its foreground path; both draw as before.
TEST_F(RenderTest, CachedCustomProgramDrawsTheSameAfterTheContextIsReCreated) {
    auto* program = new GLProgram();
    ASSERT_TRUE(program->build(kPositionTextureColorVert, kPowerFrag));
    ShaderCache::getInstance()->addProgram(program, "test_power");
    // Gives up the creator's reference. The cache's own reference keeps the program alive, so the
    // plain pointer stays valid below.
    program->release();
    drawColouredQuad(program, 2.0f, Color4B(60, 50, 40, 255));
    const Color4B before = GLTestContext::readPixel(4, 4);

    ASSERT_TRUE(GLTestContext::recreate());
    // The new context must leave the program linked without any call from here, in the same
    // object.
    ASSERT_TRUE(program->isLinked());
    GLTestContext::clear(Color4B(0, 0, 0, 255));
    drawColouredQuad(program, 2.0f, Color4B(60, 50, 40, 255));
    EXPECT_EQ(GLTestContext::readPixel(4, 4), before);

    GLTestContext::clear(Color4B(0, 0, 0, 255));
    GLProgram* again = ShaderCache::getInstance()->getProgram("test_power");
    ASSERT_EQ(again, program);
    // Builds a second time on top of the cache's rebuild, in the order the object needs: reset,
    // then build, then set the uniforms again while drawing.
    again->reset();
    ASSERT_TRUE(again->build(kPositionTextureColorVert, kPowerFrag));
    drawColouredQuad(again, 2.0f, Color4B(60, 50, 40, 255));
    EXPECT_EQ(GLTestContext::readPixel(4, 4), before);
    // Pins the reference colour itself, since the comparisons above would also hold if every draw
    // came out black.
    EXPECT_EQ(before, Color4B(120, 100, 80, 255));
}
