#pragma once
// finalCast<T>(object): dynamic_cast to a final class at the cost of one type comparison, for
// casts made every frame. Null when the object is null or not a T.
#include <type_traits>
#include <typeinfo>

namespace engine {

template <class T, class From>
T* finalCast(From* object) {
    static_assert(std::is_final_v<T>, "only a final class has no subclass an exact test would miss");
    static_assert(std::is_polymorphic_v<From>, "the object's dynamic type must be known");
    return object && typeid(*object) == typeid(T) ? static_cast<T*>(object) : nullptr;
}

}  // namespace engine
