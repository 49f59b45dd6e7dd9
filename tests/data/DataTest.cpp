/*
 * Builds and removes the surroundings of every data test. Configuration, host and clock are in
 * place before start(), because the save manager's init() runs on them.
 */
#include "DataTest.h"

#include "DataManager.h"

void DataTest::SetUp() {
    std::string error;
    ASSERT_TRUE(testsupport::loadConfig(testsupport::smallConfig(), &error)) << error;
    DataHost::install(&host);
    // Reads the fixture's `now` at every call, so a test moves time by assigning it. The lambda
    // holds `this`, so TearDown must replace it before the fixture is gone.
    TimeManager::GetInstance()->setClock([this] { return TimeManager::Instant{now, 0}; });
    start();
}

void DataTest::TearDown() {
    DataHost::install(nullptr);
    TimeManager::GetInstance()->setClock({});
}

void DataTest::start() { DataManager::GetInstance()->init(); }
