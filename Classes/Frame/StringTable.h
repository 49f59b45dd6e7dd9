#pragma once
// A property-list dictionary of texts by key, read from the app's assets: what the language
// and image tables have in common.
#include <string>
#include <vector>

namespace engine {
class Dictionary;
}

class StringTable {
public:
    // The text of the key; the empty text when the table lacks the key or was not read.
    // The characters belong to the table and stay valid while it lives.
    const std::string& getLocalizedString(const std::string& key) const;
    // Every key of the table, in the table's order.
    std::vector<std::string> keys() const;

protected:
    // Reads prefix + suffix through the file search paths; an unknown value (empty suffix)
    // leaves the prefix alone, which names no file, so the table stays empty.
    StringTable(const std::string& prefix, const char* suffix);
    ~StringTable();
    StringTable(const StringTable&) = delete;
    StringTable& operator=(const StringTable&) = delete;

private:
    engine::Dictionary* m_table = nullptr;
};
