// libFuzzer's entry point. SKYRAID_FUZZ_TARGET in the environment names the target (one of
// fuzz::Targets(); scripts/fuzz.sh sets it). A broken rule aborts with what broke, so that
// libFuzzer keeps the input as it keeps a crash.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzTargets.h"

namespace {

const fuzz::Target& ChosenTarget() {
    const char* name = std::getenv("SKYRAID_FUZZ_TARGET");
    const fuzz::Target* target = fuzz::FindTarget(name ? name : "");
    if (!target) {
        std::fprintf(stderr, "skyraid_fuzz: set SKYRAID_FUZZ_TARGET to one of:");
        for (const fuzz::Target& t : fuzz::Targets()) std::fprintf(stderr, " %s", t.name);
        std::fprintf(stderr, "\n");
        std::exit(2);
    }
    return *target;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Target& target = ChosenTarget();
    const std::string broken = target.run({reinterpret_cast<const char*>(data), size});
    if (!broken.empty()) {
        std::fprintf(stderr, "%s: %s\n", target.name, broken.c_str());
        std::abort();
    }
    return 0;
}
