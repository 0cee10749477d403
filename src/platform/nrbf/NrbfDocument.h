#pragma once

// Any MS-NRBF stream read without a schema: the objects it holds, by id, with their class
// names, member names and values. Save tools print it; the typed reader maps it onto C++ records.
//
//   auto document = nrbf::ReadDocument(bytes);
//   if (!document) log(document.Error().Message());
//   const auto& root = std::get<nrbf::ClassObject>(document.Value().Root().body);
//   for (std::size_t i = 0; i < document.Value().Class(root).memberNames.size(); ++i)
//       print(document.Value().Class(root).memberNames[i], document.Value().Members(root)[i]);
//
// A member holding an object (string, class, array) holds an ObjectRef; Find resolves it. Graphs
// may share objects and may be cyclic, so a printer should mark the ids it has already shown.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/nrbf/NrbfLimits.h"
#include "platform/nrbf/NrbfResult.h"
#include "platform/nrbf/NrbfTypes.h"

namespace nrbf {

namespace detail {
class DocumentParser;
}

struct Null {
    bool operator==(const Null&) const = default;
};
/// Points at an object of the document; nested records (value structures) have negative ids.
struct ObjectRef {
    std::int32_t id = 0;
    bool operator==(const ObjectRef&) const = default;
};
struct Char {
    char32_t code = 0;
    bool operator==(const Char&) const = default;
};
/// .NET decimals travel as text; Document::Text gives it.
struct Decimal {
    std::uint32_t textIndex = 0;
    bool operator==(const Decimal&) const = default;
};
/// Ticks in the low 62 bits, the DateTimeKind in the top 2, as the format stores them.
struct DateTime {
    std::uint64_t raw = 0;
    bool operator==(const DateTime&) const = default;
};
struct TimeSpan {
    std::int64_t ticks = 0;
    bool operator==(const TimeSpan&) const = default;
};

/// One member or array slot: a primitive, a null, or a reference to an object (strings included).
using Value = std::variant<Null, bool, std::uint8_t, std::int8_t, std::int16_t, std::uint16_t, std::int32_t,
                           std::uint32_t, std::int64_t, std::uint64_t, float, double, Char, Decimal, DateTime,
                           TimeSpan, ObjectRef>;

/// Declared type of a member or of array elements.
struct MemberType {
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  // for Primitive and PrimitiveArray
    std::string className;                          // for SystemClass and Class
    std::int32_t libraryId = 0;                     // for Class
};

/// Class metadata, shared by every object of the class after the first (ClassWithId).
struct ClassInfo {
    std::int32_t recordId = 0;   // object id of the record that carried it
    std::int32_t libraryId = 0;  // 0: the system library
    std::string name;
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;
};

struct StringObject {
    std::string value;
};

struct ClassObject {
    std::uint32_t classIndex = 0;  // into Document::Classes()
    std::uint32_t first = 0;       // member values, see Document::Members
    std::uint32_t count = 0;
};

struct ArrayObject {
    RecordType record = RecordType::BinaryArray;
    ArrayShape shape = ArrayShape::Single;
    std::vector<std::int32_t> lengths;      // one per rank
    std::vector<std::int32_t> lowerBounds;  // empty unless an offset shape
    MemberType elementType;
    std::uint32_t first = 0;  // elements in row-major order, see Document::Elements
    std::uint32_t count = 0;
};

struct Object {
    using Body = std::variant<StringObject, ClassObject, ArrayObject>;

    std::int32_t id = 0;
    std::size_t offset = 0;  // where its record starts in the stream
    Body body;
};

class Document {
public:
    std::int32_t RootId() const { return rootId_; }
    /// Only on a document ReadDocument gave: it checked that the root exists.
    const Object& Root() const { return *Find(rootId_); }
    /// Nullptr when no object has that id.
    const Object* Find(std::int32_t id) const;
    /// Every object in stream order, nested ones included.
    std::span<const Object> Objects() const { return objects_; }
    std::span<const ClassInfo> Classes() const { return classes_; }

    const ClassInfo& Class(const ClassObject& object) const { return classes_[object.classIndex]; }
    std::span<const Value> Members(const ClassObject& object) const;
    std::span<const Value> Elements(const ArrayObject& array) const;
    /// The value of the member of that name, if the class has one.
    std::optional<Value> Member(const ClassObject& object, std::string_view name) const;
    /// Empty view for an unknown id; id 0 is the system library ("mscorlib").
    std::string_view LibraryName(std::int32_t libraryId) const;
    std::string_view Text(Decimal decimal) const { return decimals_[decimal.textIndex]; }

private:
    friend class detail::DocumentParser;

    std::int32_t rootId_ = 0;
    std::vector<Object> objects_;
    std::unordered_map<std::int32_t, std::uint32_t> objectIndex_;
    std::vector<ClassInfo> classes_;
    std::vector<Value> values_;
    std::unordered_map<std::int32_t, std::string> libraries_;
    std::vector<std::string> decimals_;
};

/// Reads a whole stream, header to message end, checking every record. Never throws.
ReadResult<Document> ReadDocument(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {});

}  // namespace nrbf
