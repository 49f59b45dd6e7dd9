#include "NativeInit.h"

#include <jni.h>

#include "BattleScene.h"
#include "GameApp.h"
#include "ScreenRegistry.h"
#include "engine/base/Director.h"
#include "engine/base/NotificationCenter.h"
#include "engine/platform/GLView.h"
#include "engine/render/ContextLoss.h"

void nativeInit(int width, int height) {
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    if (!view) {
        engine::GLView::sharedOpenGLView()->setFrameSize(float(width), float(height));
        registerBattleScene();
        registerScreens();
        static GameApp* app = new GameApp();  // lives for the whole process
        app->run();
        return;
    }
    // The engine's programs and textures come back in place (a view without GL has none);
    // the frame set-up applies the GL defaults anew each frame. No scene, record or sound
    // is touched.
    if (view->isOpenGLReady()) engine::reloadRenderObjects();
    engine::NotificationCenter::getInstance()->postNotification("event_come_to_foreground");
}

extern "C" JNIEXPORT void JNICALL Java_app_engine_lib_EngineRenderer_nativeInit(JNIEnv*, jobject, jint width,
                                                                                jint height) {
    nativeInit(width, height);
}
