#pragma once
// A battle whose end matters: the frame's data host installed (award boxes, result screen,
// paid revive reach the HUD through it) and the save manager started on the fresh save folder,
// so what the run books can be read back.
#include "AlertLayer.h"
#include "BattleFixture.h"
#include "DataManager.h"
#include "FrameDataHost.h"

class BattleEnd : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        DataHost::install(FrameDataHost::shared());
    }
    void TearDown() override {
        BattleFixture::TearDown();
        DataHost::install(nullptr);
    }
    void startSavedBattle(const std::string& lineup, const std::function<void(UserInfo&)>& edit = {}) {
        ASSERT_TRUE(testsupport::loadConfig(config));
        ASSERT_TRUE(DataManager::GetInstance()->init());
        startBattle(lineup, 7, edit);
    }
    // The top alert box of the running scene, or null.
    AlertLayer* openAlert() {
        engine::Node* alerts = scene()->getAlertLayer();
        return alerts->getChildren().empty() ? nullptr : dynamic_cast<AlertLayer*>(alerts->getChildren().back().get());
    }
};
