// Typed reading: round trips, streams .NET wrote, and streams that do not fit the declaration.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "FileBytes.h"
#include "SaveSamples.h"
#include "StreamBuilder.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

namespace nrbf_test {
namespace {

using nrbf::PrimitiveType;
using nrbf::RecordType;

// A refused read records a failure with the reader's message and hands back a default T, so the
// caller's own comparisons still run. EXPECT is used since the ASSERT macros need a void function.
// Error() is reached only on failure, because the streamed part runs only then, and T must be
// default constructible.
template <class T>
T ReadOk(const std::vector<std::uint8_t>& bytes) {
    auto result = nrbf::Reader().Read<T>(bytes);
    EXPECT_TRUE(result.Ok()) << result.Error().Message();
    return result.Ok() ? std::move(result).Value() : T{};
}

TEST(NrbfReader, GameDataSurvivesARoundTrip) {
    const GameData written = MakeGameData();
    EXPECT_EQ(ReadOk<GameData>(nrbf::Writer().Write(written)), written);
}

// The comparison goes through Difference, whose result is empty on a match and is printed as the
// failure text otherwise.
TEST(NrbfReader, ValueKindsSurviveARoundTripWithSharedObjectsKept) {
    const ValueKinds read = ReadOk<ValueKinds>(nrbf::Writer().Write(MakeValueKinds()));
    EXPECT_EQ(Difference(read, MakeValueKinds()), "");
}

// The corpus files are checked against samples built in C++, so a change to MakeGameData or
// MakeValueKinds has to come with matching files.
TEST(NrbfReader, ReadsWhatDotnetWrote) {
    EXPECT_EQ(ReadOk<GameData>(CorpusFile("dotnet-GameData.nrbf")), MakeGameData());
    EXPECT_EQ(ReadOk<GameData>(CorpusFile("dotnet-GameDataEmpty.nrbf")), GameData{});
    EXPECT_EQ(Difference(ReadOk<ValueKinds>(CorpusFile("dotnet-ValueKinds.nrbf")), MakeValueKinds()), "");
}

TEST(NrbfReader, EveryTruncatedStreamIsRefused) {
    const auto whole = CorpusFile("dotnet-ValueKinds.nrbf");
    // Runs over lengths 0 to size - 1, so the empty input and the stream lacking just its last
    // byte are both covered, while the whole stream is left out.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
        const auto result = nrbf::Reader().Read<ValueKinds>(cut);
        ASSERT_FALSE(result.Ok()) << size;
        // The offset may equal the cut length, which is the point where input ran out, but may not
        // lie past it.
        EXPECT_LE(result.Error().offset, size);
    }
}

// A record whose description lives beside it instead of inside it.
struct Described {
    std::int32_t value = 0;
    std::vector<std::string> tags;
};
// The library header cannot name this function, so it is found by argument-dependent lookup
// through Described. Keep it in the same namespace as that type.
void DescribeNrbf(nrbf::ClassMap<Described>& m) {
    m.Class("Described")("value", &Described::value)("tags", &Described::tags);
}

TEST(NrbfReader, FreeDescriptionWorksLikeAMemberOne) {
    const Described read = ReadOk<Described>(nrbf::Writer().Write(Described{42, {"x", "y"}}));
    EXPECT_EQ(read.value, 42);
    EXPECT_EQ(read.tags, (std::vector<std::string>{"x", "y"}));
}

// Twins of a record under the same .NET name, to write streams that do not fit the original.
struct Tiny {
    std::int32_t a = 0;
    bool b = false;
    std::string s;
    static void DescribeNrbf(nrbf::ClassMap<Tiny>& m) {
        m.Class("Tiny")("a", &Tiny::a)("b", &Tiny::b)("s", &Tiny::s);
    }
};
// Writes one member more than Tiny declares. Class name and shared members agree, so the extra one
// is the sole cause of refusal.
struct TinyWithExtra {
    std::int32_t a = 0;
    bool b = false;
    std::string s;
    std::int32_t extra = 0;
    static void DescribeNrbf(nrbf::ClassMap<TinyWithExtra>& m) {
        using T = TinyWithExtra;
        m.Class("Tiny")("a", &T::a)("b", &T::b)("s", &T::s)("extra", &T::extra);
    }
};
struct TinyWithoutText {
    std::int32_t a = 0;
    bool b = false;
    static void DescribeNrbf(nrbf::ClassMap<TinyWithoutText>& m) {
        m.Class("Tiny")("a", &TinyWithoutText::a)("b", &TinyWithoutText::b);
    }
};
struct TinyWithFloat {
    float a = 0;
    bool b = false;
    std::string s;
    static void DescribeNrbf(nrbf::ClassMap<TinyWithFloat>& m) {
        m.Class("Tiny")("a", &TinyWithFloat::a)("b", &TinyWithFloat::b)("s", &TinyWithFloat::s);
    }
};
// An empty optional is written as a null string, which Tiny's plain std::string cannot hold.
struct TinyWithNullText {
    std::int32_t a = 0;
    bool b = false;
    std::optional<std::string> s;
    static void DescribeNrbf(nrbf::ClassMap<TinyWithNullText>& m) {
        m.Class("Tiny")("a", &TinyWithNullText::a)("b", &TinyWithNullText::b)("s", &TinyWithNullText::s);
    }
};
// Has the same members as Tiny, so only the class name can be what the reader objects to.
struct Other {
    std::int32_t a = 0;
    bool b = false;
    std::string s;
    static void DescribeNrbf(nrbf::ClassMap<Other>& m) {
        m.Class("Other")("a", &Other::a)("b", &Other::b)("s", &Other::s);
    }
};

// A CarType that claims more values than the real one.
enum class WideCarType : std::int32_t {};
void DescribeNrbf(nrbf::EnumMap<WideCarType>& m) {
    m.Enum("CarType", {WideCarType{0}, WideCarType{9}});
}

struct Garage {
    CarType car = CarType::Traktor;
    PlayerCar parked;
    std::vector<std::int32_t> counts;
    static void DescribeNrbf(nrbf::ClassMap<Garage>& m) {
        m.Class("Garage")("car", &Garage::car)("parked", &Garage::parked)("counts", &Garage::counts);
    }
};
// Starts with 9 in car, a value this wide enum declares but CarType does not, so writing works and
// reading as Garage fails.
struct GarageWithWideCar {
    WideCarType car{9};
    PlayerCar parked;
    std::vector<std::int32_t> counts;
    static void DescribeNrbf(nrbf::ClassMap<GarageWithWideCar>& m) {
        using G = GarageWithWideCar;
        m.Class("Garage")("car", &G::car)("parked", &G::parked)("counts", &G::counts);
    }
};
// An empty pointer is written as null where Garage holds a PlayerCar by value. The type also
// serves as the reading side for the hand-built list stream, which has a null in that place.
struct GarageWithNullCar {
    CarType car = CarType::Traktor;
    std::shared_ptr<PlayerCar> parked;
    std::vector<std::int32_t> counts;
    static void DescribeNrbf(nrbf::ClassMap<GarageWithNullCar>& m) {
        using G = GarageWithNullCar;
        m.Class("Garage")("car", &G::car)("parked", &G::parked)("counts", &G::counts);
    }
};
// Declares counts as a .NET array, whereas Garage's std::vector is written as a List, so the two
// member types differ on the wire.
struct GarageWithArray {
    CarType car = CarType::Traktor;
    PlayerCar parked;
    nrbf::Array<std::int32_t> counts;
    static void DescribeNrbf(nrbf::ClassMap<GarageWithArray>& m) {
        using G = GarageWithArray;
        m.Class("Garage")("car", &G::car)("parked", &G::parked)("counts", &G::counts);
    }
};

// Two C++ types for one .NET class, to read one object as both.
struct ThingA {
    std::int32_t x = 0;
    static void DescribeNrbf(nrbf::ClassMap<ThingA>& m) { m.Class("Thing")("x", &ThingA::x); }
};
struct ThingB {
    std::int32_t x = 0;
    static void DescribeNrbf(nrbf::ClassMap<ThingB>& m) { m.Class("Thing")("x", &ThingB::x); }
};
struct Pair {
    std::shared_ptr<ThingA> first;
    std::shared_ptr<ThingB> second;
    static void DescribeNrbf(nrbf::ClassMap<Pair>& m) {
        m.Class("Pair")("first", &Pair::first)("second", &Pair::second);
    }
};
// Shares the .NET name Pair with the struct above, so a stream written from this one can be read
// as the other.
struct SamePair {
    std::shared_ptr<ThingA> first;
    std::shared_ptr<ThingA> second;
    static void DescribeNrbf(nrbf::ClassMap<SamePair>& m) {
        m.Class("Pair")("first", &SamePair::first)("second", &SamePair::second);
    }
};

// One row of the refusal table. The two functions hide the written and the read C++ type, which
// lets rows of unrelated types share one vector. The reason is matched as a substring of the
// reader's message.
struct Misfit {
    std::string name;
    std::function<std::vector<std::uint8_t>()> write;
    std::function<nrbf::ReadError(const std::vector<std::uint8_t>&)> read;
    std::string reason;
};

// GoogleTest picks this up to print the parameter; otherwise it would fall back to dumping the
// struct's raw bytes.
void PrintTo(const Misfit& misfit, std::ostream* out) {
    *out << misfit.name;
}

// Keeps its own copy of the value and writes only when called, so serialization happens inside the
// test body and not while the table is built.
template <class Written>
std::function<std::vector<std::uint8_t>()> Writes(Written value) {
    return [value] { return nrbf::Writer().Write(value); };
}

// A read that succeeds turns into a made-up error at offset 0. The test then fails on both its
// checks: the text is not the expected reason, and the offset is not above zero.
template <class T>
nrbf::ReadError ReadAs(const std::vector<std::uint8_t>& bytes) {
    auto result = nrbf::Reader().Read<T>(bytes);
    return result.Ok() ? nrbf::ReadError{0, "read without complaint"} : result.Error();
}

// Both pointers name one object, so the stream holds a single Thing with two references to it.
// Pair then reads it as ThingA first and is refused when second asks for the same object as
// ThingB.
SamePair OneThingTwice() {
    SamePair pair;
    pair.first = std::make_shared<ThingA>();
    pair.second = pair.first;
    return pair;
}

// Builds a sound stream whose list contradicts itself: _size says 3, but the _items array has
// length 1. Objects are numbered 1 for the root, 3 for the list and 4 for the array; 2 is the
// library.
std::vector<std::uint8_t> ListLongerThanItsItems() {
    StreamBuilder b;
    b.Header().Library(2);
    b.Class(1, "Garage",
            {ClassMember("car", "CarType", 2),
             ClassMember("parked", "PlayerCar", 2),
             {"counts",
              nrbf::BinaryType::SystemClass,
              {},
              "System.Collections.Generic.List`1[[System.Int32, mscorlib]]",
              0}},
            2);
    // Member values follow in declared order: car as a nested record with a negative id, parked,
    // then counts.
    b.Class(-2, "CarType", {Primitive("value__", PrimitiveType::Int32)}, 2).I32(0);
    // Garage would refuse this null in parked, so the case is read as GarageWithNullCar to get as
    // far as counts.
    b.Null();
    b.Reference(3);
    b.Class(3, "System.Collections.Generic.List`1[[System.Int32, mscorlib]]",
            {{"_items", nrbf::BinaryType::PrimitiveArray, PrimitiveType::Int32, {}, 0},
             Primitive("_size", PrimitiveType::Int32),
             Primitive("_version", PrimitiveType::Int32)},
            0);
    // The list's three values: _items points at object 4, _size is 3 and _version is 0.
    b.Reference(4).I32(3).I32(0);
    // The array record gives its id, its length of 1, a one-byte element type and then the only
    // item, 7.
    b.Record(RecordType::ArraySinglePrimitive).I32(4).I32(1).U8(8).I32(7);
    return b.End().bytes;
}

// Each row pairs a stream with a declaration it does not fit. The reasons quote the reader's
// wording, so rewording a message there means editing the row here.
std::vector<Misfit> Misfits() {
    return {
        {"OtherClass", Writes(Other{}), ReadAs<Tiny>, "Tiny: expected class Tiny, found class Other"},
        {"ExtraMember", Writes(TinyWithExtra{}), ReadAs<Tiny>,
         "class Tiny has member 'extra', which the declaration lacks"},
        {"MissingMember", Writes(TinyWithoutText{}), ReadAs<Tiny>, "class Tiny has no member 's'"},
        {"RetypedMember", Writes(TinyWithFloat{}), ReadAs<Tiny>, "member 'a' is Single, expected Int32"},
        {"NullString", Writes(TinyWithNullText{}), ReadAs<Tiny>, "Tiny.s: null where a string is required"},
        {"UnknownEnumValue", Writes(GarageWithWideCar{}), ReadAs<Garage>,
         "Garage.car: 9 is not a CarType value"},
        {"NullClass", Writes(GarageWithNullCar{}), ReadAs<Garage>,
         "Garage.parked: null where PlayerCar is required"},
        {"ListForArray", Writes(Garage{}), ReadAs<GarageWithArray>,
         "member 'counts' is SystemClass System.Collections.Generic.List`1[[System.Int32]], expected "
         "Int32[]"},
        {"ListSizePastItems", ListLongerThanItsItems, ReadAs<GarageWithNullCar>,
         "Garage.counts: list _size does not fit its 1 items"},
        {"OneObjectTwoTypes", Writes(OneThingTwice()), ReadAs<Pair>,
         "Pair.second: object 3 is read as two different types"},
    };
}

class NrbfMisfit : public testing::TestWithParam<Misfit> {};

TEST_P(NrbfMisfit, IsRefusedWithPathAndReason) {
    const auto bytes = GetParam().write();
    // Proves the records parse without a declaration, so the refusal below comes from the mismatch
    // and not from a broken stream.
    ASSERT_TRUE(nrbf::ReadDocument(bytes).Ok()) << "the stream itself should be sound";
    const nrbf::ReadError error = GetParam().read(bytes);
    EXPECT_THAT(error.reason, testing::HasSubstr(GetParam().reason));
    EXPECT_GT(error.offset, 0u);
}

// The row's name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Nrbf, NrbfMisfit, testing::ValuesIn(Misfits()),
                         [](const testing::TestParamInfo<Misfit>& param) { return param.param.name; });

