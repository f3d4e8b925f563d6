#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace bench {

// A place under the temporary folder for a benchmark's own files, named for the benchmark and its process,
// so that two benchmarks run at once never clear or overwrite each other's saves.
inline std::filesystem::path Scratch(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("jubilora-" + name + "-" + std::to_string(::getpid()));
}

}  // namespace bench
