#pragma once

// A record declares its .NET name and members once; writing and reading both go through it.
//
//   struct Vector3Serializer {
//       float x = 0, y = 0, z = 0;
//       static void DescribeNrbf(nrbf::ClassMap<Vector3Serializer>& m) {
//           m.Struct("Vector3Serializer");
//           m("x", &Vector3Serializer::x)("y", &Vector3Serializer::y)("z", &Vector3Serializer::z);
//       }
//   };
//   enum class CarType : std::int32_t { Traktor, Harvester, JCB, MilkTruck };
//   inline void DescribeNrbf(nrbf::EnumMap<CarType>& m) {
//       m.Enum("CarType", {CarType::Traktor, CarType::Harvester, CarType::JCB, CarType::MilkTruck});
//   }
//   // or, where the enum has a table of {value, name} pairs already (its EnumNames):
//   //   m.Enum("CarType", EnumNames(CarType{}));
//
// DescribeNrbf for a record may also be a free function found next to the type. Member types map
// to .NET types by their C++ type: int32_t Int32, float Single, bool Boolean, std::string String,
// described enums and records, std::optional (null allowed), std::shared_ptr (null allowed, one
// object however often referenced), std::vector (List`1), nrbf::Array (T[]), nrbf::Array2D (T[,]).

#include <algorithm>
#include <cassert>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace nrbf {

namespace detail {
template <class T>
class MemberBase;
}

template <class T>
class ClassMap {
public:
    /// A .NET class: a reference type, written once and referenced by id wherever it is held.
    ClassMap& Class(std::string_view dotnetName) { return Named(dotnetName, false); }
    /// A .NET struct: written inside the record that holds it; never null, never shared.
    ClassMap& Struct(std::string_view dotnetName) { return Named(dotnetName, true); }

    /// Next member, in .NET declaration order, under its .NET field name.
    template <class M>
    ClassMap& operator()(std::string_view memberName, M T::*member);

    const std::string& Name() const { return name_; }
    bool IsStruct() const { return struct_; }
    std::span<const std::unique_ptr<detail::MemberBase<T>>> Members() const { return members_; }

private:
    ClassMap& Named(std::string_view dotnetName, bool isStruct) {
        name_ = dotnetName;
        struct_ = isStruct;
        return *this;
    }

    std::string name_;
    bool struct_ = false;
    std::vector<std::unique_ptr<detail::MemberBase<T>>> members_;
};

template <class E>
class EnumMap {
public:
    /// The enum's .NET type name and every value it may hold; others are refused on reading.
    void Enum(std::string_view dotnetName, std::initializer_list<E> values) {
        name_ = dotnetName;
        values_.assign(values.begin(), values.end());
    }
    /// The values from a table of {value, name} pairs, so an enum's names and values are written once.
    template <class Table>
    requires requires(const Table& t) { std::get<0>(*std::begin(t)); }
    void Enum(std::string_view dotnetName, const Table& named) {
        name_ = dotnetName;
        values_.clear();
        for (const auto& entry : named) values_.push_back(std::get<0>(entry));
    }

    const std::string& Name() const { return name_; }
    bool Contains(E value) const { return std::ranges::find(values_, value) != values_.end(); }

private:
    std::string name_;
    std::vector<E> values_;
};

}  // namespace nrbf

#include "platform/nrbf/detail/Member.h"

namespace nrbf {

template <class T>
template <class M>
ClassMap<T>& ClassMap<T>::operator()(std::string_view memberName, M T::*member) {
    assert(std::ranges::none_of(members_, [&](const auto& m) { return m->Name() == memberName; }) &&
           "nrbf: member declared twice");
    members_.push_back(std::make_unique<detail::Member<T, M>>(memberName, member));
    return *this;
}

}  // namespace nrbf
