/*
 * Runs a table of .NET type names through WithoutAssemblies and expects each generic argument to
 * lose its assembly part, at any nesting depth shown, while the rest stays.
 */
#include <gtest/gtest.h>

#include <string>

#include "CaseNames.h"
#include "platform/nrbf/detail/TypeSig.h"

namespace nrbf_test {
namespace {

struct NameCase {
    std::string written;
    std::string plain;
};

class NrbfTypeName : public testing::TestWithParam<NameCase> {};

TEST_P(NrbfTypeName, DropsAssemblyNamesOfGenericArgumentsOnly) {
    EXPECT_EQ(nrbf::detail::WithoutAssemblies(GetParam().written), GetParam().plain);
}

// The comma in [,] marks array rank and must survive. In the last case both Game and mscorlib go,
// but the outer [] stays.
INSTANTIATE_TEST_SUITE_P(
    Nrbf, NrbfTypeName,
    testing::Values(
        NameCase{"PlayerCar", "PlayerCar"}, NameCase{"FieldCellInformation[,]", "FieldCellInformation[,]"},
        NameCase{"System.Collections.Generic.List`1[[PlayerCar, Game, Version=1.0.0.0, Culture=neutral]]",
                 "System.Collections.Generic.List`1[[PlayerCar]]"},
        NameCase{"Dictionary`2[[System.Int32, mscorlib],[System.String, mscorlib]]",
                 "Dictionary`2[[System.Int32],[System.String]]"},
        NameCase{"List`1[[List`1[[Cell, Game]], mscorlib]][]", "List`1[[List`1[[Cell]]]][]"}));

}  // namespace
}  // namespace nrbf_test
