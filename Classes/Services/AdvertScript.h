#pragma once
#include <string>

// Runs the downloaded advert script in a script engine of its own that holds the game's
// binding and the pure libraries (base, string, table, math) but no os, io, package or debug,
// and no way to load further code or files. Precompiled chunks are refused: Lua does not
// verify them. A run is stopped, as a script error, after 20 million instructions or when it
// would hold 32 MiB more than the state started with.
class AdvertScript {
public:
    // True when the script ran to its end; a missing file, a refused chunk, a script error or
    // a run beyond its budget is logged and answers false.
    static bool run(const std::string& path);
};
