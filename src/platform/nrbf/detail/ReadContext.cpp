/*
 * Backs one typed read over a parsed Document: turns slot values into the objects they point at
 * and checks class and array shapes against what the C++ side declares. Each class layout is
 * checked on first use and kept, so later objects with the same metadata and key reuse the member
 * order. The path stack, depth and memory budget change as the read moves through the graph, and a
 * mismatch throws with the current path and stream offset. EnterObject must run before a member or
 * element is entered, because those copy the offset of the segment below them.
 */
#include "platform/nrbf/detail/ReadContext.h"

#include <algorithm>
#include <limits>

#include "platform/core/QuotedText.h"
#include "platform/nrbf/detail/StreamError.h"

namespace nrbf::detail {

namespace {

// Names come from the stream: escaped, so a message stays one readable line.
std::string Quoted(std::string_view text) {
    return "'" + farm::Escaped(text) + "'";
}

// Shortens first and escapes second, so WithoutAssemblies works on the name as the stream holds
// it.
std::string ClassName(std::string_view name) {
    return farm::Escaped(WithoutAssemblies(name));
}

std::string Describe(const Object& object, const Document& document) {
    if (std::holds_alternative<StringObject>(object.body)) return "a string";
    if (const auto* record = std::get_if<ClassObject>(&object.body)) {
        return "class " + ClassName(document.Class(*record).name);
    }
    // Whatever is neither a string nor a class lands here, so a further alternative in
    // Object::Body would need its own branch.
    return "an array";
}

}  // namespace

// The document is held by reference and must outlive the context. layouts_ gets one list per class
// here, which lets a classIndex be used directly as its index.
ReadContext::ReadContext(const Document& document, const ReadLimits& limits, std::size_t streamSize)
    : document_(document), limits_(limits), layouts_(document.Classes().size()) {
    const std::uint64_t perByte = limits.memoryPerByte;
    const std::uint64_t cap = std::numeric_limits<std::uint64_t>::max() / 2;
    // The division tests for overflow without multiplying, and the zero test must come first to
    // keep it defined. With 4 per byte, 100 bytes and an allowance of 1000, the budget is 1400.
    budget_ =
        (perByte != 0 && streamSize > cap / perByte) ? cap : perByte * streamSize + limits.memoryAllowance;
}

const Object& ReadContext::Resolve(const Value& value, std::string_view wanted) {
    if (std::holds_alternative<Null>(value)) Fail("null where " + std::string(wanted) + " is required");
    const auto* reference = std::get_if<ObjectRef>(&value);
    if (reference == nullptr) Fail("a primitive value where " + std::string(wanted) + " is required");
    const Object* object = document_.Find(reference->id);
    if (object == nullptr) Fail("reference to missing object " + std::to_string(reference->id));
    return *object;
}

const ClassObject& ReadContext::AsClass(const Object& object, std::string_view className) {
    const auto* record = std::get_if<ClassObject>(&object.body);
    if (record == nullptr) {
        Fail("expected class " + WithoutAssemblies(className) + ", found " + Describe(object, document_));
    }
    return *record;
}

const ArrayObject& ReadContext::ExpectArray(const Value& value, ArrayShape shape, std::size_t rank,
                                            const TypeSig& element) {
    const auto wanted = [&] { return "an array of " + detail::Describe(element); };
    // Resolve throws on null, so the full description is built only on this failing path.
    if (std::holds_alternative<Null>(value)) Resolve(value, wanted());
    const Object& object = Resolve(value, "an array");
    const auto* array = std::get_if<ArrayObject>(&object.body);
    if (array == nullptr) Fail("expected " + wanted() + ", found " + Describe(object, document_));
    if (array->shape != shape || array->lengths.size() != rank) {
        Fail("expected a " + std::string(Name(shape)) + " array of rank " + std::to_string(rank) +
             ", found a " + std::string(Name(array->shape)) + " array of rank " +
             std::to_string(array->lengths.size()));
    }
    if (!Matches(element, array->elementType)) {
        Fail("array elements are " + farm::Escaped(detail::Describe(array->elementType)) + ", expected " +
             detail::Describe(element));
    }
    return *array;
}

const std::string& ReadContext::ExpectString(const Value& value) {
    const Object& object = Resolve(value, "a string");
    const auto* text = std::get_if<StringObject>(&object.body);
    if (text == nullptr) Fail("expected a string, found " + Describe(object, document_));
    return text->value;
}

// Null means the id has not been added yet. The stored pointer is void, so typeKey is the only
// record of which C++ type lies behind it.
std::shared_ptr<void> ReadContext::FindShared(std::int32_t id, const void* typeKey) {
    const auto found = shared_.find(id);
    if (found == shared_.end()) return nullptr;
    if (found->second.typeKey != typeKey)
        Fail("object " + std::to_string(id) + " is read as two different types");
    return found->second.object;
}

void ReadContext::AddShared(std::int32_t id, const void* typeKey, std::shared_ptr<void> object) {
    // emplace keeps an existing entry, so a second call with the same id changes nothing.
    shared_.emplace(id, Shared{typeKey, std::move(object)});
}

void ReadContext::Spend(std::uint64_t bytes) {
    // Compared before subtracting because the budget is unsigned: taking 16 from 10 would wrap to
    // a huge allowance.
    if (bytes > budget_) Fail("the records expand to more memory than the stream's size allows");
    budget_ -= bytes;
}

void ReadContext::EnterObject(const Object& object, std::string_view className) {
    // Only the first object adds a segment, and LeaveObject does not remove it. Nested objects
    // already have a member or element segment and just move its offset to their own record.
    if (path_.empty()) {
        path_.push_back({className, -1, object.offset});
    } else {
        path_.back().offset = object.offset;
    }
    // Checked before counting: if this throws inside ObjectScope's constructor, its destructor
    // never runs to undo an increment. With maxDepth 2, the third nested object fails.
    if (depth_ >= limits_.maxDepth)
        Fail("objects nest deeper than " + std::to_string(limits_.maxDepth) + " levels");
    ++depth_;
}

void ReadContext::Fail(const std::string& reason) const {
    const std::size_t offset = path_.empty() ? 0 : path_.back().offset;
    detail::Fail(offset, path_.empty() ? reason : Path() + ": " + reason);
}

// Builds the map from declared position to record position. Declared members a, b against a record
// holding b, a give the order 1, 0.
std::span<const std::uint32_t> ReadContext::CheckLayout(const ClassObject& object, const void* key,
                                                        const ExpectedLayout& expected) {
    const ClassInfo& info = document_.Class(object);
    if (info.name != expected.className &&
        WithoutAssemblies(info.name) != WithoutAssemblies(expected.className)) {
        Fail("expected class " + WithoutAssemblies(expected.className) + ", found class " +
             ClassName(info.name));
    }
    std::vector<std::uint32_t> order;
    order.reserve(expected.memberNames.size());
    for (std::size_t i = 0; i < expected.memberNames.size(); ++i) {
        const auto found = std::ranges::find(info.memberNames, expected.memberNames[i]);
        if (found == info.memberNames.end()) {
            Fail("class " + ClassName(info.name) + " has no member " + Quoted(expected.memberNames[i]));
        }
        const auto index = static_cast<std::uint32_t>(found - info.memberNames.begin());
        if (!Matches(expected.memberTypes[i], info.memberTypes[index])) {
            Fail("member " + Quoted(expected.memberNames[i]) + " is " +
                 farm::Escaped(detail::Describe(info.memberTypes[index])) + ", expected " +
                 detail::Describe(expected.memberTypes[i]));
        }
        order.push_back(index);
    }
    // Every declared name has been found by now, so a different count means the record has an
    // undeclared name or a repeated one.
    if (info.memberNames.size() != expected.memberNames.size()) {
        for (const std::string& name : info.memberNames) {
            if (std::ranges::find(expected.memberNames, name) == expected.memberNames.end()) {
                Fail("class " + ClassName(info.name) + " has member " + Quoted(name) +
                     ", which the declaration lacks");
            }
        }
        // With a, b declared and a, b, a in the record, the loop finds no unknown name although 3
        // differs from 2.
        Fail("class " + ClassName(info.name) + " repeats a member name");
    }
    auto& layouts = layouts_[object.classIndex];
    // Stored only after all checks pass. Growth of this list moves the Layout entries, and a moved
    // vector keeps its buffer, so spans returned earlier still point at their elements.
    layouts.push_back(Layout{key, std::move(order)});
    return layouts.back().order;
}

std::string ReadContext::Path() const {
    std::string path;
    for (const Segment& segment : path_) {
        // A negative index marks a named segment. Indexes attach without a dot, and the first name
        // gets none either.
        if (segment.index >= 0) {
            path += "[" + std::to_string(segment.index) + "]";
        } else {
            if (!path.empty()) path += '.';
            path += segment.name;
        }
    }
    return path;
}

}  // namespace nrbf::detail
