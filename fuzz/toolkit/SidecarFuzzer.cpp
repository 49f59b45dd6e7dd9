// Any file gets a sidecar that then matches; any bytes as a sidecar are checked without harm.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "FileOperation.h"

namespace {

// A file of this process in memory-backed /dev/shm when there is one (the sidecar write syncs
// to disk, which would slow every run), else in /tmp. A plain array: it must outlive the exit
// handler.
char scratch[] = "/dev/shm/sidecar-fuzz-XXXXXX";

void removeScratch() {
    std::remove(scratch);
    std::remove((std::string(scratch) + ".md5").c_str());
}

const char* scratchFile() {
    static const bool made = [] {
        int fd = mkstemp(scratch);
        if (fd < 0) {
            std::snprintf(scratch, sizeof scratch, "/tmp/sidecar-fuzz-XXXXXX");
            fd = mkstemp(scratch);
        }
        if (fd < 0) std::abort();
        close(fd);
        std::atexit(removeScratch);
        return true;
    }();
    (void)made;
    return scratch;
}

void write(const std::string& path, const unsigned char* data, size_t size) {
    if (!FileOperation::writeFileAtomic(path, data, size)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const std::string path = scratchFile();
    write(path, data, size);
    if (FileOperation::md5_file(path) != FileOperation::kSidecarOk) std::abort();
    if (FileOperation::md5_checkFile(path) != FileOperation::kSidecarOk) std::abort();

    write(path + ".md5", data, size);  // the input as a (probably damaged) sidecar
    const int result = FileOperation::md5_checkFile(path);
    if (result != FileOperation::kSidecarOk && result != FileOperation::kSidecarMismatch) std::abort();
    return 0;
}
