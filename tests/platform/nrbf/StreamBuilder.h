/*
 * Appends the pieces of a stream to one byte vector. U8, I32, Text and Record write the basic
 * encodings, and the other methods combine them into whole records or their openings; the
 * appending methods return the builder so calls can be chained in stream order. Nothing is
 * checked, so wrong ids, counts and orders can be written deliberately. Size() taken between two
 * calls is the offset of whatever is appended next.
 */
#pragma once

// Builds MS-NRBF streams record by record, so tests can say exactly which byte is wrong.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/nrbf/NrbfTypes.h"

namespace nrbf_test {

// Describes one class member. Which of the later fields reach the stream depends on type; TypeInfo
// ignores the rest.
struct StreamMember {
    std::string name;
    nrbf::BinaryType type = nrbf::BinaryType::Primitive;
    nrbf::PrimitiveType primitive = nrbf::PrimitiveType::None;
    std::string className;
    std::int32_t libraryId = 0;
};

inline StreamMember Primitive(std::string name, nrbf::PrimitiveType type) {
    return {std::move(name), nrbf::BinaryType::Primitive, type, {}, 0};
}
// The empty primitive is never written, since TypeInfo adds nothing for a String member.
inline StreamMember StringMember(std::string name) {
    return {std::move(name), nrbf::BinaryType::String, {}, {}, 0};
}
inline StreamMember ClassMember(std::string name, std::string className, std::int32_t libraryId) {
    return {std::move(name), nrbf::BinaryType::Class, {}, std::move(className), libraryId};
}

class StreamBuilder {
public:
    StreamBuilder& U8(std::uint8_t value) {
        bytes.push_back(value);
        return *this;
    }
    StreamBuilder& I32(std::int32_t value) {
        // Working on the unsigned bits gives the lowest byte first for negative values too: -3
        // becomes FD FF FF FF.
        auto bits = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i, bits >>= 8) bytes.push_back(static_cast<std::uint8_t>(bits));
        return *this;
    }
    StreamBuilder& Record(nrbf::RecordType type) { return U8(static_cast<std::uint8_t>(type)); }
    /// 7-bit length prefix and the text's bytes.
    StreamBuilder& Text(std::string_view text) {
        auto length = static_cast<std::uint32_t>(text.size());
        // Writes seven bits at a time, lowest first, with the top bit set while more follow. A
        // length of 300 becomes AC 02; the length counts bytes, not characters.
        for (; length >= 0x80; length >>= 7) U8(static_cast<std::uint8_t>(length | 0x80));
        U8(static_cast<std::uint8_t>(length));
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }

    // Takes 17 bytes: the record type and four integers, the last two being version 1 and 0. The
    // default root id matches objects written with id 1.
    StreamBuilder& Header(std::int32_t rootId = 1) {
        return Record(nrbf::RecordType::SerializedStreamHeader).I32(rootId).I32(-1).I32(1).I32(0);
    }
    StreamBuilder& Library(std::int32_t id, std::string_view name = "Lib") {
        return Record(nrbf::RecordType::BinaryLibrary).I32(id).Text(name);
    }
    /// ClassWithMembersAndTypes, or SystemClassWithMembersAndTypes when libraryId is 0.
    StreamBuilder& Class(std::int32_t id, std::string_view name, const std::vector<StreamMember>& members,
                         std::int32_t libraryId) {
        Record(libraryId == 0 ? nrbf::RecordType::SystemClassWithMembersAndTypes
                              : nrbf::RecordType::ClassWithMembersAndTypes);
        I32(id).Text(name).I32(static_cast<std::int32_t>(members.size()));
        // The names, the type bytes and the type details are three separate runs, not one group
        // per member, so the loops cannot be merged.
        for (const StreamMember& member : members) Text(member.name);
        for (const StreamMember& member : members) U8(static_cast<std::uint8_t>(member.type));
        for (const StreamMember& member : members) TypeInfo(member);
        // Closes the record; the member values are left for the caller to append in member order.
        if (libraryId != 0) I32(libraryId);
        return *this;
    }
    StreamBuilder& TypeInfo(const StreamMember& member) {
        switch (member.type) {
            case nrbf::BinaryType::Primitive:
            case nrbf::BinaryType::PrimitiveArray:
                return U8(static_cast<std::uint8_t>(member.primitive));
            case nrbf::BinaryType::SystemClass:
                return Text(member.className);
            case nrbf::BinaryType::Class:
                return Text(member.className).I32(member.libraryId);
            // Types such as String need no further detail and add no bytes.
            default:
                return *this;
        }
    }
    StreamBuilder& String(std::int32_t id, std::string_view text) {
        return Record(nrbf::RecordType::BinaryObjectString).I32(id).Text(text);
    }
    StreamBuilder& Reference(std::int32_t id) { return Record(nrbf::RecordType::MemberReference).I32(id); }
    StreamBuilder& Null() { return Record(nrbf::RecordType::ObjectNull); }
    StreamBuilder& End() { return Record(nrbf::RecordType::MessageEnd); }

    std::size_t Size() const { return bytes.size(); }

    // Public, so a finished stream can be moved out.
    std::vector<std::uint8_t> bytes;
};

}  // namespace nrbf_test
