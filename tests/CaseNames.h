#pragma once
// How a parameterised test's case reads in the test lists (`--gtest_list_tests`, and so in ctest's
// names): by the case's name (its `name`, else its `label`) when it has one. Without it the framework prints
// a case it cannot show as its raw bytes, pointers and all, so the names changed from build to build and no
// one could pick a case out by name.
//
// Included by a test file, it serves the cases declared in that file's anonymous namespace (the
// only namespace the framework's lookup searches for them) and in farm::test.

#include <concepts>
#include <ostream>
#include <string_view>

#include "platform/core/Math.h"

namespace farm::test {

template <class Case>
concept HasName = requires(const Case& c) {
    { c.name } -> std::convertible_to<std::string_view>;
};
template <class Case>
concept HasLabel = requires(const Case& c) {
    { c.label } -> std::convertible_to<std::string_view>;
};
template <class Case>
concept NamedCase = HasName<Case> || HasLabel<Case>;

template <NamedCase Case>
std::string_view CaseName(const Case& c) {
    if constexpr (HasName<Case>)
        return c.name;
    else
        return c.label;
}

template <NamedCase Case>
void PrintTo(const Case& c, std::ostream* out) {
    *out << CaseName(c);
}

namespace {

template <NamedCase Case>
void PrintTo(const Case& c, std::ostream* out) {
    *out << CaseName(c);
}

}  // namespace
}  // namespace farm::test

// A case that is a vector (a window size, a place) reads as its components, not its bytes.
namespace glm {

template <length_t N, class T, qualifier Q>
void PrintTo(const vec<N, T, Q>& v, std::ostream* out) {
    *out << '(';
    for (length_t i = 0; i < N; ++i) *out << (i ? ", " : "") << v[i];
    *out << ')';
}

}  // namespace glm
