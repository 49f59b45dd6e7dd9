/*
 * Wraps a small built-in scene as a GameLibrary, so the host can start it through the same hooks
 * as the game. onLoad registers two report sections, and the first nativeInit creates the
 * application and runs it, which sets up the director and enters the scene. A later nativeInit
 * rebuilds the render objects instead. Background, foreground and new-context events raise shared
 * counters, which the "app" section reads.
 */
#include <memory>

#include "DemoScene.h"
#include "GameLibrary.h"
#include "StateReport.h"
#include "engine/base/Application.h"
#include "engine/base/Director.h"
#include "engine/platform/GLView.h"
#include "engine/render/ContextLoss.h"

namespace host {

namespace {

using namespace engine;

struct DemoCounters {
    int backgrounds = 0;
    int foregrounds = 0;
    int glResets = 0;
};

// Kept at file scope so that the report callback needs no capture and reads the current values
// when it runs.
DemoCounters counters;

// Starts the demo scene the way the game's application starts its first scene.
class DemoApp : public Application {
public:
    bool applicationDidFinishLaunching() override {
        // Must come before the scene is built: DemoLayer::init() takes its size from the
        // director's window size.
        setUpDirector();
        Director::getInstance()->runWithScene(DemoLayer::scene());
        return true;
    }
    void applicationDidEnterBackground() override {
        ++counters.backgrounds;
        Director::getInstance()->stopAnimation();
    }
    void applicationWillEnterForeground() override {
        ++counters.foregrounds;
        Director::getInstance()->startAnimation();
    }
};

}  // namespace

void setUpDirector() {
    Director* director = Director::getInstance();
    GLView* view = GLView::sharedOpenGLView();
    director->setOpenGLView(view);
    view->setDesignResolutionSize(480, 800, ResolutionPolicy::ShowAll);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 56);
    director->setProjection(Projection::TwoD);
}

GameLibrary demoLibrary() {
    return GameLibrary{[] {
                           StateReport::shared().add("scene", [] { return Json::Value("demo"); });
                           StateReport::shared().add("app", [] {
                               Json::Value app(Json::objectValue);
                               app["backgrounds"] = counters.backgrounds;
                               app["foregrounds"] = counters.foregrounds;
                               app["glResets"] = counters.glResets;
                               return app;
                           });
                       },
                       [](int width, int height) {
                           // The first launch gives the director its view, so finding one here
                           // means the surface was made again and the application must not be
                           // started twice.
                           if (Director::getInstance()->getOpenGLView()) {
                               ++counters.glResets;  // a new context: the engine's programs and textures again
                               reloadRenderObjects();
                               return;
                           }
                           GLView::sharedOpenGLView()->setFrameSize(static_cast<float>(width),
                                                                    static_cast<float>(height));
                           // Static, so the application stays alive after this call returns.
                           static std::unique_ptr<DemoApp> app(new DemoApp());
                           Application::getInstance()->run();
                       },
                       nullptr};  // the demo talks to no server
}

}  // namespace host
