#pragma once
#include <string>

#include "engine/base/Ref.h"

// Small reference-counted base of the game's animation records.
class QKObject : public engine::Ref {
public:
    QKObject() = default;

protected:
    std::string m_name;  // stays empty
};
