#pragma once

// The member type a C++ declaration stands for, as .NET records it in MemberTypeInfo.

#include <string>
#include <string_view>

#include "platform/nrbf/NrbfDocument.h"
#include "platform/nrbf/NrbfTypes.h"

namespace nrbf::detail {

struct TypeSig {
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive, PrimitiveArray
    std::string name;                               // SystemClass, Class; library-qualified inside generics
};

/// mscorlib as .NET Framework names it; list element types of the system library carry it.
inline constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

/// A type name with the assembly names of its generic arguments removed:
/// "List`1[[PlayerCar, Game, Version=1.0.0.0]]" gives "List`1[[PlayerCar]]".
std::string WithoutAssemblies(std::string_view typeName);

/// Whether a member of that declared type can be read into a C++ member of that signature. Class
/// names are compared without assembly names, so a file keeps loading when the library moves.
bool Matches(const TypeSig& expected, const MemberType& actual);

/// "Int32", "Class PlayerCar[]", for messages.
std::string Describe(const TypeSig& sig);
std::string Describe(const MemberType& type);

}  // namespace nrbf::detail
