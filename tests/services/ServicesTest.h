#pragma once
// A game with its Java side, for the tests of the bridge: the JVM (the Java doubles, or the
// desktop game's own classes) with every native registered, a small configuration, a fresh
// save, a recording host installed and no purchase open.
#include "DataManager.h"
#include "JniHelper.h"
#include "OpenPurchases.h"
#include "ServicesDataHost.h"
#include "UserInfo.h"

#include "GameDataFixture.h"
#include "JavaDoubles.h"
#include "JvmFixture.h"
#include "RecordingDataHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The services' data host with the frame's answers recorded: the scene id is set by the
// test; alerts and counter refreshes are kept as lines; a text key reads as itself.
struct RecordingServicesHost : testsupport::RecordingDataHost<ServicesDataHost> {
    std::string localizedText(const std::string& key) override { return key; }
    // The pet hub's draw tab: the pets reported to it, and whether it shows a paid draw's pet.
    bool drawTabShown = true;
    void petDrawn(int id) override { calls.push_back("drawn " + std::to_string(id)); }
    bool showPaidPet(int id) override {
        calls.push_back("paid pet " + std::to_string(id));
        return drawTabShown;
    }
};

class ServicesTest : public ::testing::Test {
protected:
    explicit ServicesTest(std::string classPath = testsupport::javaDoublesClassPath())
        : classPath_(std::move(classPath)) {}

    void SetUp() override {
        JNI_OnLoad(testsupport::startJvm(classPath_), nullptr);
        ASSERT_TRUE(testsupport::loadConfig(testsupport::smallConfig()));
        DataHost::install(&host);
        DataManager::GetInstance()->init();
        OpenPurchases::getInstance()->clear();
        if (classPath_ == testsupport::javaDoublesClassPath()) testsupport::takeJavaCalls();
    }
    void TearDown() override {
        DataHost::install(nullptr);
        EXPECT_EQ(testsupport::takeJniWarnings(), std::vector<std::string>{});
    }

    testsupport::SaveDirectory dir;
    RecordingServicesHost host;
    UserInfo* user = UserInfo::GetInstance();

private:
    std::string classPath_;
};
