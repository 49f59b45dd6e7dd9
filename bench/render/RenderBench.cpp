// Frames of a busy screen drawn headless on Mesa: 500 sprites from one sheet and 20 labels,
// 480 × 800, through the engine; and, in the same run, a bare GLES2 program drawing the same
// 520 quads from one texture in one call, the floor the engine is measured against. Each run
// checks that it drew (sprite colours over most of the frame, the labels' yellow). Reports
// frames per second, draw calls per frame and the engine's share of the bare program's speed.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/label/LabelTTF.h"
#include "engine/platform/EGLView.h"
#include "engine/render/GLState.h"
#include "engine/render/Image.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/VertexTypes.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteBatchNode.h"
#include "engine/sprite/SpriteFrameCache.h"

using namespace engine;

namespace {

// The sheet has 8 columns and 2 rows of 32-pixel cells, 256 × 64 pixels with 16 cells.
constexpr int kSprites = 500, kLabels = 20, kCell = 32, kColumns = 8;
constexpr int kWidth = 480, kHeight = 800;

// Each benchmark writes its own figure and main divides them. The library may call a benchmark
// several times while it settles the iteration count, so the last call's figure stands; 0 means
// that no run got as far as measuring.
double engineFps = 0, bareFps = 0;

// 37 shares no factor with 480, nor 53 with 800, so the pair repeats only after 2400 steps and the
// 500 sprites all get different places. Sprite 20 stands at (260, 260).
Vec2 spritePosition(int i) { return Vec2(static_cast<float>(i * 37 % kWidth), static_cast<float>(i * 53 % kHeight)); }
// The 20 rows run from y = 30 to 30 + 19 × 38 = 752, inside the height of 800.
Vec2 labelPosition(int i) { return Vec2(240, 30.f + static_cast<float>(i) * 38); }

// Whether the frame on the surface shows the scene: sprite colours over most of it and, for
// the engine's labels, some yellow. A run that drew nothing (clears only) fails.
bool frameShowsTheScene(bool labels) {
    // Reads back four bytes per pixel, so the context that drew the frame must still be current.
    std::vector<unsigned char> pixels(kWidth * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    int covered = 0, yellow = 0;
    for (std::size_t p = 0; p < pixels.size(); p += 4) {
        const unsigned char r = pixels[p], g = pixels[p + 1], b = pixels[p + 2];
        // A pixel that is not black counts as drawn; more than 192,000 of the 384,000 must be.
        if (r || g || b) ++covered;
        // The bounds leave room around the label colour (255, 220, 0). Sprites cannot pass for
        // labels: red and green add up to 255 in each cell of the sheet, so both cannot be this
        // high.
        if (r > 200 && g > 180 && b < 60) ++yellow;
    }
    return covered > kWidth * kHeight / 2 && (!labels || yellow > 100);
}

// A sheet of 16 coloured 32 × 32 cells and its plist, in a temporary folder.
std::string writeSheet() {
    // mkdtemp writes the unique name over the X characters, so this must be a writable array. Each
    // call makes a new folder, which the caller removes.
    char pattern[] = "/tmp/render_bench_XXXXXX";
    const std::string dir = std::string(mkdtemp(pattern)) + "/";
    std::string pixels(kColumns * kCell * 2 * kCell * 4, '\0');
    for (int y = 0; y < 2 * kCell; ++y)
        for (int x = 0; x < kColumns * kCell; ++x) {
            // Cells count along the rows: pixel (40, 35) lies in column 1 of row 1, cell 9, which
            // gets red 144 and green 111.
            const int cell = (y / kCell) * kColumns + x / kCell;
            char* p = &pixels[(y * kColumns * kCell + x) * 4];
            p[0] = static_cast<char>(cell * 16);
            p[1] = static_cast<char>(255 - cell * 16);
            p[2] = static_cast<char>((x ^ y) & 0xff);
            // The two leftmost columns of each cell are transparent, so the sprites have
            // see-through pixels to blend.
            p[3] = static_cast<char>(x % kCell < 2 ? 0 : 255);
        }
    Image image;
    image.initWithRawData(reinterpret_cast<const unsigned char*>(pixels.data()), kColumns * kCell, 2 * kCell);
    image.saveToFile(dir + "sheet.png");
    std::string plist = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>";
    // The names run from cell_0000.png to cell_0015.png and must match those BM_Frame asks for.
    // Cell 9 gets the frame {{32,32},{32,32}}.
    for (int i = 0; i < 2 * kColumns; ++i) {
        char entry[160];
        std::snprintf(entry, sizeof entry,
                      "<key>cell_%04d.png</key><dict><key>frame</key><string>{{%d,%d},{%d,%d}}</string></dict>", i,
                      (i % kColumns) * kCell, (i / kColumns) * kCell, kCell, kCell);
        plist += entry;
    }
    plist +=
        "</dict><key>metadata</key><dict><key>textureFileName</key><string>sheet.png</string></dict></dict></plist>";
    FILE* file = std::fopen((dir + "sheet.plist").c_str(), "wb");
    std::fwrite(plist.data(), 1, plist.size(), file);
    std::fclose(file);
    return dir;
}

// Builds the scene once, then times only the turning, drawing and waiting of each frame. The
// check, the screenshot and the clean-up come after the clock has been read.
void BM_Frame(benchmark::State& state) {
    // The view comes first because the textures loaded below need its GL context.
    RefPtr<EGLView> view(EGLView::create(480, 800));
    if (!view) {
        state.SkipWithError("no EGL context");
        return;
    }
    view->setDesignResolutionSize(kWidth, kHeight, ResolutionPolicy::ShowAll);
    const std::string dir = writeSheet();
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(dir + "sheet.plist");

    RefPtr<Node> root(Node::create());
    // The batch opens the same picture that the sprite frames refer to, since a batch draws its
    // children from one texture.
    SpriteBatchNode* batch = SpriteBatchNode::create(dir + "sheet.png");
    root->addChild(batch);
    std::vector<Sprite*> sprites;
    char name[32];
    for (int i = 0; i < kSprites; ++i) {
        std::snprintf(name, sizeof name, "cell_%04d.png", i % (2 * kColumns));
        Sprite* sprite = Sprite::createWithSpriteFrameName(name);
        sprite->setPosition(spritePosition(i));
        // The sprites go to three z levels in turn, so the order of adding is not the drawing
        // order.
        batch->addChild(sprite, i % 3);
        sprites.push_back(sprite);
    }
    for (int i = 0; i < kLabels; ++i) {
        // Each label carries a different number, so no two share a text.
        LabelTTF* label = LabelTTF::create("\xe5\xbe\x97\xe5\x88\x86 " + std::to_string(i * 1234), "Arial", 24);
        label->setPosition(labelPosition(i));
        label->setColor(Color3B(255, 220, 0));
        // Level 10 puts the labels above the batch, where the yellow check can find them.
        root->addChild(label, 10);
    }
    // Clears the pool before the clock starts. The raw pointers in sprites stay good because the
    // batch holds its children, and root holds the batch.
    AutoreleasePool::shared().drain();

    int frame = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Everything moves, as in battle, so no transform can be reused.
        for (int i = 0; i < kSprites; ++i) sprites[i]->setRotation(static_cast<float>((frame + i) % 360));
        view->beginFrame();
        root->visit(Mat4());
        view->swapBuffers();
        // Waits until the frame is really drawn; without it the loop would time little more than
        // the handing over of commands. The bare program waits the same way, which keeps the two
        // figures comparable.
        glFinish();
        ++frame;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!frameShowsTheScene(true)) state.SkipWithError("the frame does not show the scene");
    if (const char* shot = std::getenv("RENDER_BENCH_SCREENSHOT")) view->saveFrame(shot);
    // kIsRate divides the count by the elapsed time, which UseRealTime makes wall-clock time.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = gl::drawCallsLastFrame();
    engineFps = static_cast<double>(state.iterations()) / seconds;
    // The scene and the frame cache are let go while the view is still held; its reference goes
    // last, at the end of the function.
    root = RefPtr<Node>();
    SpriteFrameCache::destroyInstance();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// The engine's vertex shader text (the text only: the program is built here, with bare GL).
const char* const kBareFragment = R"(
precision lowp float;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() { gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord); }
)";

