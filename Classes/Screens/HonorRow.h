#pragma once
// One row of an honor list, as the honor pages draw it: the row background standing on the
// row's origin, the word plate with the list's title, the turning shine behind the prize and
// the entry's state (open, claimed, or a claim button tagged with the entry). The page adds
// what it shows of the target.
#include <string>

#include "engine/base/Selectors.h"

namespace engine {
class Layer;
class Node;
}  // namespace engine

namespace HonorRow {

// The row of entry i of the honor list; the claim button calls target's handler.
engine::Layer* create(int list, int i, const std::string& titleKey, engine::Node* prize, engine::Ref* target,
                      engine::SEL_MenuHandler claim);

}  // namespace HonorRow
