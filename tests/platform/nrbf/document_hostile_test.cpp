// Hostile and broken streams: each is refused with the offset of the faulty bytes and the reason.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "StreamBuilder.h"
#include "platform/nrbf/NrbfDocument.h"

namespace nrbf_test {
namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

// One broken stream with the error it must give. The name doubles as the test's name, and the
// offset counts bytes from the start of the stream.
struct Hostile {
    std::string name;
    std::vector<std::uint8_t> bytes;
    std::size_t offset;
    std::string reason;
};

// googletest finds this by its name and prints the case's name in messages instead of dumping
// every byte.
void PrintTo(const Hostile& hostile, std::ostream* out) {
    *out << hostile.name;
}

// Header, library 2 and the start of class "Tiny" { Int32 a; Boolean b; String s } with id 1.
StreamBuilder TinyStart() {
    // Stops right after the class's type information, so a case carries on with the member values
    // in order: I32(5) for a, U8(1) for b, then a record for the string s. Most cases put their
    // fault where s belongs.
    StreamBuilder b;
    b.Header().Library(2);
    b.Class(1, "Tiny",
            {Primitive("a", PrimitiveType::Int32), Primitive("b", PrimitiveType::Boolean), StringMember("s")},
            2);
    return b;
}

// A root array of type record with the given id, length and element primitive.
StreamBuilder PrimitiveArray(std::int32_t length, PrimitiveType type) {
    StreamBuilder b;
    b.Header()
        .Record(RecordType::ArraySinglePrimitive)
        .I32(1)
        .I32(length)
        .U8(static_cast<std::uint8_t>(type));
    return b;
}

// Stops after the rank, so the lengths come next. Shape 0 is Single and 2 is Rectangular, as the
// reasons expected below show.
StreamBuilder BinaryArrayStart(std::uint8_t shape, std::int32_t rank) {
    StreamBuilder b;
    b.Header().Record(RecordType::BinaryArray).I32(1).U8(shape).I32(rank);
    return b;
}

// Every case builds its stream, noting where the fault starts; at is that offset.
using Maker = std::function<void(StreamBuilder& b, std::size_t& at)>;

// The builder is taken by value, so each case extends its own copy of a shared start. A maker that
// leaves at alone expects offset 0, as for an empty stream, a bad header or a missing root. The
// bytes are moved out only after the maker has run.
Hostile Make(std::string name, std::string reason, StreamBuilder start, const Maker& make) {
    std::size_t at = 0;
    make(start, at);
    return {std::move(name), std::move(start.bytes), at, std::move(reason)};
}

std::vector<Hostile> HostileStreams() {
    const StreamBuilder none;
    std::vector<Hostile> cases;
    auto add = [&](std::string name, std::string reason, StreamBuilder start, const Maker& make) {
        cases.push_back(Make(std::move(name), std::move(reason), std::move(start), make));
    };
    // Framing.
    add("Empty", "stream ends inside header: needs 1 bytes, 0 left", none, [](auto&, auto&) {});
    add("NoHeader", "does not start with a SerializedStreamHeader", none, [](auto& b, auto&) { b.End(); });
    // The four numbers are the root id, the header id, and the major and minor version, here 2 and
    // 0.
    add("Version2", "format version 2.0 is not 1.0", none,
        [](auto& b, auto&) { b.Record(RecordType::SerializedStreamHeader).I32(1).I32(-1).I32(2).I32(0); });
    // The object itself is complete; the fault lies at the very end, where the next record's type
    // byte should stand.
    add("NoMessageEnd", "stream ends inside record type", TinyStart(), [](auto& b, auto& at) {
        b.I32(5).U8(1).String(3, "hi");
        at = b.Size();
    });
    add("TrailingGarbage", "trailing data after the message end (1 bytes)", TinyStart(),
        [](auto& b, auto& at) {
            b.I32(5).U8(1).String(3, "hi").End();
            at = b.Size();
            b.U8(0);
        });
    // The header names root 7 while the stream defines only object 1. This shows only after
    // everything has been read, and is reported at offset 0.
    add("RootMissing", "root object 7 is not in the stream", none,
        [](auto& b, auto&) { b.Header(7).Library(2).Class(1, "Tiny", {}, 2).End(); });
    // Record and enumeration values.
    add("UnknownRecordType", "unknown record type 19", none, [](auto& b, auto& at) {
        b.Header();
        at = b.Size();
        b.U8(19);
    });
    add("SecondHeader", "a SerializedStreamHeader record cannot stand between objects", none,
        [](auto& b, auto& at) {
            b.Header();
            at = b.Size();
            b.Header();
        });
    add("MethodCall", "a MethodCall record cannot stand between objects", none, [](auto& b, auto& at) {
        b.Header();
        at = b.Size();
        b.Record(RecordType::MethodCall);
    });
    // The offset is the record's own start, so it is refused by its type and its contents do not
    // matter.
    add("ClassWithoutTypes", "ClassWithMembers records (classes without member types) are not supported",
        none, [](auto& b, auto& at) {
            b.Header().Library(2);
            at = b.Size();
            b.Record(RecordType::ClassWithMembers).I32(1).Text("Tiny").I32(0).I32(2);
        });
    add("UnknownBinaryType", "unknown binary type 8", none, [](auto& b, auto& at) {
        b.Header().Record(RecordType::SystemClassWithMembersAndTypes).I32(1).Text("T").I32(1).Text("a");
        at = b.Size();
        b.U8(8);
    });
    // The 0 declares the member as a primitive, so the byte after it must name which one; that
    // second byte is the fault.
    add("PrimitiveType4", "primitive type 4 is not a value type", none, [](auto& b, auto& at) {
        b.Header().Record(RecordType::SystemClassWithMembersAndTypes).I32(1).Text("T").I32(1).Text("a").U8(0);
        at = b.Size();
        b.U8(4);
    });
    // The array is empty, so no element would ever be read with this type, yet the type is still
    // refused.
    add("PrimitiveTypeString", "primitive type 18 is not a value type", none, [](auto& b, auto& at) {
        b.Header().Record(RecordType::ArraySinglePrimitive).I32(1).I32(0);
        at = b.Size();
        b.U8(18);
    });
    add("UnknownArrayShape", "unknown array shape 6", none, [](auto& b, auto& at) {
        b.Header().Record(RecordType::BinaryArray).I32(1);
        at = b.Size();
        b.U8(6);
    });
    // Strings and lengths.
    add("StringPastEnd", "string length 99999 exceeds the 2 bytes left", TinyStart(), [](auto& b, auto& at) {
        b.I32(5).U8(1).Record(RecordType::BinaryObjectString).I32(3);
        at = b.Size();
        b.U8(0x9F).U8(0x8D).U8(0x06).U8('h').U8('i');
    });
    // Every 0x80 byte says that another follows. Five bytes are enough for any 32-bit length, so
    // the prefix must be given up there rather than followed on.
    add("LengthPrefixPast5Bytes", "library name length prefix runs past 5 bytes", none,
        [](auto& b, auto& at) {
            b.Header().Record(RecordType::BinaryLibrary).I32(2);
            at = b.Size();
            for (int i = 0; i < 6; ++i) b.U8(0x80);
        });
    // A well-formed prefix of five bytes: 28 one bits and then 0x0F << 28 make 4294967295, which
    // does not fit a signed 32-bit length.
    add("LengthOutOfRange", "string length 4294967295 is out of range", TinyStart(), [](auto& b, auto& at) {
        b.I32(5).U8(1).Record(RecordType::BinaryObjectString).I32(3);
        at = b.Size();
        b.U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x0F);
    });
    // 0xC3 opens a two-byte character, but 0x28 is a plain "(" and cannot continue it. The offset
    // is that of the length prefix.
    add("StringNotUtf8", "string is not valid UTF-8", TinyStart(), [](auto& b, auto& at) {
        b.I32(5).U8(1).Record(RecordType::BinaryObjectString).I32(3);
        at = b.Size();
        b.Text("\xC3\x28");
    });
    add("NegativeMemberCount", "member count -1 is negative", none, [](auto& b, auto& at) {
        b.Header().Record(RecordType::SystemClassWithMembersAndTypes).I32(1).Text("T");
        at = b.Size();
        b.I32(-1);
    });
    // Each member needs at least a byte for its name's length, so a count above the bytes left
    // cannot be true and is refused as soon as it is read.
    add("MemberCountPastEnd", "member count 1000000 exceeds the 0 bytes left", none, [](auto& b, auto& at) {
        b.Header().Record(RecordType::SystemClassWithMembersAndTypes).I32(1).Text("T");
        at = b.Size();
        b.I32(1000000);
    });
    add("NegativeArrayLength", "array length -1 is negative", none, [](auto& b, auto& at) {
        b.Header().Record(RecordType::ArraySingleObject).I32(1);
        at = b.Size();
        b.I32(-1);
    });
    // The array record is 1 + 4 + 4 + 1 = 10 bytes long: type, id, length and element type.
    // Stepping back 10 gives its start, where the fault is reported.
    add("PrimitivesPastEnd", "array of 1000 Int32 needs 4000 bytes, 0 left",
        PrimitiveArray(1000, PrimitiveType::Int32), [](auto& b, auto& at) { at = b.Size() - 10; });
    // 65536 * 65536 is 2^32, which would wrap to 0 in 32 bits. Each length is fine alone, so the
    // blame falls on the second, where the product goes over.
    add("RectangularLengthsOverflow", "array lengths multiply to more than 2147483647 elements",
        BinaryArrayStart(2, 2), [](auto& b, auto& at) {
            b.I32(65536);
            at = b.Size();
            b.I32(65536);
        });
    // The start ends with the four bytes of the rank, so stepping back 4 points at it; the next
    // case does the same.
    add("RankZero", "array rank 0 is not valid for a Rectangular array", BinaryArrayStart(2, 0),
        [](auto& b, auto& at) { at = b.Size() - 4; });
    add("SingleRank2", "array rank 2 is not valid for a Single array", BinaryArrayStart(0, 2),
        [](auto& b, auto& at) { at = b.Size() - 4; });
    add("NullRunPastSlots", "run of 5 nulls is longer than the 3 array slots left", none,
        [](auto& b, auto& at) {
            b.Header().Record(RecordType::ArraySingleObject).I32(1).I32(3);
            at = b.Size();
            b.Record(RecordType::ObjectNullMultiple256).U8(5);
        });
    // A run of zero nulls would fill no slot at all, so it is refused instead of being skipped.
    add("EmptyNullRun", "null count 0 is not positive", none, [](auto& b, auto& at) {
        b.Header().Record(RecordType::ArraySingleObject).I32(1).I32(3);
        at = b.Size();
        b.Record(RecordType::ObjectNullMultiple).I32(0);
    });
    // Even a run of one is refused, since a member slot takes the plain null record.
    add("NullRunInMember", "a run of nulls stands outside an array", TinyStart(), [](auto& b, auto& at) {
        b.I32(5).U8(1);
        at = b.Size();
        b.Record(RecordType::ObjectNullMultiple256).U8(1);
    });
    // The length fits in 32 bits and the run fills the array exactly, so the checks on each of
    // them pass. What is wrong is the proportion: a few bytes would demand two billion slots. The
    // fault is therefore laid on the array record.
    add("NullsOutgrowMemory", "array elements would take more memory than the stream's size allows", none,
        [](auto& b, auto& at) {
            at = b.Header().Size();
            b.Record(RecordType::ArraySingleObject)
                .I32(1)
                .I32(2000000000)
                .Record(RecordType::ObjectNullMultiple);
            b.I32(2000000000).End();
        });
    // Ids.
    add("LibraryTwice", "library id 2 is defined twice", none, [](auto& b, auto& at) {
        b.Header().Library(2);
        at = b.Size();
        b.Library(2);
    });
    // Library 7 does appear, but after the class that names it; a definition must come before its
    // use.
    add("LibraryForward", "library id 7 is not defined before this record", none, [](auto& b, auto& at) {
        b.Header().Record(RecordType::ClassWithMembersAndTypes).I32(1).Text("Tiny").I32(0);
        at = b.Size();
        b.I32(7).End().Library(7);
    });
    // The class's own library is defined. The faulty id belongs to the type of its member c, so
    // ids inside the type information are checked too.
    add("MemberLibraryForward", "library id 3 is not defined before this record", none,
        [](auto& b, auto& at) {
            b.Header()
                .Library(2)
                .Record(RecordType::ClassWithMembersAndTypes)
                .I32(1)
                .Text("T")
                .I32(1)
                .Text("c");
            b.U8(static_cast<std::uint8_t>(BinaryType::Class)).Text("Other");
            at = b.Size();
            b.I32(3);
        });
    // The record borrows its member layout from an earlier class record, here number 5, without
    // which its values could not be read.
    add("ClassIdForward", "class metadata id 5 points at no earlier class record", none,
        [](auto& b, auto& at) {
            at = b.Header().Size();
            b.Record(RecordType::ClassWithId).I32(1).I32(5);
        });
    // The class already holds id 1, so ids are shared between strings and classes, not counted per
    // kind.
    add("DuplicateObjectId", "object id 1 is used twice", TinyStart(), [](auto& b, auto& at) {
        b.I32(5).U8(1);
        at = b.Size();
        b.String(1, "hi").End();
    });
    // The header names 0 as the root as well, so the stream agrees with itself and the id alone is
    // at fault.
    add("ObjectIdZero", "object id 0 is not valid here", none, [](auto& b, auto& at) {
        at = b.Header(0).Library(2).Size();
        b.Class(0, "Tiny", {}, 2).End();
    });
    add("NegativeStringId", "object id -3 is not valid here", TinyStart(), [](auto& b, auto& at) {
        b.I32(5).U8(1);
        at = b.Size();
        b.String(-3, "hi").End();
    });
    add("ReferenceNotPositive", "reference to id -4, which is not positive", TinyStart(),
        [](auto& b, auto& at) {
            b.I32(5).U8(1);
            at = b.Size();
            b.Reference(-4).End();
        });
    // Whether object 9 exists is known only at the end of the stream, yet the error has to point
    // back at the reference.
    add("DanglingReference", "reference to object 9, which the stream never defines", TinyStart(),
        [](auto& b, auto& at) {
            b.I32(5).U8(1);
            at = b.Size();
            b.Reference(9).End();
        });
    // The string slot refers to the very object it sits in. The id exists, so the refusal comes
    // from comparing the target's kind with the declared type.
    add("ReferenceToWrongKind", "object 1 is a class record, but the slot is declared String", TinyStart(),
        [](auto& b, auto& at) {
            b.I32(5).U8(1);
            at = b.Size();
            b.Reference(1).End();
        });
    // The same mismatch without a reference: the string stands directly in a slot declared as an
    // array of Int32.
    add("NestedWrongKind", "object 3 is a string, but the slot is declared PrimitiveArray", none,
        [](auto& b, auto& at) {
            b.Header().Library(2).Class(1, "T",
                                        {{"p", BinaryType::PrimitiveArray, PrimitiveType::Int32, {}, 0}}, 2);
            at = b.Size();
            b.String(3, "x").End();
        });
    // Values.
    add("BooleanTwo", "boolean byte 2 is neither 0 nor 1", TinyStart(), [](auto& b, auto& at) {
        // Size is taken after a has been written, so the offset is that of the boolean byte
        // itself.
        at = b.I32(5).Size();
        b.U8(2);
    });
    add("PrimitiveRecordInTypedSlot", "a primitive value stands where String is declared", TinyStart(),
        [](auto& b, auto& at) {
            b.I32(5).U8(1);
            at = b.Size();
            b.Record(RecordType::MemberPrimitiveTyped).U8(8).I32(5);
        });
    // The low half is written first, giving 0x3FFFFFFFFFFFFFFF, or 4611686018427387903 ticks,
    // above the largest DateTime of 3155378975999999999. The two top bits, which hold the kind and
    // not the time, stay clear.
    add("DateTimePast9999", "datetime ticks are past the year 9999",
        PrimitiveArray(1, PrimitiveType::DateTime), [](auto& b, auto& at) {
            at = b.Size();
            b.I32(-1).I32(0x3FFFFFFF);
        });
    // The byte 0xFF does not occur in UTF-8, so it cannot start a character.
    add("CharNotUtf8", "char is not valid UTF-8", PrimitiveArray(1, PrimitiveType::Char),
        [](auto& b, auto& at) {
            at = b.Size();
            b.U8(0xFF);
        });
    // Decimals travel as text, and an exponent is not accepted in it although other number parsers
    // would take it.
    add("DecimalNotANumber", "decimal text \"1e5\" is not a number",
        PrimitiveArray(1, PrimitiveType::Decimal), [](auto& b, auto& at) {
            at = b.Size();
            b.Text("1e5");
        });
    add("NestedTooDeep", "records nest deeper than 64 levels", none, [](auto& b, auto& at) {
        b.Header().Library(2).Class(1, "S", {ClassMember("inner", "S", 2)}, 2);
        // Each round nests one more object in the inner member of the one before. The root is not
        // counted, so 64 nested records pass and the 65th is the fault; going on to 70 keeps the
        // stream well beyond the limit. The ids run from -2 down to -71, and negative ids are
        // accepted for these class records, unlike for the string in NegativeStringId.
        for (int level = 1; level <= 70; ++level) {
            if (level == 65) at = b.Size();
            b.Record(RecordType::ClassWithId).I32(-1 - level).I32(1);
        }
        b.Null().End();
    });
    return cases;
}

class HostileStreamTest : public testing::TestWithParam<Hostile> {};

TEST_P(HostileStreamTest, IsRefusedWithOffsetAndReason) {
    const Hostile& hostile = GetParam();
    const auto result = nrbf::ReadDocument(hostile.bytes);
    ASSERT_FALSE(result.Ok());
    // Compared as a part of the reason, so the reader may add detail around it, while the offset
    // below must match exactly.
    EXPECT_THAT(result.Error().reason, testing::HasSubstr(hostile.reason));
    EXPECT_EQ(result.Error().offset, hostile.offset) << result.Error().Message();
}

INSTANTIATE_TEST_SUITE_P(Nrbf, HostileStreamTest, testing::ValuesIn(HostileStreams()),
                         [](const testing::TestParamInfo<Hostile>& param) { return param.param.name; });

}  // namespace
}  // namespace nrbf_test
