/*
 * Answers lookups on a parsed Document and wraps the parser that fills one. Class objects and
 * arrays store only a start and a count into the shared values_, so the spans returned here are
 * views that last no longer than the Document's storage.
 */
#include "platform/nrbf/NrbfDocument.h"

#include <new>

#include "platform/nrbf/detail/DocumentParser.h"
#include "platform/nrbf/detail/StreamError.h"

namespace nrbf {

const Object* Document::Find(std::int32_t id) const {
    const auto found = objectIndex_.find(id);
    return found == objectIndex_.end() ? nullptr : &objects_[found->second];
}

std::span<const Value> Document::Members(const ClassObject& object) const {
    return std::span<const Value>(values_).subspan(object.first, object.count);
}

std::span<const Value> Document::Elements(const ArrayObject& array) const {
    return std::span<const Value>(values_).subspan(array.first, array.count);
}

// Names and values run in parallel: with first = 10, a match on the third name returns
// values_[12]. A member that holds null yields a Null value, not nullopt.
std::optional<Value> Document::Member(const ClassObject& object, std::string_view name) const {
    const ClassInfo& info = Class(object);
    for (std::size_t i = 0; i < info.memberNames.size(); ++i) {
        if (info.memberNames[i] == name) return values_[object.first + i];
    }
    return std::nullopt;
}

std::string_view Document::LibraryName(std::int32_t libraryId) const {
    if (libraryId == 0) return "mscorlib";
    const auto found = libraries_.find(libraryId);
    return found == libraries_.end() ? std::string_view{} : std::string_view{found->second};
}

// The parser reports a refusal by throwing, which stops here. Running out of memory has no
// position in the stream, so its offset is 0.
ReadResult<Document> ReadDocument(std::span<const std::uint8_t> bytes, const ReadLimits& limits) {
    try {
        return detail::DocumentParser(bytes, limits).Parse();
    } catch (const detail::StreamError& error) {
        return ReadError{error.offset, error.reason};
    } catch (const std::bad_alloc&) {
        return ReadError{0, "out of memory"};
    }
}

}  // namespace nrbf
