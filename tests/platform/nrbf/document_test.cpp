// Reading without a schema: a stream .NET wrote, looked at record by record.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FileBytes.h"
#include "StreamBuilder.h"
#include "platform/nrbf/NrbfDocument.h"

namespace nrbf_test {
namespace {

using nrbf::Value;

// Parses one corpus stream anew for each test and keeps a pointer to the root's class record, from
// which the tests look members up by name.
class NrbfDotnetDocument : public testing::Test {
protected:
    void SetUp() override {
        bytes_ = CorpusFile("dotnet-ValueKinds.nrbf");
        auto result = nrbf::ReadDocument(bytes_);
        // A fatal failure in SetUp keeps the test body from running, so a test body does not meet
        // a null root_.
        ASSERT_TRUE(result.Ok()) << result.Error().Message();
        document_ = std::move(result).Value();
        // The pointer leads into document_, so it has to be taken after the move above, and
        // document_ must not be reassigned while root_ is in use.
        root_ = &std::get<nrbf::ClassObject>(document_.Root().body);
    }

    // Goes from a member to the object its reference names. The member must exist and hold a
    // reference to an object in the stream, since neither the optional nor the pointer from Find
    // is checked; a member with a plain value makes std::get throw.
    const nrbf::Object& Target(std::string_view member) const {
        return *document_.Find(std::get<nrbf::ObjectRef>(*document_.Member(*root_, member)).id);
    }

    std::vector<std::uint8_t> bytes_;
    nrbf::Document document_;
    const nrbf::ClassObject* root_ = nullptr;
};

TEST_F(NrbfDotnetDocument, NamesTheRootClassAndItsLibrary) {
    const nrbf::ClassInfo& root = document_.Class(*root_);
    EXPECT_EQ(root.name, "ValueKinds");
    EXPECT_EQ(document_.LibraryName(root.libraryId),
              "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    EXPECT_EQ(root.memberNames.front(), "number");
    EXPECT_EQ(document_.Member(*root_, "number"), Value{std::int32_t{-123456}});
    // An unknown name gives an empty optional, which is not the same as a member that exists and
    // holds Null.
    EXPECT_EQ(document_.Member(*root_, "noSuchMember"), std::nullopt);
}

TEST_F(NrbfDotnetDocument, ResolvesReferencesToLaterRecords) {
    const nrbf::Object& first = Target("first");
    EXPECT_GT(first.offset, document_.Root().offset);
    EXPECT_EQ(document_.Member(*root_, "again"), document_.Member(*root_, "first"));
    EXPECT_EQ(document_.Class(std::get<nrbf::ClassObject>(first.body)).name, "PlayerCar");
}

TEST_F(NrbfDotnetDocument, HoldsStringsEnumsAndStructs) {
    EXPECT_EQ(std::get<nrbf::StringObject>(Target("text").body).value, "Ñandú — 日本語 🚜 ☀");
    const nrbf::Object& car = Target("car");
    // The enum is reached through an ObjectRef like any other object, though its id is negative.
    EXPECT_LT(car.id, 0);
    EXPECT_EQ(document_.Member(std::get<nrbf::ClassObject>(car.body), "value__"), Value{std::int32_t{3}});
    const auto& position = std::get<nrbf::ClassObject>(Target("position").body);
    EXPECT_EQ(document_.Member(position, "y"), Value{-2.25f});
}

TEST_F(NrbfDotnetDocument, ExpandsNullRunsAndKeepsArrayShapes) {
    const auto& sparse = std::get<nrbf::ArrayObject>(Target("sparse").body);
    const auto elements = document_.Elements(sparse);
    ASSERT_EQ(elements.size(), 300u);
    // 299 nulls out of 300 leave one other element, the reference in the last slot, so the null
    // run has to be expanded to its full count.
    EXPECT_EQ(std::count(elements.begin(), elements.end(), Value{nrbf::Null{}}), 299);
    EXPECT_TRUE(std::holds_alternative<nrbf::ObjectRef>(elements.back()));
    const auto& grid = std::get<nrbf::ArrayObject>(Target("numberGrid").body);
    EXPECT_EQ(grid.shape, nrbf::ArrayShape::Rectangular);
    EXPECT_EQ(grid.lengths, (std::vector<std::int32_t>{2, 3}));
    // Elements come row by row: row 1, column 2 of a grid of 2 by 3 is 1 * 3 + 2 = 5.
    EXPECT_EQ(document_.Elements(grid)[5], Value{std::int32_t{12}});
}

TEST(NrbfDocument, AcceptsALibraryRecordJustBeforeTheValueThatNamesIt) {
    StreamBuilder b;
    b.Header().Library(2).Class(1, "Holder", {{"held", nrbf::BinaryType::Object, {}, {}, 0}}, 2);
    // This library record stands where the value of held is due; the class that follows is that
    // value and names library 5.
    b.Library(5, "Other, Version=1.0.0.0")
        .Class(-3, "Inner", {Primitive("v", nrbf::PrimitiveType::Byte)}, 5)
        .U8(7);
    b.End();
    const auto result = nrbf::ReadDocument(b.bytes);
    ASSERT_TRUE(result.Ok()) << result.Error().Message();
    const nrbf::Document& document = result.Value();
    const auto& inner = std::get<nrbf::ClassObject>(document.Find(-3)->body);
    EXPECT_EQ(document.LibraryName(document.Class(inner).libraryId), "Other, Version=1.0.0.0");
    EXPECT_EQ(document.Member(inner, "v"), Value{std::uint8_t{7}});
}

}  // namespace
}  // namespace nrbf_test