// A tree node, so a stream can make a node its own child.
struct Node {
    // Children are held by value, so a cycle in the stream has no finite C++ form and the reader
    // has to stop by itself.
    std::vector<Node> children;
    static void DescribeNrbf(nrbf::ClassMap<Node>& m) { m.Class("Node")("children", &Node::children); }
};

// The stream closes a loop: node 1 refers to list 3, the list to array 4, and the array's only
// element back to node 1. Each turn asks for another nested Node until the depth limit ends it.
TEST(NrbfReader, NodeThatHoldsItselfStopsAtTheDepthLimit) {
    const std::string list = "System.Collections.Generic.List`1[[Node, Lib]]";
    StreamBuilder b;
    b.Header()
        .Library(2)
        .Class(1, "Node", {{"children", nrbf::BinaryType::SystemClass, {}, list, 0}}, 2)
        .Reference(3);
    b.Class(3, list,
            {ClassMember("_items", "Node[]", 2), Primitive("_size", PrimitiveType::Int32),
             Primitive("_version", PrimitiveType::Int32)},
            0);
    b.Reference(4).I32(1).I32(1);
    // A single-dimension array of rank 1 and length 1, with element class Node from library 2. Its
    // one element is the reference to the root that closes the loop.
    b.Record(RecordType::BinaryArray).I32(4).U8(0).I32(1).I32(1).U8(4).Text("Node").I32(2).Reference(1);
    b.End();
    // The schema-less document accepts the loop, so the refusal belongs to the typed read alone.
    ASSERT_TRUE(nrbf::ReadDocument(b.bytes).Ok());
    const auto result = nrbf::Reader().Read<Node>(b.bytes);
    ASSERT_FALSE(result.Ok());
    EXPECT_THAT(result.Error().reason, testing::HasSubstr("objects nest deeper than 64 levels"));
}

