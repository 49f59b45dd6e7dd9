#pragma once
#include <functional>
#include <string>

namespace host {

// Adds the game's members to the run's state report: "resourcesLoaded", "scenes" (each scene
// entered, with its frame and its "entry", the count of scenes entered so far), "alerts" (what
// the running scene's alert layer holds: each box's "kind", its "texts", and for an alert box
// its "type", "title", "text" and "buttons" by image), "busy" (the busy overlay's message, or
// null), "trace" (the trace lines passed to the Java side), "sounds" (what was played, with its
// frame) and "saveErrors" (the saves that failed since the file's last good save: "file",
// "error", "frame").
// Call once, before the first frame.
void addAppReport();

// Also hands each trace line to `watcher` as it is passed on (after addAppReport); watchers
// are called in the order added.
void watchTrace(std::function<void(const std::string& line)> watcher);

}  // namespace host
