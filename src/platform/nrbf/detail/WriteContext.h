#pragma once

// State of one Write: ids, the library record, class metadata already written, shared objects,
// and the queue of referenced objects. Records come out in the order .NET writes them: an object,
// then the objects its members reference, breadth first.

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/nrbf/detail/ByteSink.h"
#include "platform/nrbf/detail/TypeSig.h"

namespace nrbf::detail {

/// Member names and types of a class record, as written the first time the class appears.
struct ClassLayout {
    std::string name;
    bool system = false;  // in mscorlib: no library id
    std::vector<std::string_view> memberNames;
    std::vector<TypeSig> memberTypes;
};

class WriteContext {
public:
    using RecordWriter = void (*)(WriteContext& context, std::int32_t id, const void* object);

    WriteContext(std::vector<std::uint8_t>& out, std::string_view library);

    ByteSink& Out() { return out_; }
    std::string_view Library() const { return library_; }

    /// Ids as .NET hands them out: one counter; value structures take the negated next number.
    std::int32_t NewId() { return ++lastId_; }
    std::int32_t NewValueId() { return -++lastId_; }

    /// Id of an object written through a shared pointer; isNew the first time it is seen.
    std::int32_t SharedId(const void* object, bool& isNew);

    /// Writes the class's full record the first time, a ClassWithId after that. The layout is
    /// asked for only the first time.
    template <class MakeLayout>
    void BeginClass(std::int32_t id, const void* classKey, MakeLayout&& makeLayout) {
        for (const auto& [key, metadataId] : metadata_) {
            if (key == classKey) {
                WriteClassWithId(id, metadataId);
                return;
            }
        }
        metadata_.emplace_back(classKey, id);
        WriteClassWithTypes(id, makeLayout());
    }

    void Header();
    void MemberReference(std::int32_t id);
    void Null();
    /// Nulls in array slots: nothing, one ObjectNull, or a counted run.
    void NullRun(std::uint32_t count);
    void String(std::int32_t id, std::string_view text);
    void SinglePrimitiveArray(std::int32_t id, std::uint32_t length, PrimitiveType type);
    void SingleStringArray(std::int32_t id, std::uint32_t length);
    /// BinaryArray header; lengths has one entry per rank.
    void BinaryArray(std::int32_t id, ArrayShape shape, std::span<const std::int32_t> lengths,
                     const TypeSig& element);

    /// Queues an object referenced from the slot just written; Finish writes it.
    void Enqueue(std::int32_t id, const void* object, RecordWriter write);
    /// Writes queued objects until none are left, then the message end.
    void Finish();

private:
    struct Pending {
        std::int32_t id;
        const void* object;
        RecordWriter write;
    };

    std::int32_t LibraryId();
    bool NeedsLibrary(const TypeSig& sig) const { return sig.type == BinaryType::Class; }
    void WriteClassWithId(std::int32_t id, std::int32_t metadataId);
    void WriteClassWithTypes(std::int32_t id, const ClassLayout& layout);
    void AdditionalInfo(const TypeSig& sig, std::int32_t libraryId);

    ByteSink out_;
    std::string_view library_;
    std::int32_t lastId_ = 0;
    std::int32_t libraryId_ = 0;
    std::vector<std::pair<const void*, std::int32_t>> metadata_;  // a stream has a handful of classes
    std::unordered_map<const void*, std::int32_t> shared_;
    std::deque<Pending> queue_;
};

}  // namespace nrbf::detail
