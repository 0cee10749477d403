#pragma once

// Writes a described record and everything it holds as one MS-NRBF stream, laid out the way .NET's
// BinaryFormatter lays it out, so .NET reads it back.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/nrbf/NrbfClassMap.h"
#include "platform/nrbf/detail/WriteContext.h"

namespace nrbf {

/// The assembly our records are recorded in: the name a .NET program of that assembly gives them.
inline constexpr std::string_view kGameLibrary =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

struct WriterOptions {
    std::string library{kGameLibrary};
};

class Writer {
public:
    explicit Writer(WriterOptions options = {}) : options_(std::move(options)) {}

    /// The whole stream for root. Enum values must be ones their description lists.
    template <class T>
    std::vector<std::uint8_t> Write(const T& root) const {
        std::vector<std::uint8_t> out;
        Write(root, out);
        return out;
    }

    /// Same, into out (cleared first), reusing its capacity.
    template <class T>
    void Write(const T& root, std::vector<std::uint8_t>& out) const {
        static_assert(detail::DescribedRecord<T>, "nrbf: the root must be a record with DescribeNrbf");
        out.clear();
        detail::WriteContext context(out, options_.library);
        context.Header();
        detail::Codec<T>::WriteRecord(context, context.NewId(), &root);
        context.Finish();
    }

private:
    WriterOptions options_;
};

}  // namespace nrbf
