#pragma once

// Inside the reader a refusal unwinds as an exception; the public entry points turn it into a
// ReadError, so nothing is thrown across the API.

#include <cstddef>
#include <string>

namespace nrbf::detail {

struct StreamError {
    std::size_t offset = 0;
    std::string reason;
};

[[noreturn]] void Fail(std::size_t offset, std::string reason);

}  // namespace nrbf::detail
