#pragma once

#include <functional>
#include <string>

namespace platform {

// Code that runs once per run of the application, when the first scene's objects exist (every Awake and
// OnEnable of that scene has run) and before any Start: catalogues and tables that the start steps read.
// Hooks are registered by name at start-up, with the types; they run in the order first registered.
class StartHooks {
public:
    // Registers `hook` under `name`; registering a name again replaces its hook and keeps its place.
    static void Add(const std::string& name, std::function<void()> hook);
    // Engine side: runs every hook, once, after the first scene load of an engine.
    static void Run();
};

}  // namespace platform
