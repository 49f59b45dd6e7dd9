/*
 * Describes a small game configuration as plain strings and feeds it to ConfigManager in the
 * engine's own containers. smallConfig() fills the description, which a test may change before
 * loadConfig() turns it into dictionaries and arrays. Values are passed as text, numbers included,
 * and the second table is handed over empty.
 */
#include "GameDataFixture.h"

#include "ConfigManager.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"

namespace testsupport {

namespace {

void setText(engine::Dictionary* dict, const std::string& key, const std::string& text) {
    dict->setObject(engine::String::create(text), key);
}

}  // namespace

ConfigSpec smallConfig() {
    ConfigSpec spec;
    spec.mapStarts = {"0", "500", "1500"};
    // Map 4 starts at 1500 + 1000 * 1 = 2500 and map 54 at 1500 + 1000 * 51 = 52500, which makes
    // 54 starts with the three above.
    for (int map = 4; map <= 54; ++map) spec.mapStarts.push_back(std::to_string(1500 + 1000 * (map - 3)));
    spec.enemies = {{"2000", "1", "0.02", "1", "5"},
                    {"100000", "5", "0.02", "2_3_4_5", "5"},
                    {"300000", "25", "0.02", "22_23_24_25", "6"}};
    spec.honorLists[0] = {{"1000", "千金", "p|101"}, {"5000", "万金", "p|202"}, {"20000", "巨富", "p|1001"}};
    spec.honorLists[1] = {{"1700", "远行", "p|103"}, {"3000", "长征", "p|306"}, {"8000", "天涯", "p|505"}};
    spec.honorLists[2] = {{"2000", "一飞冲天", "g|500"}};
    return spec;
}

bool loadConfig(const ConfigSpec& spec, std::string* error) {
    engine::Dictionary* maps = engine::Dictionary::create();
    // Keys count from 1 while the vector counts from 0, so mapStarts[0] is stored under "1". The
    // honor entries below are numbered the same way.
    for (size_t i = 0; i < spec.mapStarts.size(); ++i) setText(maps, std::to_string(i + 1), spec.mapStarts[i]);
    engine::Array* enemies = engine::Array::create();
    for (const EnemyRowSpec& row : spec.enemies) {
        engine::Dictionary* dict = engine::Dictionary::create();
        setText(dict, "dis", row.dis);
        setText(dict, "needType", row.needType);
        setText(dict, "gl", row.gl);
        setText(dict, "type", row.type);
        setText(dict, "speed", row.speed);
        enemies->addObject(dict);
    }
    engine::Dictionary* honors = engine::Dictionary::create();
    // The order must match honorLists: index 0 is "gb", 1 is "rec" and 2 is "recOnce".
    const char* listKeys[3] = {"gb", "rec", "recOnce"};
    for (int list = 0; list < 3; ++list) {
        engine::Dictionary* entries = engine::Dictionary::create();
        for (size_t i = 0; i < spec.honorLists[list].size(); ++i) {
            const HonorSpec& honor = spec.honorLists[list][i];
            engine::Dictionary* entry = engine::Dictionary::create();
            setText(entry, "md", honor.md);
            setText(entry, "word", honor.word);
            setText(entry, "award", honor.award);
            entries->setObject(entry, std::to_string(i + 1));
        }
        honors->setObject(entries, listKeys[list]);
    }
    const bool loaded = ConfigManager::GetInstance()->load(maps, engine::Dictionary::create(), enemies, honors);
    if (error) *error = ConfigManager::GetInstance()->loadError();
    // The containers from create() are autoreleased. The pool is drained only once the load is
    // over and the reason copied, because the local pointers may dangle afterwards.
    engine::AutoreleasePool::shared().drain();
    return loaded;
}

// The TempDir base is built first, so path() is ready when this body runs.
SaveDirectory::SaveDirectory() { engine::FileUtils::getInstance()->setWritablePath(path()); }

}  // namespace testsupport
