/*
 * Parses a whole MS-NRBF stream into a Document in one forward pass, then checks the references
 * between its objects. Parse reads the header and loops over top-level records; ReadObject picks
 * the reader for each record, and member and element slots go through ReadSlot, which can come
 * back to ReadObject for a nested record. Objects, classes and values live in flat tables that
 * grow during this recursion, so the code passes indices around rather than references. Table
 * growth is charged to one shared memory budget through Spend. A problem ends the read through
 * Fail, which does not return.
 */
#include "platform/nrbf/detail/DocumentParser.h"
#include "platform/core/QuotedText.h"

#include <bit>
#include <limits>

#include "platform/nrbf/detail/StreamError.h"
#include "platform/nrbf/detail/Utf8.h"

namespace nrbf::detail {

namespace {

constexpr int kMaxRank = 32;                                      // .NET's own limit
constexpr std::uint64_t kMaxDateTimeTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999

// The messages are built with +, and C++20 has no operator+ for a std::string and a string_view.
std::string Str(std::string_view text) {
    return std::string(text);
}
std::string Num(std::int64_t value) {
    return std::to_string(value);
}

// Numbers 18 to 20 have no record type, hence the two separate comparisons after the range.
bool IsKnownRecordType(std::uint8_t value) {
    return value <= 17 || value == 21 || value == 22;
}

// Smallest encoding of one value, to check counts against the bytes left before allocating.
std::size_t MinimumSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        // Boolean, Byte and SByte take exactly one byte. Char and Decimal vary in length, so one
        // byte is only their lower bound and their own readers check the rest.
        default:
            return 1;
    }
}

// .NET writes decimals with the invariant culture: an optional minus, digits, an optional fraction.
bool IsDecimalText(std::string_view text) {
    // A leading minus is skipped and not counted as a digit, so "-" alone ends with zero digits
    // and is refused.
    std::size_t i = (!text.empty() && text[0] == '-') ? 1 : 0;
    std::size_t digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            ++digits;
        } else if (text[i] == '.' && !point && digits > 0) {
            point = true;
        } else {
            return false;
        }
    }
    // Testing digits first keeps back() away from an empty string. "-12.50" passes with four
    // digits; "5." fails on its last character, ".5" fails in the loop because no digit precedes
    // the point, and "1e5" fails on the letter.
    return digits > 0 && text.back() != '.';
}

std::string Describe(const Object& object) {
    if (std::holds_alternative<StringObject>(object.body)) return "a string";
    if (std::holds_alternative<ClassObject>(object.body)) return "a class record";
    return "an array";
}

// The record types that define an object with an id. The two kinds without member types are listed
// too, so that they reach ReadObject and get its more precise message.
bool IsObjectRecord(RecordType type) {
    switch (type) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString:
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return true;
        default:
            return false;
    }
}

}  // namespace

DocumentParser::DocumentParser(std::span<const std::uint8_t> bytes, const ReadLimits& limits)
    : in_(bytes), limits_(limits) {
    // The budget is memoryPerByte times the stream size plus the allowance: with the default
    // limits a 1000-byte stream gets 64 * 1000 + 1048576 = 1112576 bytes. Dividing the cap first
    // shows whether the product would overflow without computing it, and the test for zero keeps
    // that division defined.
    const std::uint64_t perByte = limits.memoryPerByte;
    const std::uint64_t size = bytes.size();
    const std::uint64_t cap = std::numeric_limits<std::uint64_t>::max() / 2;
    budget_ = (perByte != 0 && size > cap / perByte) ? cap : perByte * size + limits.memoryAllowance;
    // Typical .NET streams spend about 12 bytes per object and 5 per value; growing by doubling
    // would copy the tables several times over.
    doc_.objects_.reserve(bytes.size() / 12);
    doc_.objectIndex_.reserve(bytes.size() / 12);
    doc_.values_.reserve(bytes.size() / 5);
}

