#pragma once

// Reads the records of a stream into a Document. It trusts nothing: every id, length, count and
// type is checked before use, and failures throw StreamError with the offset.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/nrbf/NrbfDocument.h"
#include "platform/nrbf/NrbfLimits.h"
#include "platform/nrbf/detail/ByteSource.h"

namespace nrbf::detail {

class DocumentParser {
public:
    DocumentParser(std::span<const std::uint8_t> bytes, const ReadLimits& limits);

    Document Parse();

private:
    // What a slot is declared to hold; enough to read its value and check what it points at.
    struct SlotType {
        BinaryType type = BinaryType::Object;
        PrimitiveType primitive = PrimitiveType::None;
    };
    // A member reference checked once the whole stream is read, since it may point forward.
    struct PendingReference {
        std::int32_t id = 0;
        std::size_t offset = 0;
        SlotType type;
    };
    // A slot's value, or a run of nulls standing for several array slots.
    struct Slot {
        Value value;
        std::uint32_t nullRun = 0;
    };

    void ReadHeader();
    RecordType ReadRecordType(std::size_t at);
    void ReadLibrary(std::size_t at);
    std::uint32_t ReadObject(RecordType type, std::size_t at);
    std::uint32_t ReadClassWithTypes(bool system, std::size_t at);
    std::uint32_t ReadClassWithId(std::size_t at);
    void ReadClassInfo(ClassInfo& info);
    void ReadMemberTypes(ClassInfo& info);
    MemberType ReadMemberType(BinaryType type);
    BinaryType ReadBinaryType();
    PrimitiveType ReadPrimitiveType();
    std::int32_t ReadLibraryReference();
    void ReadMembers(std::uint32_t objectIndex, std::uint32_t classIndex);
    std::uint32_t ReadString(std::size_t at);
    std::uint32_t ReadSingleArray(RecordType type, std::size_t at);
    std::uint32_t ReadBinaryArray(std::size_t at);
    void ReadArrayShape(ArrayObject& array);
    void ReadElements(std::uint32_t objectIndex, SlotType type, std::uint32_t count);
    Slot ReadSlot(SlotType type, bool inArray);
    Value ReadNested(RecordType type, std::size_t at, SlotType slot);
    Value ReadPrimitive(PrimitiveType type);
    Value ReadDecimal();
    Value ReadChar();

    std::uint32_t AddObject(std::int32_t id, std::size_t at, Object::Body body);
    void CheckFits(const Object& object, SlotType type, std::size_t at) const;
    void NeedPrimitives(std::uint64_t count, PrimitiveType type, std::size_t at) const;
    void Spend(std::uint64_t bytes, std::size_t at, const char* what);
    void ResolveReferences();

    ByteSource in_;
    ReadLimits limits_;
    std::uint64_t budget_ = 0;
    int depth_ = 0;
    Document doc_;
    std::unordered_map<std::int32_t, std::uint32_t> classByRecordId_;
    std::vector<PendingReference> pending_;
    std::size_t headerOffset_ = 0;
};

}  // namespace nrbf::detail
