/*
 * Keeps one process-wide pointer to the newest Application, so that code without a reference
 * reaches it through current().
 */
#include "engine/activity/Application.h"

#include "engine/base/Log.h"

namespace engine {
namespace {
Application* currentApplication = nullptr;
}

Application::Application() {
    if (currentApplication) {
        log::error("a second application replaces the first");
    }
    currentApplication = this;
}

Application::~Application() {
    // An application that was already replaced must not clear its successor's entry.
    if (currentApplication == this) {
        currentApplication = nullptr;
    }
}

Application* Application::current() {
    return currentApplication;
}

bool Application::run() {
    return applicationDidFinishLaunching();
}

}  // namespace engine