// A parser serves for one call, since the document is moved out at the end. The root is looked up
// last because its record may stand anywhere in the stream.
Document DocumentParser::Parse() {
    ReadHeader();
    for (;;) {
        const std::size_t at = in_.Offset();
        const RecordType type = ReadRecordType(at);
        if (type == RecordType::MessageEnd) break;
        if (type == RecordType::BinaryLibrary) {
            ReadLibrary(at);
            continue;
        }
        // Nulls, references, typed primitives and a second header are known record types, but they
        // have a meaning only inside a slot or at the start, so they are refused here.
        if (!IsObjectRecord(type)) Fail(at, "a " + Str(Name(type)) + " record cannot stand between objects");
        ReadObject(type, at);
    }
    if (in_.Left() != 0)
        Fail(in_.Offset(), "trailing data after the message end (" + Num(in_.Left()) + " bytes)");
    // Has to wait for the message end, because a reference may name an object that is defined
    // later in the stream.
    ResolveReferences();
    if (doc_.Find(doc_.rootId_) == nullptr) {
        Fail(headerOffset_, "root object " + Num(doc_.rootId_) + " is not in the stream");
    }
    // doc_ is a member, so without the move the return would copy all the tables.
    return std::move(doc_);
}

// The header is 17 bytes: the record type, then four 32-bit integers for root id, header id, major
// and minor version. Its offset is kept so that Parse can report a missing root against it.
void DocumentParser::ReadHeader() {
    headerOffset_ = in_.Offset();
    if (in_.U8("header") != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
        Fail(headerOffset_, "stream does not start with a SerializedStreamHeader record");
    }
    doc_.rootId_ = in_.I32("header");
    in_.I32("header");  // header id: .NET writes -1 and never reads it
    const std::int32_t major = in_.I32("header");
    const std::int32_t minor = in_.I32("header");
    if (major != 1 || minor != 0) {
        Fail(headerOffset_, "format version " + Num(major) + "." + Num(minor) + " is not 1.0");
    }
}

RecordType DocumentParser::ReadRecordType(std::size_t at) {
    // The type byte is consumed here, so callers take the record's offset beforehand and pass it
    // in for error messages.
    const std::uint8_t value = in_.U8("record type");
    if (!IsKnownRecordType(value)) Fail(at, "unknown record type " + Num(value));
    return static_cast<RecordType>(value);
}

void DocumentParser::ReadLibrary(std::size_t at) {
    const std::int32_t id = in_.I32("library id");
    std::string name = in_.LengthPrefixedString("library name");
    // Zero has to stay free, because a libraryId of 0 in ClassInfo stands for the system library.
    if (id <= 0) Fail(at, "library id " + Num(id) + " is not positive");
    Spend(sizeof(std::string) + name.size(), at, "library");
    if (!doc_.libraries_.emplace(id, std::move(name)).second) {
        Fail(at, "library id " + Num(id) + " is defined twice");
    }
}

// Reads the record's body, the type byte being consumed already, and returns the object's index in
// doc_.objects_. An index stays valid when nested records make that table grow; a reference would
// not.
std::uint32_t DocumentParser::ReadObject(RecordType type, std::size_t at) {
    switch (type) {
        case RecordType::ClassWithId:
            return ReadClassWithId(at);
        case RecordType::SystemClassWithMembersAndTypes:
            return ReadClassWithTypes(true, at);
        case RecordType::ClassWithMembersAndTypes:
            return ReadClassWithTypes(false, at);
        case RecordType::BinaryObjectString:
            return ReadString(at);
        case RecordType::BinaryArray:
            return ReadBinaryArray(at);
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return ReadSingleArray(type, at);
        default:
            Fail(at, Str(Name(type)) + " records (classes without member types) are not supported");
    }
}

