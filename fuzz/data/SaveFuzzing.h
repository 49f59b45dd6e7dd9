#pragma once
#include <string>

// What every save fuzzer needs: the shipped configuration loaded, a scratch writable directory
// (removed at exit) and one start of the save manager there, which leaves a valid player save.
// Returns the directory, ending with a separator.
const std::string& saveFuzzingDirectory();
// A valid player save (plain file, copy, sidecar) whose "BaoBao" key holds the text.
void writeValidSaveWithPets(const std::string& petList);
