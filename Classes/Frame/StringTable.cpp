/*
 * Loads one property list when constructed and answers each lookup from it; a missing file or a
 * failed read leaves the table null, which lookups treat as empty.
 */
#include "StringTable.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"

StringTable::StringTable(const std::string& prefix, const char* suffix) {
    const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(prefix + suffix);
    if (path.empty()) return;
    m_table = engine::Dictionary::createWithContentsOfFile(path);
    // This reference keeps the dictionary alive until the destructor releases it.
    if (m_table) m_table->retain();
}

StringTable::~StringTable() {
    if (m_table) m_table->release();
}

std::vector<std::string> StringTable::keys() const { return m_table ? m_table->allKeys() : std::vector<std::string>(); }

const std::string& StringTable::getLocalizedString(const std::string& key) const {
    static const std::string empty;
    return m_table ? m_table->valueForKey(key)->getString() : empty;
}
