// The writer lays records out as .NET's BinaryFormatter does: checked against a stream .NET wrote
// and, record by record, through the schema-less document.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "FileBytes.h"
#include "SaveSamples.h"
#include "platform/nrbf/NrbfDocument.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"
#include "platform/nrbf/detail/WriteContext.h"

namespace nrbf_test {
namespace {

// Equality covers record order, object ids and null encoding at once, so any change in layout
// shows up here.
TEST(NrbfWriter, EmptyGameDataMatchesDotnetByteForByte) {
    const auto dotnet = CorpusFile("dotnet-GameDataEmpty.nrbf");
    // Stops on an empty corpus file, so that a bad fixture is not reported as a writer mismatch.
    ASSERT_FALSE(dotnet.empty());
    EXPECT_EQ(nrbf::Writer().Write(GameData{}), dotnet);
}

TEST(NrbfWriter, ReusedBufferGivesTheSameStream) {
    const nrbf::Writer writer;
    std::vector<std::uint8_t> out;
    writer.Write(MakeValueKinds(), out);
    // The buffer is already full from the first call. The second must replace its contents, since
    // appending would give a stream twice as long as the fresh one below.
    writer.Write(MakeValueKinds(), out);
    EXPECT_EQ(out, writer.Write(MakeValueKinds()));
}

struct NullRunCase {
    std::uint32_t count;
    std::vector<std::uint8_t> bytes;
};

class NrbfNullRun : public testing::TestWithParam<NullRunCase> {};

// Calls the write context directly, so the output holds the null records alone, with no header or
// objects around them.
TEST_P(NrbfNullRun, UsesTheShortestRecord) {
    std::vector<std::uint8_t> out;
    nrbf::detail::WriteContext context(out, nrbf::kGameLibrary);
    context.NullRun(GetParam().count);
    EXPECT_EQ(out, GetParam().bytes);
}

// Covers both sides of each switch: 0 writes nothing, 1 is a bare 0x0A, 2 and 255 fit the one-byte
// count after 0x0D, and 256 needs 0x0E with a four-byte little-endian count, 0 + 1 * 256.
INSTANTIATE_TEST_SUITE_P(Nrbf, NrbfNullRun,
                         testing::Values(NullRunCase{0, {}}, NullRunCase{1, {0x0A}},
                                         NullRunCase{2, {0x0D, 2}}, NullRunCase{255, {0x0D, 0xFF}},
                                         NullRunCase{256, {0x0E, 0, 1, 0, 0}}));

// Our own stream read back without a schema, to look at the records themselves.
class NrbfWriterLayout : public testing::Test {
protected:
    void SetUp() override {
        bytes_ = nrbf::Writer().Write(MakeValueKinds());
        auto result = nrbf::ReadDocument(bytes_);
        ASSERT_TRUE(result.Ok()) << result.Error().Message();
        document_ = std::move(result).Value();
        // Points into document_, so it is set only after the move. A failed assertion above keeps
        // the test body from running with a null root_.
        root_ = &std::get<nrbf::ClassObject>(document_.Root().body);
    }

    // Follows one reference from the root. The member must exist and hold a reference; std::get
    // throws for a null or a primitive. Nested structs and enums are reached the same way.
    const nrbf::Object& MemberObject(std::string_view name) const {
        const auto value = document_.Member(*root_, name);
        return *document_.Find(std::get<nrbf::ObjectRef>(*value).id);
    }
    const nrbf::ClassInfo& MemberClass(std::string_view name) const {
        return document_.Class(std::get<nrbf::ClassObject>(MemberObject(name).body));
    }
    const nrbf::ArrayObject& MemberArray(std::string_view name) const {
        return std::get<nrbf::ArrayObject>(MemberObject(name).body);
    }