// The wire order is class info, member types, library id, then the member values. A system class
// has no library id field, so reading one would eat the first four bytes of its members.
std::uint32_t DocumentParser::ReadClassWithTypes(bool system, std::size_t at) {
    ClassInfo info;
    ReadClassInfo(info);
    ReadMemberTypes(info);
    if (!system) info.libraryId = ReadLibraryReference();
    Spend(sizeof(ClassInfo) + info.name.size(), at, "class metadata");
    // Added with an empty body before its members are read, so the enclosing object comes before
    // its nested ones in the table and its id is already taken while they are parsed.
    const std::uint32_t objectIndex = AddObject(info.recordId, at, ClassObject{});
    const auto classIndex = static_cast<std::uint32_t>(doc_.classes_.size());
    // Registered before the members are read, because a nested record may be a ClassWithId of this
    // same class. AddObject has refused duplicate ids by now, so the emplace cannot meet an
    // existing key.
    classByRecordId_.emplace(info.recordId, classIndex);
    doc_.classes_.push_back(std::move(info));
    ReadMembers(objectIndex, classIndex);
    return objectIndex;
}

// Reuses the metadata of an earlier class record: if object 5 carried the names and types, a later
// record with id 9 and metadata id 5 holds just its values. The metadata id has to be that of the
// carrying record; the id of another ClassWithId is not registered and is refused. Negative ids
// work too, since a nested value structure can be the first of its class.
std::uint32_t DocumentParser::ReadClassWithId(std::size_t at) {
    const std::int32_t id = in_.I32("object id");
    const std::int32_t metadataId = in_.I32("metadata id");
    const auto found = classByRecordId_.find(metadataId);
    if (found == classByRecordId_.end()) {
        Fail(at, "class metadata id " + Num(metadataId) + " points at no earlier class record");
    }
    const std::uint32_t objectIndex = AddObject(id, at, ClassObject{});
    ReadMembers(objectIndex, found->second);
    return objectIndex;
}

void DocumentParser::ReadClassInfo(ClassInfo& info) {
    info.recordId = in_.I32("object id");
    info.name = in_.LengthPrefixedString("class name");
    const std::size_t at = in_.Offset();
    const std::int32_t count = in_.I32("member count");
    if (count < 0) Fail(at, "member count " + Num(count) + " is negative");
    // Each member needs at least a name length byte and a type byte.
    if (std::uint64_t{2} * static_cast<std::uint32_t>(count) > in_.Left()) {
        Fail(at, "member count " + Num(count) + " exceeds the " + Num(in_.Left()) + " bytes left");
    }
    // Charged before the reserve, so the allocation stays within the budget. The text of each name
    // is charged once its length is known.
    Spend(std::uint64_t{sizeof(std::string) + sizeof(MemberType)} * static_cast<std::uint32_t>(count), at,
          "member names");
    info.memberNames.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        const std::size_t nameAt = in_.Offset();
        info.memberNames.push_back(in_.LengthPrefixedString("member name"));
        Spend(info.memberNames.back().size(), nameAt, "member names");
    }
}

// The format stores the type bytes of all members first and their extra data afterwards in the
// same order, hence two passes. For Primitive, String and Class members the bytes are 0, 1, 4,
// followed by a primitive kind for the first, nothing for the second, and a class name with
// library id for the third.
void DocumentParser::ReadMemberTypes(ClassInfo& info) {
    std::vector<BinaryType> types;
    types.reserve(info.memberNames.size());
    for (std::size_t i = 0; i < info.memberNames.size(); ++i) types.push_back(ReadBinaryType());
    info.memberTypes.reserve(types.size());
    for (const BinaryType type : types) info.memberTypes.push_back(ReadMemberType(type));
}

MemberType DocumentParser::ReadMemberType(BinaryType type) {
    MemberType member;
    member.type = type;
    switch (type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            member.primitive = ReadPrimitiveType();
            break;
        case BinaryType::SystemClass:
            member.className = in_.LengthPrefixedString("class name");
            break;
        case BinaryType::Class:
            member.className = in_.LengthPrefixedString("class name");
            member.libraryId = ReadLibraryReference();
            break;
        // String, Object, ObjectArray and StringArray carry no extra data, so no byte is read for
        // them.
        default:
            break;
    }
    return member;
}

