// libFuzzer's entry point. SKYRAID_FUZZ_TARGET in the environment names the target (one of
// fuzz::Targets(); scripts/fuzz.sh sets it). A broken rule aborts with what broke, so that
// libFuzzer keeps the input as it keeps a crash.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzTargets.h"

namespace {

const fuzz::Target* gTarget = nullptr;
// Where a broken rule is told: the error output as it was at the start, which libFuzzer's
// -close_fd_mask (that silences the game's own log lines) does not close.
std::FILE* gReport = stderr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("SKYRAID_FUZZ_TARGET");
    gTarget = fuzz::FindTarget(name ? name : "");
    if (!gTarget) {
        std::fprintf(stderr, "skyraid_fuzz: set SKYRAID_FUZZ_TARGET to one of:");
        for (const fuzz::Target& t : fuzz::Targets()) std::fprintf(stderr, " %s", t.name);
        std::fprintf(stderr, "\n");
        std::exit(2);
    }
    if (std::FILE* report = fdopen(dup(STDERR_FILENO), "w")) gReport = report;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string broken = gTarget->run({reinterpret_cast<const char*>(data), size});
    if (!broken.empty()) {
        std::fprintf(gReport, "%s: %s\n", gTarget->name, broken.c_str());
        std::fflush(gReport);
        std::abort();
    }
    return 0;
}