    std::vector<std::uint8_t> bytes_;
    nrbf::Document document_;
    const nrbf::ClassObject* root_ = nullptr;
};

TEST_F(NrbfWriterLayout, RootComesFirstInOurLibrary) {
    EXPECT_EQ(document_.RootId(), 1);
    EXPECT_EQ(document_.Objects().front().id, 1);
    const nrbf::ClassInfo& root = document_.Class(*root_);
    EXPECT_EQ(root.name, "ValueKinds");
    EXPECT_EQ(document_.LibraryName(root.libraryId), nrbf::kGameLibrary);
}

TEST_F(NrbfWriterLayout, EachClassCarriesItsMetadataOnce) {
    std::vector<std::string> names;
    for (const nrbf::ClassInfo& info : document_.Classes()) names.push_back(info.name);
    std::ranges::sort(names);
    // Sorting puts equal names next to each other, so finding no equal neighbours means no class
    // was described twice.
    EXPECT_EQ(std::ranges::adjacent_find(names), names.end());
    EXPECT_EQ(std::ranges::count(names, "PlayerCar"), 1);  // three cars in the stream
}

TEST_F(NrbfWriterLayout, StructsAndEnumsAreNestedWithNegativeIds) {
    EXPECT_LT(MemberObject("position").id, 0);
    EXPECT_EQ(MemberClass("position").name, "Vector3Serializer");
    const nrbf::Object& car = MemberObject("car");
    EXPECT_LT(car.id, 0);
    const auto& carRecord = std::get<nrbf::ClassObject>(car.body);
    EXPECT_EQ(document_.Class(carRecord).name, "CarType");
    // An enum is a class with a single value__ member holding the underlying integer.
    EXPECT_EQ(document_.Member(carRecord, "value__"), nrbf::Value{std::int32_t{3}});
}

// Members compare as references, so equal values mean the same object id and not merely equal
// contents. The list is followed through _items to show that its elements use that id too.
TEST_F(NrbfWriterLayout, SharedObjectIsWrittenOnce) {
    const auto first = document_.Member(*root_, "first");
    EXPECT_EQ(document_.Member(*root_, "again"), first);
    const auto& list = std::get<nrbf::ClassObject>(MemberObject("sharedCars").body);
    const auto items = std::get<nrbf::ObjectRef>(*document_.Member(list, "_items"));
    const auto elements = document_.Elements(std::get<nrbf::ArrayObject>(document_.Find(items.id)->body));
    // Fatal on a mismatch, because the lines below index three elements.
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0], *first);
    EXPECT_EQ(elements[1], nrbf::Value{nrbf::Null{}});
    EXPECT_EQ(elements[2], *first);
}

TEST_F(NrbfWriterLayout, ListIsTheGenericSystemClass) {
    const nrbf::ClassInfo& list = MemberClass("numbers");
    EXPECT_EQ(list.name,
              "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
              "PublicKeyToken=b77a5c561934e089]]");
    // Zero marks a system class, which names no library record of its own.
    EXPECT_EQ(list.libraryId, 0);
    EXPECT_EQ(list.memberNames, (std::vector<std::string>{"_items", "_size", "_version"}));
    EXPECT_EQ(list.memberTypes[0].type, nrbf::BinaryType::PrimitiveArray);
    // The element type is part of the list's name, so even a list without items has to carry it.
    EXPECT_EQ(MemberClass("emptyList").name, "System.Collections.Generic.List`1[[Vector3Serializer, " +
                                                 std::string(nrbf::kGameLibrary) + "]]");
}

TEST_F(NrbfWriterLayout, ArraysUseTheRecordDotnetUses) {
    EXPECT_EQ(MemberArray("names").record, nrbf::RecordType::ArraySingleString);
    EXPECT_EQ(MemberArray("bytes").record, nrbf::RecordType::ArraySinglePrimitive);
    const nrbf::ArrayObject& carTypes = MemberArray("carTypes");
    EXPECT_EQ(carTypes.record, nrbf::RecordType::BinaryArray);
    // Enum elements need BinaryArray because the primitive and string array records have no place
    // for a class name.
    EXPECT_EQ(carTypes.elementType.className, "CarType");
    const nrbf::ArrayObject& grid = MemberArray("numberGrid");
    EXPECT_EQ(grid.shape, nrbf::ArrayShape::Rectangular);
    EXPECT_EQ(grid.lengths, (std::vector<std::int32_t>{2, 3}));
    // Elements run row by row: with rows of 3, row 1 and column 1 give 1 * 3 + 1 = 4.
    EXPECT_EQ(document_.Elements(grid)[4], nrbf::Value{std::int32_t{11}});  // row 1, column 1
}

struct Text {
    std::string value;
    static void DescribeNrbf(nrbf::ClassMap<Text>& m) { m.Class("Text")("value", &Text::value); }
};

TEST(NrbfWriter, TextThatIsNotUtf8IsRepairedAsDotnetWouldDecodeIt) {
    // The literal is split after \xFF because a hex escape takes every hex digit that follows, and
    // the letter b is one.
    const auto bytes =
        nrbf::Writer().Write(Text{"a\xFF"
                                  "b\xE2\x82"});
    const auto text = nrbf::Reader().Read<Text>(bytes);
    ASSERT_TRUE(text.Ok()) << text.Error().Message();
    // One U+FFFD per maximal ill-formed part: the lone 0xFF, then the truncated E2 82.
    EXPECT_EQ(text.Value().value,
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");
}

}  // namespace
}  // namespace nrbf_test