BinaryType DocumentParser::ReadBinaryType() {
    const std::size_t at = in_.Offset();
    const std::uint8_t value = in_.U8("binary type");
    if (value > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
        Fail(at, "unknown binary type " + Num(value));
    return static_cast<BinaryType>(value);
}

PrimitiveType DocumentParser::ReadPrimitiveType() {
    const std::size_t at = in_.Offset();
    const auto type = static_cast<PrimitiveType>(in_.U8("primitive type"));
    // The type is checked before it is stored, so ReadPrimitive later gets a kind it has a case
    // for.
    if (!IsValuePrimitive(type))
        Fail(at, "primitive type " + Num(static_cast<int>(type)) + " is not a value type");
    return type;
}

std::int32_t DocumentParser::ReadLibraryReference() {
    const std::size_t at = in_.Offset();
    const std::int32_t id = in_.I32("library id");
    // Id 0 fails here as well, because ReadLibrary stores positive ids only; a system class is
    // recorded by its own record or member type instead.
    if (!doc_.libraries_.contains(id))
        Fail(at, "library id " + Num(id) + " is not defined before this record");
    return id;
}

void DocumentParser::ReadMembers(std::uint32_t objectIndex, std::uint32_t classIndex) {
    const std::size_t at = doc_.objects_[objectIndex].offset;
    const std::size_t count = doc_.classes_[classIndex].memberTypes.size();
    // Every member takes at least one byte, whatever its type.
    if (count > in_.Left()) {
        Fail(at, "class " + farm::Escaped(doc_.classes_[classIndex].name) + " has " +
                     Num(static_cast<std::int64_t>(count)) + " members but only " + Num(in_.Left()) +
                     " bytes are left");
    }
    Spend(std::uint64_t{sizeof(Value)} * count, at, "members");
    // The object's slots are reserved as one block before any member is read, which keeps them
    // contiguous. With 10 values present, a class of 3 members takes slots 10 to 12, and a nested
    // class of 2 members then takes 13 and 14.
    const auto first = static_cast<std::uint32_t>(doc_.values_.size());
    doc_.values_.resize(doc_.values_.size() + count);
    doc_.objects_[objectIndex].body = ClassObject{classIndex, first, static_cast<std::uint32_t>(count)};
    for (std::size_t i = 0; i < count; ++i) {
        // Copied out: nested records may grow the class table while this one is read.
        const MemberType& declared = doc_.classes_[classIndex].memberTypes[i];
        const SlotType type{declared.type, declared.primitive};
        // ReadSlot may grow values_ and move its storage. In an assignment the right side is
        // evaluated first since C++17, so the element is looked up after that growth; a reference
        // taken beforehand could dangle.
        doc_.values_[first + i] = ReadSlot(type, false).value;
    }
}

std::uint32_t DocumentParser::ReadString(std::size_t at) {
    const std::int32_t id = in_.I32("object id");
    std::string value = in_.LengthPrefixedString("string");
    // Charges the characters only; the table entry for the object is charged in AddObject.
    Spend(value.size(), at, "string");
    return AddObject(id, at, StringObject{std::move(value)});
}

std::uint32_t DocumentParser::ReadSingleArray(RecordType type, std::size_t at) {
    const std::int32_t id = in_.I32("object id");
    const std::size_t lengthAt = in_.Offset();
    const std::int32_t length = in_.I32("array length");
    if (length < 0) Fail(lengthAt, "array length " + Num(length) + " is negative");
    ArrayObject array;
    array.record = type;
    array.lengths = {length};
    // A primitive array has a kind byte after its length. Object and string arrays have none, as
    // the record type already settles what they hold.
    if (type == RecordType::ArraySinglePrimitive) {
        array.elementType.type = BinaryType::Primitive;
        array.elementType.primitive = ReadPrimitiveType();
    } else {
        array.elementType.type =
            type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
    }
    // Copied before the array is moved into the object table on the next line.
    const SlotType slot{array.elementType.type, array.elementType.primitive};
    const std::uint32_t objectIndex = AddObject(id, at, std::move(array));
    ReadElements(objectIndex, slot, static_cast<std::uint32_t>(length));
    return objectIndex;
}

std::uint32_t DocumentParser::ReadBinaryArray(std::size_t at) {
    const std::int32_t id = in_.I32("object id");
    ArrayObject array;
    array.record = RecordType::BinaryArray;
    ReadArrayShape(array);
    array.elementType = ReadMemberType(ReadBinaryType());
    std::uint64_t count = 1;
    // Cannot overflow, because ReadArrayShape has already held the product to 2147483647. Lengths
    // 3 and 4 give 12 slots, and a length of 0 gives an empty array.
    for (const std::int32_t length : array.lengths) count *= static_cast<std::uint64_t>(length);
    const SlotType slot{array.elementType.type, array.elementType.primitive};
    const std::uint32_t objectIndex = AddObject(id, at, std::move(array));
    ReadElements(objectIndex, slot, static_cast<std::uint32_t>(count));
    return objectIndex;
}

void DocumentParser::ReadArrayShape(ArrayObject& array) {
    const std::size_t shapeAt = in_.Offset();
    const std::uint8_t shape = in_.U8("array shape");
    if (shape > static_cast<std::uint8_t>(ArrayShape::RectangularOffset)) {
        Fail(shapeAt, "unknown array shape " + Num(shape));
    }
    array.shape = static_cast<ArrayShape>(shape);
    const std::size_t rankAt = in_.Offset();
    const std::int32_t rank = in_.I32("array rank");
    const bool single = array.shape == ArrayShape::Single || array.shape == ArrayShape::SingleOffset;
    // The two single shapes must have rank 1; the other shapes may have any rank from 1 to 32.
    if (rank < 1 || rank > kMaxRank || (single && rank != 1)) {
        Fail(rankAt, "array rank " + Num(rank) + " is not valid for a " + Str(Name(array.shape)) + " array");
    }
    std::uint64_t count = 1;
    for (std::int32_t i = 0; i < rank; ++i) {
        const std::size_t lengthAt = in_.Offset();
        const std::int32_t length = in_.I32("array length");
        if (length < 0) Fail(lengthAt, "array length " + Num(length) + " is negative");
        // The product is tested after each factor. It was at most 2147483647 before and so is the
        // new length, so the multiplication fits 64 bits. The running product counts: 70000,
        // 70000, 0 is refused at the second length, although a final zero would make the array
        // empty.
        count *= static_cast<std::uint64_t>(length);
        if (count > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            Fail(lengthAt, "array lengths multiply to more than 2147483647 elements");
        }
        array.lengths.push_back(length);
    }
    // Relies on the enum order, in which the three offset shapes come last. Their lower bounds
    // follow after all the lengths, one per rank.
    const bool offset = array.shape >= ArrayShape::SingleOffset;
    for (std::int32_t i = 0; offset && i < rank; ++i) {
        const std::size_t boundAt = in_.Offset();
        const std::int32_t bound = in_.I32("array lower bound");
        // Tests the last index, in 64 bits so that the sum itself cannot overflow. A bound of
        // 2147483647 is accepted with length 1 but not with length 2; negative bounds are allowed.
        if (std::int64_t{bound} + array.lengths[static_cast<std::size_t>(i)] - 1 >
            std::numeric_limits<std::int32_t>::max()) {
            Fail(boundAt, "array lower bound " + Num(bound) + " pushes its indices past 2147483647");
        }
        array.lowerBounds.push_back(bound);
    }
}

void DocumentParser::ReadElements(std::uint32_t objectIndex, SlotType type, std::uint32_t count) {
    const std::size_t at = doc_.objects_[objectIndex].offset;
    // Primitive elements have a minimum size, so the count can be checked against the bytes left.
    // For other element types a short null run may cover many slots, and the memory budget is what
    // limits the count.
    if (type.type == BinaryType::Primitive) NeedPrimitives(count, type.primitive, at);
    Spend(std::uint64_t{sizeof(Value)} * count, at, "array elements");
    const auto first = static_cast<std::uint32_t>(doc_.values_.size());
    doc_.values_.resize(doc_.values_.size() + count);
    // This reference is used only before the loop, since nested records in the elements may grow
    // objects_ and invalidate it.
    auto& array = std::get<ArrayObject>(doc_.objects_[objectIndex].body);
    array.first = first;
    array.count = count;
    for (std::uint32_t i = 0; i < count;) {
        if (type.type == BinaryType::Primitive) {
            doc_.values_[first + i++] = ReadPrimitive(type.primitive);
            continue;
        }
        const std::size_t slotAt = in_.Offset();
        Slot slot = ReadSlot(type, true);
        if (slot.nullRun == 0) {
            // The slots were created by resize as Null, the first alternative of Value, so a run
            // can simply skip them. With 5 slots and i at 2, a run of 3 completes the array and a
            // run of 4 is refused.
            doc_.values_[first + i++] = slot.value;
        } else if (slot.nullRun > count - i) {
            Fail(slotAt, "run of " + Num(slot.nullRun) + " nulls is longer than the " + Num(count - i) +
                             " array slots left");
        } else {
            i += slot.nullRun;  // the slots are already null
        }
    }
}

// Reads one slot and returns its value with a null-run length, where 0 means an ordinary value
// that fills one slot. Primitive slots have no record byte in front; the others start with a
// record type.
DocumentParser::Slot DocumentParser::ReadSlot(SlotType type, bool inArray) {
    if (type.type == BinaryType::Primitive) return {ReadPrimitive(type.primitive), 0};
    for (;;) {
        const std::size_t at = in_.Offset();
        const RecordType record = ReadRecordType(at);
        switch (record) {
            case RecordType::BinaryLibrary:
                ReadLibrary(at);
                continue;  // .NET puts one before its first use
            case RecordType::ObjectNull:
                return {Null{}, 0};
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                // Members are read one by one with inArray false, so a run covering several of
                // them has no place there.
                if (!inArray) Fail(at, "a run of nulls stands outside an array");
                const std::uint32_t run = record == RecordType::ObjectNullMultiple256
                                              ? in_.U8("null count")
                                              : static_cast<std::uint32_t>(in_.I32("null count"));
                // A negative 32-bit count becomes a large unsigned number: -1 turns into
                // 4294967295 and fails the upper test. The cast in the message shows it as -1
                // again.
                if (run == 0 || run > 0x7FFFFFFF)
                    Fail(at, "null count " + Num(static_cast<std::int32_t>(run)) + " is not positive");
                return {Null{}, run};
            }
            case RecordType::MemberReference: {
                const std::int32_t id = in_.I32("reference id");
                if (id <= 0) Fail(at, "reference to id " + Num(id) + ", which is not positive");
                Spend(sizeof(PendingReference), at, "references");
                // The target may not have been read yet, so its existence and its fit to the
                // declared type are checked in ResolveReferences. The offset is kept to report a
                // failure at the reference itself.
                pending_.push_back({id, at, type});
                return {ObjectRef{id}, 0};
            }
            case RecordType::MemberPrimitiveTyped: {
                // Only a slot declared Object leaves the primitive kind open, so only there can
                // the value bring its own kind byte.
                if (type.type != BinaryType::Object) {
                    Fail(at, "a primitive value stands where " + Str(Name(type.type)) + " is declared");
                }
                return {ReadPrimitive(ReadPrimitiveType()), 0};
            }
            default:
                if (!IsObjectRecord(record)) {
                    Fail(at, "a " + Str(Name(record)) + " record stands where a value is expected");
                }
                return {ReadNested(record, at, type), 0};
        }
    }
}

