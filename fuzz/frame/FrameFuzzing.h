#pragma once
#include <string>

// What the fuzzers of the frame's files need: the asset pack as the assets root, and a scratch
// folder (removed at exit) that is also the writable directory and comes first in the file
// search, so a file written there stands in for the shipped one of the same name.
// Returns the folder, ending with a separator.
const std::string& frameFuzzingDirectory();
