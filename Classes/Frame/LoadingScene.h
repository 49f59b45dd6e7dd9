#pragma once
// Scene 1, the first of the process: a splash with a progress bar while the hall's sprite
// sheets load one per 0.05 s tick; then the resources count as loaded, the save is uploaded
// when allowed, and the hall (5) follows. It takes no input.
#include <string>

#include "BaseLayer.h"
#include "ScreenScene.h"

namespace engine {
class Array;
class ProgressTimer;
}  // namespace engine

class LoadingLayer : public BaseLayer {
public:
    static LoadingLayer* create();
    bool init() override;

    void setProgressMax(int n);
    void LoadResources2(float);
    void imageLoadingCompleteCallback(engine::Ref* object);
    void loadingPlist(engine::Array* list);
    // One sheet per tick; the first tick that finds the list empty leaves for the hall.
    void updateProgressPlusOne(float);
    void updateProgressPlusOne2(float);
    void goToFirstScene(float) {}
    void LoadResources(float) {}

    engine::ProgressTimer* progressBar() const { return m_progress; }

private:
    engine::ProgressTimer* m_progress = nullptr;
    int m_loaded = 0;
    int m_toLoad = 0;
    std::string m_sheet;
    engine::Array* m_list = nullptr;
};

class LoadingScene : public ScreenScene<LoadingLayer> {
public:
    static LoadingScene* create() { return engine::createObject<LoadingScene>(); }
};
