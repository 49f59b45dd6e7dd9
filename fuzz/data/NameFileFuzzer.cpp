// "name.xml" holds the player's name beside the save: any bytes there must start the save
// manager on a name it can show, never crash it or cost the save.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "DataManager.h"
#include "FuzzFiles.h"
#include "SaveFuzzing.h"
#include "UserInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& directory = saveFuzzingDirectory();
    writeValidSaveWithPets("");
    writeBytes(directory + "name.xml", data, size);
    DataManager::GetInstance()->init();
    if (UserInfo::GetInstance()->recodeLevel != 3) std::abort();  // the save was lost
    volatile std::size_t sink = UserInfo::GetInstance()->playerName.size();
    (void)sink;
    return 0;
}
