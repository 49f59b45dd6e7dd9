#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Array;
class String;

// Text keys to engine objects, kept in the order the keys were first set; holds one
// reference to each value.
class Dictionary : public Ref {
public:
    using Entry = std::pair<std::string, Ref*>;

    Dictionary() = default;
    ~Dictionary() override;

    static Dictionary* create();
    // The root dictionary of a property list, or null when the file or data holds none.
    static Dictionary* createWithContentsOfFile(const std::string& path);
    static Dictionary* createWithData(const char* bytes, std::size_t length);

    std::size_t count() const { return entries_.size(); }
    // Null when the key is missing.
    Ref* objectForKey(const std::string& key) const;
    // The text under the key; a shared empty text when the key is missing or holds no text.
    String* valueForKey(const std::string& key) const;
    // The value under the key when it is of that kind, else null.
    Array* arrayForKey(const std::string& key) const;
    Dictionary* dictionaryForKey(const std::string& key) const;
    std::vector<std::string> allKeys() const;

    // A key that is set again keeps its place; a null object is ignored.
    void setObject(Ref* object, const std::string& key);
    void removeObjectForKey(const std::string& key);
    void removeAllObjects();

    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace engine
