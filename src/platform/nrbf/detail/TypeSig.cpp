/*
 * Compares and prints member types with assembly names left out. WithoutAssemblies does the work
 * by scanning a name once with a stack of open brackets; Matches and both public Describe
 * overloads pass class names through it, so messages show names in the form in which they were
 * compared.
 */
#include "platform/nrbf/detail/TypeSig.h"

#include <vector>

namespace nrbf::detail {

namespace {

// Index of the ']' closing the bracket that is open at from, or the end of the text.
std::size_t ClosingBracket(std::string_view text, std::size_t from) {
    // Depth counts brackets opened after from, so the enclosing one closes at depth 0. In ",
    // A[b]]" the first ']' only lowers the depth and the second is returned.
    int depth = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] == '[') ++depth;
        if (text[i] == ']' && depth-- == 0) return i;
    }
    return text.size();
}

std::string Describe(BinaryType type, PrimitiveType primitive, std::string_view name) {
    switch (type) {
        case BinaryType::Primitive:
            return std::string(Name(primitive));
        case BinaryType::PrimitiveArray:
            return std::string(Name(primitive)) + "[]";
        case BinaryType::Class:
        case BinaryType::SystemClass:
            return std::string(Name(type)) + " " + std::string(name);
        default:
            return std::string(Name(type));
    }
}

}  // namespace

std::string WithoutAssemblies(std::string_view typeName) {
    // A bracket right after '[' (or after ',' inside a generic argument list) holds one argument,
    // "[Type, Assembly]"; its first comma at its own level starts the assembly name.
    enum class Bracket { List, Argument };
    std::vector<Bracket> open;
    std::string plain;
    plain.reserve(typeName.size());
    for (std::size_t i = 0; i < typeName.size(); ++i) {
        const char c = typeName[i];
        if (c == '[') {
            const char before = i > 0 ? typeName[i - 1] : '\0';
            // In "D[[A, X],[B, Y]]" the outer bracket is a List and the two inner ones are
            // Arguments, giving "D[[A],[B]]". An array suffix such as "[,]" opens a List, so its
            // comma is kept.
            const bool argument =
                before == '[' || (before == ',' && !open.empty() && open.back() == Bracket::List);
            open.push_back(argument ? Bracket::Argument : Bracket::List);
        } else if (c == ']') {
            if (!open.empty()) open.pop_back();
        } else if (c == ',' && !open.empty() && open.back() == Bracket::Argument) {
            // Stops one short so that the loop's ++i lands on the ']', which is then popped and
            // copied.
            i = ClosingBracket(typeName, i) - 1;
            continue;
        }
        plain += c;
    }
    return plain;
}

bool Matches(const TypeSig& expected, const MemberType& actual) {
    // Class and SystemClass do not match each other, even with equal names.
    if (expected.type != actual.type) return false;
    switch (expected.type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            return expected.primitive == actual.primitive;
        case BinaryType::Class:
        case BinaryType::SystemClass:
            return WithoutAssemblies(expected.name) == WithoutAssemblies(actual.className);
        default:
            return true;
    }
}

std::string Describe(const TypeSig& sig) {
    return Describe(sig.type, sig.primitive, WithoutAssemblies(sig.name));
}

std::string Describe(const MemberType& type) {
    return Describe(type.type, type.primitive, WithoutAssemblies(type.className));
}

}  // namespace nrbf::detail
