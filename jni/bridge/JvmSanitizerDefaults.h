#pragma once
// Sanitizer defaults for a program that embeds a JVM; include in exactly one source file of
// such a program. The JVM catches its own faults with SIGSEGV, so AddressSanitizer must
// leave that signal to it, and LeakSanitizer skips what the JVM keeps for the life of the
// process. Programs built without the sanitizers never call these.
#include <atomic>

extern "C" const char* __asan_default_options() { return "handle_segv=0:allow_user_segv_handler=1"; }
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libjava.so\nleak:libjli.so\nleak:libzip.so\nleak:libnio.so\nleak:libnet.so\n";
}

// LeakSanitizer's exit-time scan stops every thread under ptrace; with the JVM's threads alive
// its tracer can crash ("Tracer caught signal 11") and fail a run that leaked nothing. A process
// that started a JVM skips the scan; the same programs run without one keep it.
inline std::atomic<bool> jvmStartedInThisProcess{false};
extern "C" int __lsan_is_turned_off() { return jvmStartedInThisProcess ? 1 : 0; }
