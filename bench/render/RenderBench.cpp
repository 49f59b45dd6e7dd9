// Frames of a busy screen drawn headless on Mesa: 500 sprites from one sheet and 20 labels,
// 480 × 800. Reports frames per second and draw calls per frame.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/label/LabelTTF.h"
#include "engine/platform/EGLView.h"
#include "engine/render/GLState.h"
#include "engine/render/Image.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteBatchNode.h"
#include "engine/sprite/SpriteFrameCache.h"

using namespace engine;

namespace {

constexpr int kSprites = 500, kLabels = 20, kCell = 32, kColumns = 8;

// A sheet of 16 coloured 32 × 32 cells and its plist, in a temporary folder.
std::string writeSheet() {
    char pattern[] = "/tmp/render_bench_XXXXXX";
    const std::string dir = std::string(mkdtemp(pattern)) + "/";
    std::string pixels(kColumns * kCell * 2 * kCell * 4, '\0');
    for (int y = 0; y < 2 * kCell; ++y)
        for (int x = 0; x < kColumns * kCell; ++x) {
            const int cell = (y / kCell) * kColumns + x / kCell;
            char* p = &pixels[(y * kColumns * kCell + x) * 4];
            p[0] = static_cast<char>(cell * 16); p[1] = static_cast<char>(255 - cell * 16);
            p[2] = static_cast<char>((x ^ y) & 0xff); p[3] = static_cast<char>(x % kCell < 2 ? 0 : 255);
        }
    Image image;
    image.initWithRawData(reinterpret_cast<const unsigned char*>(pixels.data()), kColumns * kCell, 2 * kCell);
    image.saveToFile(dir + "sheet.png");
    std::string plist = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>";
    for (int i = 0; i < 2 * kColumns; ++i) {
        char entry[160];
        std::snprintf(entry, sizeof entry, "<key>cell_%04d.png</key><dict><key>frame</key><string>{{%d,%d},{%d,%d}}</string></dict>",
                      i, (i % kColumns) * kCell, (i / kColumns) * kCell, kCell, kCell);
        plist += entry;
    }
    plist += "</dict><key>metadata</key><dict><key>textureFileName</key><string>sheet.png</string></dict></dict></plist>";
    FILE* file = std::fopen((dir + "sheet.plist").c_str(), "wb");
    std::fwrite(plist.data(), 1, plist.size(), file);
    std::fclose(file);
    return dir;
}

void BM_Frame(benchmark::State& state) {
    RefPtr<EGLView> view(EGLView::create(480, 800));
    if (!view) {
        state.SkipWithError("no EGL context");
        return;
    }
    view->setDesignResolutionSize(480, 800, ResolutionPolicy::ShowAll);
    const std::string dir = writeSheet();
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(dir + "sheet.plist");

    RefPtr<Node> root(Node::create());
    SpriteBatchNode* batch = SpriteBatchNode::create(dir + "sheet.png");
    root->addChild(batch);
    std::vector<Sprite*> sprites;
    char name[32];
    for (int i = 0; i < kSprites; ++i) {
        std::snprintf(name, sizeof name, "cell_%04d.png", i % (2 * kColumns));
        Sprite* sprite = Sprite::createWithSpriteFrameName(name);
        sprite->setPosition(Vec2(static_cast<float>(i * 37 % 480), static_cast<float>(i * 53 % 800)));
        batch->addChild(sprite, i % 3);
        sprites.push_back(sprite);
    }
    for (int i = 0; i < kLabels; ++i) {
        LabelTTF* label = LabelTTF::create("\xe5\xbe\x97\xe5\x88\x86 " + std::to_string(i * 1234), "Arial", 24);
        label->setPosition(Vec2(240, 30.f + i * 38));
        label->setColor(Color3B(255, 220, 0));
        root->addChild(label, 10);
    }
    AutoreleasePool::shared().drain();

    int frame = 0;
    for (auto _ : state) {
        // Everything moves, as in battle, so no transform can be reused.
        for (int i = 0; i < kSprites; ++i) sprites[i]->setRotation(static_cast<float>((frame + i) % 360));
        view->beginFrame();
        root->visit(Mat4());
        view->swapBuffers();
        glFinish();
        ++frame;
    }
    if (const char* shot = std::getenv("RENDER_BENCH_SCREENSHOT")) view->saveFrame(shot);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = gl::drawCallsLastFrame();
    root = RefPtr<Node>();
    SpriteFrameCache::destroyInstance();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
