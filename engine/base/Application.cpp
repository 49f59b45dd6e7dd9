/*
 * Keeps a non-owning pointer to the most recently constructed application, cleared when that one
 * is destroyed, and records a failed launch.
 */
#include "engine/base/Application.h"

namespace engine {

namespace {
Application* current = nullptr;
}

Application::Application() { current = this; }

Application::~Application() {
    if (current == this) current = nullptr;
}

Application* Application::getInstance() { return current; }

bool Application::run() {
    launchFailed_ = !applicationDidFinishLaunching();
    return !launchFailed_;
}

}  // namespace engine
