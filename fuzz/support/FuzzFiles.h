#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Files for fuzzers. A scratch directory is fresh, memory-backed when the system has /dev/shm
// (a fuzzer writes a file per input, and a disk would take most of the time) and removed when
// the process exits; its path ends with a separator.
std::string makeScratchDirectory(const char* prefix);
// Writes the bytes to the file, replacing whatever was there (a folder included).
void writeBytes(const std::string& path, const std::string& bytes);
void writeBytes(const std::string& path, const uint8_t* data, size_t size);
