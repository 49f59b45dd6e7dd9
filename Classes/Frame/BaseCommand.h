#pragma once
// The base of the event commands: posting and observing named notifications through the
// engine's notification centre. Posts are synchronous.
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"

class BaseCommand : public engine::Ref {
public:
    void dispachEvent(const std::string& name, engine::Ref* object);
    // This command observes the name with the selector (no object filter).
    void addEventListener(const std::string& name, engine::SEL_CallFuncO selector);
    void removeEventListener(const std::string& name);
};

class BaseScene;
// The running scene as a scene base; null (and a log line) when none is running or the
// running scene is not built on the base, so an event has nowhere to go.
BaseScene* currentBaseScene(const char* event);
