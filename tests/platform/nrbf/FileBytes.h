#pragma once

// Whole files as bytes for the tests and tools. Plain stdio: GCC at -O2 warns (wrongly) inside
// istreambuf_iterator under -Wnull-dereference.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace nrbf_test {

/// Empty when the file cannot be read.
inline std::vector<std::uint8_t> FileBytes(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        std::uint8_t chunk[4096];
        for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) {
            bytes.insert(bytes.end(), chunk, chunk + got);
        }
        std::fclose(file);
    }
    return bytes;
}

/// A file of the committed fuzzing corpus, which holds streams .NET wrote.
inline std::vector<std::uint8_t> CorpusFile(const std::string& name) {
    return FileBytes(std::string(NRBF_CORPUS_DIR) + "/" + name);
}

}  // namespace nrbf_test
