/*
 * Defines the callback types as pointers to member functions of Ref, and the macros that turn a
 * derived class's method into one. A callback built this way may only be invoked on an object
 * whose class really has that method.
 */
#pragma once

namespace engine {

class Ref;
class Node;

// Target-and-selector callbacks: an engine object and one of its member functions.
using SEL_SCHEDULE = void (Ref::*)(float dt);
using SEL_MenuHandler = void (Ref::*)(Ref* sender);
using SEL_CallFunc = void (Ref::*)();
using SEL_CallFuncN = void (Ref::*)(Node* node);
using SEL_CallFuncND = void (Ref::*)(Node* node, void* data);
using SEL_CallFuncO = void (Ref::*)(Ref* object);

}  // namespace engine

// The cast also selects the overload with matching parameters and fails to compile if there is
// none.
#define schedule_selector(method) static_cast<engine::SEL_SCHEDULE>(&method)
#define menu_selector(method) static_cast<engine::SEL_MenuHandler>(&method)
#define callfunc_selector(method) static_cast<engine::SEL_CallFunc>(&method)
#define callfuncN_selector(method) static_cast<engine::SEL_CallFuncN>(&method)
#define callfuncND_selector(method) static_cast<engine::SEL_CallFuncND>(&method)
#define callfuncO_selector(method) static_cast<engine::SEL_CallFuncO>(&method)
