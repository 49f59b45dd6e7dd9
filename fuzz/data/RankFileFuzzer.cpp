// The start-up read of an arbitrary "rank.xml" and of the lists in it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "DataManager.h"
#include "FuzzFiles.h"
#include "SaveFuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& directory = saveFuzzingDirectory();
    writeBytes(directory + "rank.xml", std::string(reinterpret_cast<const char*>(data), size));
    DataManager& manager = *DataManager::GetInstance();
    manager.init();
    manager.readRankZQ();
    manager.achiveRankGlobal();
    return 0;
}