// The compile status is not read here; a program that draws nothing shows up in the frame check
// after the run.
GLuint compileBare(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// The 500 sprites, turned about their centres on the CPU as the engine does, then the labels'
// 20 quads tinted yellow: the cells of the sheet stand in for the labels' glyphs.
void fillBareQuads(std::vector<V3F_C4B_T2F_Quad>& quads, int frame, const std::vector<Size>& labelSizes) {
    // Clearing keeps the capacity, so frames after the first need no new memory.
    quads.clear();
    const float sheetWidth = kColumns * kCell, sheetHeight = 2 * kCell;
    auto add = [&](Vec2 centre, Size size, float degrees, int cell, Color4B colour) {
        // The minus sign makes positive degrees turn clockwise, as y points up in this projection.
        const float radians = -degrees * 3.14159265f / 180, c = std::cos(radians), s = std::sin(radians);
        // Cell 9 lies in column 1 of row 1: u runs from 0.125 to 0.25 and v from 0.5 to 1.
        const float u0 = static_cast<float>(cell % kColumns * kCell) / sheetWidth, u1 = u0 + kCell / sheetWidth;
        const float v0 = static_cast<float>(cell / kColumns * kCell) / sheetHeight, v1 = v0 + kCell / sheetHeight;
        auto corner = [&](float x, float y, float u, float v) {
            V3F_C4B_T2F out;
            out.vertices = {centre.x + x * c - y * s, centre.y + x * s + y * c, 0};
            out.colors = colour;
            out.texCoords = {u, v};
            return out;
        };
        const float w = size.width / 2, h = size.height / 2;
        // Top left, bottom left, top right, bottom right: the index pattern 0, 1, 2, 2, 1, 3
        // relies on this order. The upper corners take v0 because the first row of the picture is
        // its top.
        quads.push_back({corner(-w, h, u0, v0), corner(-w, -h, u0, v1), corner(w, h, u1, v0), corner(w, -h, u1, v1)});
    };
    for (int i = 0; i < kSprites; ++i)
        add(spritePosition(i), Size(kCell, kCell), static_cast<float>((frame + i) % 360), i % (2 * kColumns),
            Color4B(255, 255, 255, 255));
    // The tint is multiplied by cell 1, whose red is only 16, so these quads do not come out
    // yellow and this run's check leaves the yellow count out.
    for (int i = 0; i < kLabels; ++i) add(labelPosition(i), labelSizes[i], 0, 1, Color4B(255, 220, 0, 255));
}

// Takes only the GL context from the engine's view and sets up program, texture and buffers once.
// Each timed frame then computes all the quads, uploads them and draws them in one call.
void BM_BareProgram(benchmark::State& state) {
    RefPtr<EGLView> view(EGLView::create(kWidth, kHeight));
    if (!view) {
        state.SkipWithError("no EGL context");
        return;
    }
    const std::string dir = writeSheet();
    Image sheet;
    sheet.initWithImageFile(dir + "sheet.png");
    std::vector<Size> labelSizes;
    for (int i = 0; i < kLabels; ++i)
        labelSizes.push_back(
            LabelTTF::create("\xe5\xbe\x97\xe5\x88\x86 " + std::to_string(i * 1234), "Arial", 24)->getContentSize());
    AutoreleasePool::shared().drain();

    const GLuint program = glCreateProgram();
    glAttachShader(program, compileBare(GL_VERTEX_SHADER, kPositionTextureColorVert));
    glAttachShader(program, compileBare(GL_FRAGMENT_SHADER, kBareFragment));
    // Locations must be bound before linking to take effect; the numbers match the attribute
    // pointers set below.
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_color");
    glBindAttribLocation(program, 2, "a_texCoord");
    glLinkProgram(program);
    glUseProgram(program);
    // One unit is one pixel with the origin at the bottom left, so the shared position functions
    // serve both benchmarks.
    const Mat4 projection = Mat4::orthographic(0, kWidth, 0, kHeight, -1024, 1024);
    // Uniforms go to the program in use, so glUseProgram has to come first.
    glUniformMatrix4fv(glGetUniformLocation(program, "u_MVPMatrix"), 1, GL_FALSE, projection.m);
    glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
    GLuint texture = 0, buffers[2] = {0, 0};
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter expects mipmaps; with only level 0 loaded the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, sheet.getWidth(), sheet.getHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 sheet.getData());
    glGenBuffers(2, buffers);
    std::vector<GLushort> indices;
    // Two triangles per quad: quad 1 uses 4, 5, 6 and 6, 5, 7. The 520 quads have 2080 vertices,
    // well within 16-bit indices.
    for (int q = 0; q < kSprites + kLabels; ++q)
        for (GLushort i : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<GLushort>(q * 4 + i));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    // The attribute pointers below record the buffer bound at the time of the call, so the vertex
    // buffer must be bound before them, even though it is still empty.
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    const GLsizei stride = sizeof(V3F_C4B_T2F);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(V3F_C4B_T2F, vertices)));
    // GL_TRUE scales the colour bytes from 0 to 255 down to 0 to 1 for the shader.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(V3F_C4B_T2F, colors)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(V3F_C4B_T2F, texCoords)));
    for (GLuint attribute : {0u, 1u, 2u}) glEnableVertexAttribArray(attribute);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0, 0, 0, 1);

    std::vector<V3F_C4B_T2F_Quad> quads;
    int frame = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Turning the corners is part of the timed work, since the engine also has to compute its
        // transforms in each frame.
        fillBareQuads(quads, frame, labelSizes);
        glClear(GL_COLOR_BUFFER_BIT);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(V3F_C4B_T2F_Quad)), quads.data(),
                     GL_STREAM_DRAW);
        // With an index buffer bound, the null pointer is an offset of 0 into it. The count is 520
        // × 6 = 3120.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.size() * 6), GL_UNSIGNED_SHORT, nullptr);
        glFinish();
        ++frame;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!frameShowsTheScene(false)) state.SkipWithError("the frame does not show the scene");
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    bareFps = static_cast<double>(state.iterations()) / seconds;
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glDeleteBuffers(2, buffers);
    glDeleteTextures(1, &texture);
    glDeleteProgram(program);
    // The calls above changed bindings without the engine's knowledge, so its remembered GL state
    // is dropped; engine drawing afterwards must not rely on it.
    gl::invalidateStateCache();
    std::filesystem::remove_all(dir);
}
// Same minimum time and wall clock as BM_Frame, as the two rates are divided by each other.
BENCHMARK(BM_BareProgram)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has taken out the flags it knows; whatever is left over ends the program with 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Printed only when both benchmarks measured something, which also rules out a division by
    // zero. 0.50 means that the engine reaches half the bare program's frame rate.
    if (engineFps > 0 && bareFps > 0) std::printf("render scene / bare program: %.2f\n", engineFps / bareFps);
    return 0;
}
