// The libFuzzer entry of one target, chosen when it is built (JUBILORA_FUZZ_TARGET); `make fuzz` builds
// one fuzzer per target.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tests/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzing::Target* const target = fuzzing::Find(JUBILORA_FUZZ_TARGET);
    if (target == nullptr) {
        std::abort();
    }
    target->run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