TEST(NrbfReader, OneStringReferencedManyTimesStopsAtTheMemoryLimit) {
    struct Words {
        nrbf::Array<std::string> words;
        static void DescribeNrbf(nrbf::ClassMap<Words>& m) { m.Class("Words")("words", &Words::words); }
    };
    // 200,000 references of 5 bytes to one 4 KiB string: 1 MB of stream, 800 MB if copied out.
    constexpr int kCount = 200000;
    StreamBuilder b;
    b.Header()
        .Library(2)
        .Class(1, "Words", {{"words", nrbf::BinaryType::StringArray, {}, {}, 0}}, 2)
        .Reference(3);
    b.Record(RecordType::ArraySingleString).I32(3).I32(kCount).String(4, std::string(4096, 'w'));
    // Element 0 is the string record itself, written above with id 4. Starting at 1 adds 199,999
    // references and brings the array to exactly the declared 200,000 elements.
    for (int i = 1; i < kCount; ++i) b.Reference(4);
    b.End();
    const auto result = nrbf::Reader().Read<Words>(b.bytes);
    ASSERT_FALSE(result.Ok());
    EXPECT_THAT(result.Error().reason, testing::HasSubstr("more memory than the stream's size allows"));
}

}  // namespace
}  // namespace nrbf_test
