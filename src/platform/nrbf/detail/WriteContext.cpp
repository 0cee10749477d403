/*
 * Emits the records of one stream into the byte sink and hands out the ids that link them. Slots
 * receive references while the objects behind them wait in a queue, which Finish drains before
 * closing the stream. The library record and a class's full layout are written at first need and
 * afterwards named by id. The caller writes the header first and gives the first new id to the
 * root.
 */
#include "platform/nrbf/detail/WriteContext.h"

#include <algorithm>

namespace nrbf::detail {

namespace {

void Record(ByteSink& out, RecordType type) {
    out.U8(static_cast<std::uint8_t>(type));
}

}  // namespace

WriteContext::WriteContext(std::vector<std::uint8_t>& out, std::string_view library)
    : out_(out), library_(library) {}

// The 0 is a placeholder, replaced at once when the address is new; a known address uses up no id.
std::int32_t WriteContext::SharedId(const void* object, bool& isNew) {
    const auto [found, inserted] = shared_.try_emplace(object, 0);
    isNew = inserted;
    if (inserted) found->second = NewId();
    return found->second;
}

void WriteContext::Header() {
    Record(out_, RecordType::SerializedStreamHeader);
    // Matches the first NewId result, so the root must take its id before anything else does, the
    // library included.
    out_.I32(1);   // the root is the first object
    out_.I32(-1);  // header id, as .NET writes it
    out_.I32(1);
    out_.I32(0);
}

void WriteContext::MemberReference(std::int32_t id) {
    Record(out_, RecordType::MemberReference);
    out_.I32(id);
}

void WriteContext::Null() {
    Record(out_, RecordType::ObjectNull);
}

void WriteContext::NullRun(std::uint32_t count) {
    // A run of 255 still fits the one-byte count; 256 needs the four-byte form.
    if (count == 0) return;
    if (count == 1) {
        Null();
    } else if (count < 256) {
        Record(out_, RecordType::ObjectNullMultiple256);
        out_.U8(static_cast<std::uint8_t>(count));
    } else {
        Record(out_, RecordType::ObjectNullMultiple);
        out_.I32(static_cast<std::int32_t>(count));
    }
}

void WriteContext::String(std::int32_t id, std::string_view text) {
    Record(out_, RecordType::BinaryObjectString);
    out_.I32(id);
    out_.LengthPrefixedString(text);
}

// Writes the header only; the caller must follow it with exactly length elements.
void WriteContext::SinglePrimitiveArray(std::int32_t id, std::uint32_t length, PrimitiveType type) {
    Record(out_, RecordType::ArraySinglePrimitive);
    out_.I32(id);
    out_.I32(static_cast<std::int32_t>(length));
    out_.U8(static_cast<std::uint8_t>(type));
}

void WriteContext::SingleStringArray(std::int32_t id, std::uint32_t length) {
    Record(out_, RecordType::ArraySingleString);
    out_.I32(id);
    out_.I32(static_cast<std::int32_t>(length));
}

void WriteContext::BinaryArray(std::int32_t id, ArrayShape shape, std::span<const std::int32_t> lengths,
                               const TypeSig& element) {
    // Fetched before the record starts, because LibraryId may write a record of its own, which
    // would otherwise land in the middle of this one.
    const std::int32_t libraryId = NeedsLibrary(element) ? LibraryId() : 0;
    Record(out_, RecordType::BinaryArray);
    out_.I32(id);
    out_.U8(static_cast<std::uint8_t>(shape));
    out_.I32(static_cast<std::int32_t>(lengths.size()));
    for (const std::int32_t length : lengths) out_.I32(length);
    out_.U8(static_cast<std::uint8_t>(element.type));
    AdditionalInfo(element, libraryId);
}

void WriteContext::Enqueue(std::int32_t id, const void* object, RecordWriter write) {
    queue_.push_back({id, object, write});
}

void WriteContext::Finish() {
    while (!queue_.empty()) {
        // Copied before the pop, since the entry dies with it, and the writer may queue more
        // objects while it runs. Those go to the back, which gives the breadth-first order.
        const Pending next = queue_.front();
        queue_.pop_front();
        next.write(*this, next.id, next.object);
    }
    Record(out_, RecordType::MessageEnd);
}

std::int32_t WriteContext::LibraryId() {
    // Written just before the first record that names it, which is where .NET puts it.
    if (libraryId_ == 0) {
        libraryId_ = NewId();
        Record(out_, RecordType::BinaryLibrary);
        out_.I32(libraryId_);
        out_.LengthPrefixedString(library_);
    }
    return libraryId_;
}

// Names and types are not repeated; metadataId is the id of the record that carried them, negative
// if that was a struct or enum value.
void WriteContext::WriteClassWithId(std::int32_t id, std::int32_t metadataId) {
    Record(out_, RecordType::ClassWithId);
    out_.I32(id);
    out_.I32(metadataId);
}

void WriteContext::WriteClassWithTypes(std::int32_t id, const ClassLayout& layout) {
    // A system class still needs the library when one of its members has a Class type, because
    // that member's type info names the library id.
    const bool needsLibrary =
        !layout.system ||
        std::ranges::any_of(layout.memberTypes, [this](const TypeSig& sig) { return NeedsLibrary(sig); });
    const std::int32_t libraryId = needsLibrary ? LibraryId() : 0;
    Record(out_,
           layout.system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
    out_.I32(id);
    out_.LengthPrefixedString(layout.name);
    out_.I32(static_cast<std::int32_t>(layout.memberNames.size()));
    for (const std::string_view name : layout.memberNames) out_.LengthPrefixedString(name);
    // All type bytes come first, then all the extra info. For an Int32 and a Class member that is
    // two type bytes, the primitive code, then the class name and library id.
    for (const TypeSig& sig : layout.memberTypes) out_.U8(static_cast<std::uint8_t>(sig.type));
    for (const TypeSig& sig : layout.memberTypes) AdditionalInfo(sig, libraryId);
    if (!layout.system) out_.I32(libraryId);
}

void WriteContext::AdditionalInfo(const TypeSig& sig, std::int32_t libraryId) {
    switch (sig.type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            out_.U8(static_cast<std::uint8_t>(sig.primitive));
            break;
        case BinaryType::SystemClass:
            out_.LengthPrefixedString(sig.name);
            break;
        case BinaryType::Class:
            out_.LengthPrefixedString(sig.name);
            out_.I32(libraryId);
            break;
        // The remaining kinds are fully told by their type byte and add nothing.
        default:
            break;
    }
}

}  // namespace nrbf::detail
