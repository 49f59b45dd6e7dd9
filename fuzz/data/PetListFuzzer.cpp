// A valid save whose pet list is arbitrary text, loaded and put through the slot rules.
#include <cstddef>
#include <cstdint>
#include <string>

#include "DataManager.h"
#include "SaveFuzzing.h"
#include "UserInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    saveFuzzingDirectory();
    writeValidSaveWithPets(std::string(reinterpret_cast<const char*>(data), size));
    DataManager::GetInstance()->init();
    UserInfo& user = *UserInfo::GetInstance();
    user.getChuzhanBB();
    user.getChuzhanBBId();
    for (const auto& entry : user.pets) {
        user.BB_addChuzhanAndReturnPostionId(entry.first, 1);
        user.BB_SafeCleanChuzhan(entry.first, 1);
    }
    user.fixSt();
    return 0;
}