Value DocumentParser::ReadNested(RecordType type, std::size_t at, SlotType slot) {
    // Nested records recurse on the call stack through ReadObject, ReadMembers or ReadElements,
    // and ReadSlot. With maxDepth 64, a further record is refused once depth_ has reached 64.
    if (depth_ >= limits_.maxDepth) Fail(at, "records nest deeper than " + Num(limits_.maxDepth) + " levels");
    ++depth_;
    const std::uint32_t index = ReadObject(type, at);
    --depth_;
    // The type can be checked at once, unlike for a reference, because the nested object is
    // complete. It is fetched by index, as reading it may have moved the object table.
    CheckFits(doc_.objects_[index], slot, at);
    return ObjectRef{doc_.objects_[index].id};
}

Value DocumentParser::ReadPrimitive(PrimitiveType type) {
    const std::size_t at = in_.Offset();
    // The C++ type of each return expression selects the alternative held by Value. The typed
    // codecs ask for exactly that alternative, so returning an Int16 as an int32 would make their
    // reads fail.
    switch (type) {
        case PrimitiveType::Boolean: {
            const std::uint8_t byte = in_.U8("boolean");
            if (byte > 1) Fail(at, "boolean byte " + Num(byte) + " is neither 0 nor 1");
            return byte == 1;
        }
        case PrimitiveType::Byte:
            return in_.U8("byte");
        case PrimitiveType::SByte:
            return in_.Fixed<std::int8_t>("sbyte");
        case PrimitiveType::Int16:
            return in_.Fixed<std::int16_t>("int16");
        case PrimitiveType::UInt16:
            return in_.Fixed<std::uint16_t>("uint16");
        case PrimitiveType::Int32:
            return in_.Fixed<std::int32_t>("int32");
        case PrimitiveType::UInt32:
            return in_.Fixed<std::uint32_t>("uint32");
        case PrimitiveType::Int64:
            return in_.Fixed<std::int64_t>("int64");
        case PrimitiveType::UInt64:
            return in_.Fixed<std::uint64_t>("uint64");
        case PrimitiveType::Single:
            // The bits are read as an integer and reinterpreted, which keeps NaN payloads and
            // negative zero as they stand in the stream.
            return std::bit_cast<float>(in_.Fixed<std::uint32_t>("single"));
        case PrimitiveType::Double:
            return std::bit_cast<double>(in_.Fixed<std::uint64_t>("double"));
        case PrimitiveType::TimeSpan:
            return TimeSpan{in_.Fixed<std::int64_t>("timespan")};
        case PrimitiveType::DateTime: {
            const auto raw = in_.Fixed<std::uint64_t>("datetime");
            // The mask drops the two kind bits, so the limit applies to the ticks alone; the
            // stored value keeps both.
            if ((raw & 0x3FFFFFFFFFFFFFFF) > kMaxDateTimeTicks)
                Fail(at, "datetime ticks are past the year 9999");
            return DateTime{raw};
        }
        case PrimitiveType::Char:
            return ReadChar();
        case PrimitiveType::Decimal:
            return ReadDecimal();
        default:
            Fail(at, "primitive type " + Num(static_cast<int>(type)) + " has no value");
    }
}

