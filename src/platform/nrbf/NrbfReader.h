#pragma once

// Reads an MS-NRBF stream into a described record. Only the C++ types of the declaration are
// ever built; the stream's class names are checked against it, never used to create anything.
// Never throws and never trusts the stream: a refusal comes back as a ReadError with the offset.

#include <cstdint>
#include <new>
#include <span>

#include "platform/nrbf/NrbfClassMap.h"
#include "platform/nrbf/NrbfDocument.h"
#include "platform/nrbf/NrbfLimits.h"
#include "platform/nrbf/NrbfResult.h"
#include "platform/nrbf/detail/ReadContext.h"
#include "platform/nrbf/detail/StreamError.h"

namespace nrbf {

class Reader {
public:
    explicit Reader(ReadLimits limits = {}) : limits_(limits) {}

    /// The root record of the stream as a T: every member present, of the declared type.
    template <class T>
    ReadResult<T> Read(std::span<const std::uint8_t> bytes) const {
        static_assert(detail::DescribedRecord<T>, "nrbf: the root must be a record with DescribeNrbf");
        ReadResult<Document> document = nrbf::ReadDocument(bytes, limits_);
        if (!document) return document.Error();
        try {
            detail::ReadContext context(document.Value(), limits_, bytes.size());
            T root{};
            detail::Codec<T>::ReadObject(context, document.Value().Root(), root);
            return root;
        } catch (const detail::StreamError& error) {
            return ReadError{error.offset, error.reason};
        } catch (const std::bad_alloc&) {
            return ReadError{0, "out of memory"};
        }
    }

    /// Any stream, without a declaration.
    ReadResult<Document> ReadDocument(std::span<const std::uint8_t> bytes) const {
        return nrbf::ReadDocument(bytes, limits_);
    }

private:
    ReadLimits limits_;
};

}  // namespace nrbf
