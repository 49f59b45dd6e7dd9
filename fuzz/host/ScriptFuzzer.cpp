// Input scripts and command lines from anywhere: a clear error or a parse, never a crash.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "HostOptions.h"
#include "InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    host::InputScript script;
    std::string error;
    script.parse(text, "fuzz", error);

    // The same bytes as a command line, one word per argument.
    std::vector<std::string> words{"game"};
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    std::vector<const char*> argv;
    for (const std::string& word : words) argv.push_back(word.c_str());
    host::HostOptions options;
    host::parseOptions(static_cast<int>(argv.size()), argv.data(), options, error);
    return 0;
}