Value DocumentParser::ReadDecimal() {
    const std::size_t at = in_.Offset();
    std::string text = in_.LengthPrefixedString("decimal");
    if (!IsDecimalText(text)) Fail(at, "decimal text " + farm::Quoted(text) + " is not a number");
    Spend(sizeof(std::string) + text.size(), at, "decimals");
    doc_.decimals_.push_back(std::move(text));
    // The text goes into its own table and the value holds its index, so the first decimal gets
    // index 0 and Value needs no string alternative.
    return Decimal{static_cast<std::uint32_t>(doc_.decimals_.size() - 1)};
}

Value DocumentParser::ReadChar() {
    const std::size_t at = in_.Offset();
    // A char has no length prefix. The first byte is peeked at to learn the sequence length, then
    // the whole sequence is taken: U+00E9 is stored as the two bytes C3 A9.
    const std::size_t length = Utf8SequenceLength(in_.Peek("char"));
    const auto code = length == 0 ? std::nullopt : DecodeUtf8(in_.Take(length, "char"));
    if (!code) Fail(at, "char is not valid UTF-8");
    // A .NET char is one UTF-16 unit.
    if (*code > 0xFFFF) Fail(at, "char " + Num(*code) + " does not fit one UTF-16 unit");
    return Char{*code};
}

