#pragma once
#include <cstddef>
#include <string>

#include "engine/base/Ref.h"

namespace engine {
namespace plist {

// Parses property-list XML into dictionaries, arrays and texts: every scalar (string,
// integer, real, date, data) stays its text, true and false become "1" and "0". The
// parser never touches the network, loads no DTD and expands no entity, since plists
// also come from downloads. Returns the root with one reference owned by the caller,
// or null for malformed XML or a list without a root.
Ref* readData(const char* bytes, std::size_t length);
// The same for a file found through the file utilities' search paths.
Ref* readFile(const std::string& path);

// Hands back an owned root as an autoreleased T, or null (dropping the root) when it
// is of another kind.
template <class T>
T* adoptRoot(Ref* root) {
    auto* typed = dynamic_cast<T*>(root);
    if (!typed) {
        if (root) root->release();
        return nullptr;
    }
    typed->autorelease();
    return typed;
}

}  // namespace plist
}  // namespace engine
