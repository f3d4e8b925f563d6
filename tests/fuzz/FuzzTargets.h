#pragma once

#include <string_view>
#include <vector>

namespace fuzzing {

// A reader under fuzzing: it is given one input's bytes in the place the application reads them from and
// must neither crash, hang nor trip a sanitizer, whatever the bytes are.
struct Target {
    // The target's name: its fuzzer is fuzz_<name>, its seeds are corpus/<name>/, the inputs that once
    // broke it are crashes/<name>/.
    const char* name;
    void (*run)(std::string_view bytes);
};

// Every target, in a fixed order.
const std::vector<Target>& Targets();
// The target of that name; nullptr when there is none.
const Target* Find(std::string_view name);

}  // namespace fuzzing