std::uint32_t DocumentParser::AddObject(std::int32_t id, std::size_t at, Object::Body body) {
    const bool classRecord = std::holds_alternative<ClassObject>(body);
    // Value structures nested in a record get negative ids from .NET; strings and arrays never do.
    if (id == 0 || (id < 0 && !classRecord)) Fail(at, "object id " + Num(id) + " is not valid here");
    // The two extra integers stand for the id and index held in objectIndex_.
    Spend(sizeof(Object) + 2 * sizeof(std::int32_t), at, "objects");
    const auto index = static_cast<std::uint32_t>(doc_.objects_.size());
    // The index entry is made before the object is pushed, so the size read above is the position
    // the object will get. Negative ids must be unique as well.
    if (!doc_.objectIndex_.emplace(id, index).second) Fail(at, "object id " + Num(id) + " is used twice");
    doc_.objects_.push_back(Object{id, at, std::move(body)});
    return index;
}

void DocumentParser::CheckFits(const Object& object, SlotType type, std::size_t at) const {
    const auto* array = std::get_if<ArrayObject>(&object.body);
    bool fits = true;
    switch (type.type) {
        case BinaryType::Object:
            break;
        case BinaryType::String:
            fits = std::holds_alternative<StringObject>(object.body);
            break;
        case BinaryType::SystemClass:
        case BinaryType::Class:
            // Arrays pass here along with class records, and class names are not compared; only a
            // string is turned away.
            fits = !std::holds_alternative<StringObject>(object.body);
            break;
        case BinaryType::ObjectArray:
            fits = array != nullptr;
            break;
        case BinaryType::StringArray:
            fits = array && array->elementType.type == BinaryType::String;
            break;
        case BinaryType::PrimitiveArray:
            // The element kind must match too: an Int32 array does not fit a slot declared as an
            // array of Single, although both use four bytes per element.
            fits = array && array->elementType.type == BinaryType::Primitive &&
                   array->elementType.primitive == type.primitive;
            break;
        case BinaryType::Primitive:
            // ReadSlot handles primitive slots without reading a record, so no object can belong
            // in one.
            fits = false;
            break;
    }
    if (!fits) {
        Fail(at, "object " + Num(object.id) + " is " + Describe(object) + ", but the slot is declared " +
                     Str(Name(type.type)));
    }
}

