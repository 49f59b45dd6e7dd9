#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataHost.h"
#include "GameDataFixture.h"
#include "RecordingDataHost.h"
#include "TimeManager.h"

// Records what the game data asks of the layers above it.
struct RecordingHost : testsupport::RecordingDataHost<DataHost> {
    std::string localizedText(const std::string& key) override { return key == "User_Name_Guest" ? "游客" : ""; }
    std::string deviceIdentifier() override { return "0123456789abcdef"; }
    void reportTask(int n) override { calls.push_back("task " + std::to_string(n)); }
    void openHonorAward(int list, int entry) override {
        calls.push_back("award " + std::to_string(list) + " " + std::to_string(entry));
    }
    void finishRunToResult() override { calls.push_back("result"); }
    void androidPay(const std::string& order, int item) override {
        calls.push_back("pay " + order + " " + std::to_string(item));
    }
    void androidPay2(int a, int b) override { calls.push_back("pay2 " + std::to_string(a) + " " + std::to_string(b)); }
};

// A loaded small configuration, a fresh save directory, a recording host and a clock that
// stands still at `now` (seconds) until a test moves it.
class DataTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs the save manager's start-up on the current directory.
    void start();

    testsupport::SaveDirectory dir;
    RecordingHost host;
    int64_t now = 1700000000;
};
