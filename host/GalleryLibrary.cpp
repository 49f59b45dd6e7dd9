#include <memory>

#include "GalleryScene.h"
#include "GameLibrary.h"
#include "ResourceManager.h"
#include "ShaderManager.h"
#include "StateReport.h"
#include "engine/base/Application.h"
#include "engine/base/Director.h"
#include "engine/base/NotificationCenter.h"
#include "engine/platform/GLView.h"
#include "engine/render/ContextLoss.h"

namespace host {

namespace {

using namespace engine;

// Starts the UI kit's gallery over the asset pack: the image table, the game's programs and
// the sheets of the first scene switch, then the gallery page; no save, no Java side.
class GalleryApp : public Application {
public:
    bool applicationDidFinishLaunching() override {
        setUpDirector();
        ResourceManager* resources = ResourceManager::GetInstance();
        resources->setImageType(kImageTypeAndroid);
        for (const char* sheet : {"btn_sP", "saoguangP", "firstP"})
            resources->loadResourceFromPList(resources->getLocalImageString(sheet));
        resources->loadResourceFromPList("prop.plist");
        ShaderManager::GetInstance();
        Director::getInstance()->runWithScene(GalleryScene::create());
        return true;
    }
    void applicationDidEnterBackground() override { Director::getInstance()->stopAnimation(); }
    void applicationWillEnterForeground() override { Director::getInstance()->startAnimation(); }
};

}  // namespace

GameLibrary galleryLibrary() {
    return GameLibrary{[] { StateReport::shared().add("scene", [] { return Json::Value("gallery"); }); },
                       [](int width, int height) {
                           if (Director::getInstance()->getOpenGLView()) {
                               reloadRenderObjects();  // a new context: the programs and textures again
                               NotificationCenter::getInstance()->postNotification("event_come_to_foreground");
                               return;
                           }
                           GLView::sharedOpenGLView()->setFrameSize(static_cast<float>(width),
                                                                    static_cast<float>(height));
                           static std::unique_ptr<GalleryApp> app(new GalleryApp());
                           Application::getInstance()->run();
                       },
                       nullptr};  // the gallery talks to no server
}

}  // namespace host