void DocumentParser::NeedPrimitives(std::uint64_t count, PrimitiveType type, std::size_t at) const {
    // Ten Int32 values need 40 bytes. The count is at most 2147483647 and the size at most 8, so
    // the product fits 64 bits.
    const std::uint64_t bytes = count * MinimumSize(type);
    if (bytes > in_.Left()) {
        Fail(at, "array of " + Num(static_cast<std::int64_t>(count)) + " " + Str(Name(type)) + " needs " +
                     Num(static_cast<std::int64_t>(bytes)) + " bytes, " + Num(in_.Left()) + " left");
    }
}

void DocumentParser::Spend(std::uint64_t bytes, std::size_t at, const char* what) {
    // Compared before subtracting, because the unsigned budget would otherwise wrap round to a
    // huge value. Nothing is given back, so the budget covers the sum of what the whole parse has
    // charged.
    if (bytes > budget_) {
        Fail(at, Str(what) + " would take more memory than the stream's size allows (" +
                     Num(static_cast<std::int64_t>(bytes)) + " bytes)");
    }
    budget_ -= bytes;
}

void DocumentParser::ResolveReferences() {
    for (const PendingReference& reference : pending_) {
        const Object* target = doc_.Find(reference.id);
        if (target == nullptr) {
            Fail(reference.offset,
                 "reference to object " + Num(reference.id) + ", which the stream never defines");
        }
        // Applies the same check that ReadNested makes for an inline record, so a slot's declared
        // type holds however its object was stored.
        CheckFits(*target, reference.type, reference.offset);
    }
}

}  // namespace nrbf::detail
