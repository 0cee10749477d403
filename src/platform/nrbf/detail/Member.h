/*
 * Lets code that knows only T describe, write and read a member whose own type it does not know:
 * MemberBase<T> is the interface, and Member<T, M> answers it by handing each call to Codec<M>.
 */
#pragma once

// One declared member of a record: its name and how to write and read it through its codec.

#include <string>
#include <string_view>

#include "platform/nrbf/detail/ContainerCodec.h"

namespace nrbf::detail {

template <class T>
class MemberBase {
public:
    explicit MemberBase(std::string_view name) : name_(name) {}
    virtual ~MemberBase() = default;
    MemberBase(const MemberBase&) = delete;
    MemberBase& operator=(const MemberBase&) = delete;

    const std::string& Name() const { return name_; }
    virtual TypeSig Sig(std::string_view library) const = 0;
    virtual void Write(WriteContext& context, const T& object) const = 0;
    virtual void Read(ReadContext& context, const Value& slot, T& object) const = 0;

private:
    std::string name_;
};

template <class T, class M>
class Member final : public MemberBase<T> {
public:
    Member(std::string_view name, M T::*pointer) : MemberBase<T>(name), pointer_(pointer) {}

    TypeSig Sig(std::string_view library) const override { return Codec<M>::Sig(library); }
    void Write(WriteContext& context, const T& object) const override {
        Codec<M>::Write(context, object.*pointer_);
    }
    void Read(ReadContext& context, const Value& slot, T& object) const override {
        Codec<M>::Read(context, slot, object.*pointer_);
    }

private:
    // A pointer to member, not to an object: it is applied to whichever object Write or Read is
    // given, so one Member serves any number of T instances and keeps no per-object state.
    M T::*pointer_;
};

}  // namespace nrbf::detail
