#include "StringTable.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"

StringTable::StringTable(const std::string& prefix, const char* suffix) {
    const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(prefix + suffix);
    if (path.empty()) return;
    table_ = engine::Dictionary::createWithContentsOfFile(path);
    if (table_) table_->retain();
}

StringTable::~StringTable() {
    if (table_) table_->release();
}

std::vector<std::string> StringTable::keys() const { return table_ ? table_->allKeys() : std::vector<std::string>(); }

const std::string& StringTable::getLocalizedString(const std::string& key) const {
    static const std::string empty;
    return table_ ? table_->valueForKey(key)->getString() : empty;
}
