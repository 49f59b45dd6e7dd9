// The main of every test program: GoogleTest's, with the engine's log watched.
#include <gtest/gtest.h>

#include "LogWatch.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testsupport::watchEngineLog();
    return RUN_ALL_TESTS();
}
