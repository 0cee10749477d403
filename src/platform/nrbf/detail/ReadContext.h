#pragma once

// State of one typed read over a parsed Document: where in the graph it is (for messages), the
// memory and depth budget, shared objects already built, and class layouts already checked.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/nrbf/NrbfDocument.h"
#include "platform/nrbf/NrbfLimits.h"
#include "platform/nrbf/detail/TypeSig.h"

namespace nrbf::detail {

/// Member names and types a declaration expects, in declaration order.
struct ExpectedLayout {
    std::string className;
    std::vector<std::string_view> memberNames;
    std::vector<TypeSig> memberTypes;
};

class ReadContext {
public:
    ReadContext(const Document& document, const ReadLimits& limits, std::size_t streamSize);

    const Document& Doc() const { return document_; }

    /// The object a slot points at; fails on nulls, primitives and (never expected) dangling ids.
    const Object& Resolve(const Value& value, std::string_view wanted);
    /// The object as a class record; MemberOrder checks which class it is.
    const ClassObject& AsClass(const Object& object, std::string_view className);
    /// The array a slot points at: its shape, rank and element type must be these.
    const ArrayObject& ExpectArray(const Value& value, ArrayShape shape, std::size_t rank,
                                   const TypeSig& element);
    const std::string& ExpectString(const Value& value);

    /// For each declared member, the index of the record's member of that name. The class name
    /// and members are checked once per class metadata; fails on another class, missing, extra or
    /// differently typed members.
    template <class MakeLayout>
    std::span<const std::uint32_t> MemberOrder(const ClassObject& object, const void* key,
                                               MakeLayout&& make) {
        for (const Layout& layout : layouts_[object.classIndex]) {
            if (layout.key == key) return layout.order;
        }
        return CheckLayout(object, key, make());
    }

    /// Shared objects by stream id, so two references give one C++ object.
    std::shared_ptr<void> FindShared(std::int32_t id, const void* typeKey);
    void AddShared(std::int32_t id, const void* typeKey, std::shared_ptr<void> object);

    /// Memory the C++ result takes beyond its own size: strings, containers, shared objects.
    void Spend(std::uint64_t bytes);

    /// Path segments for messages: "GameData.cars[2].type".
    void EnterObject(const Object& object, std::string_view className);
    void LeaveObject() { --depth_; }
    void EnterMember(std::string_view name) { path_.push_back({name, -1, path_.back().offset}); }
    void EnterElement(std::int64_t index) { path_.push_back({{}, index, path_.back().offset}); }
    void Leave() { path_.pop_back(); }

    [[noreturn]] void Fail(const std::string& reason) const;

private:
    struct Segment {
        std::string_view name;
        std::int64_t index = -1;
        std::size_t offset = 0;
    };
    struct Layout {
        const void* key = nullptr;
        std::vector<std::uint32_t> order;
    };
    struct Shared {
        const void* typeKey = nullptr;
        std::shared_ptr<void> object;
    };

    std::span<const std::uint32_t> CheckLayout(const ClassObject& object, const void* key,
                                               const ExpectedLayout& expected);
    std::string Path() const;

    const Document& document_;
    ReadLimits limits_;
    std::uint64_t budget_ = 0;
    int depth_ = 0;
    std::vector<Segment> path_;
    // Per class metadata, one entry per C++ type read from it; entries are never replaced, so
    // the orders handed out stay valid.
    std::vector<std::vector<Layout>> layouts_;
    std::unordered_map<std::int32_t, Shared> shared_;
};

/// Keeps a path segment for the life of a scope.
class PathScope {
public:
    PathScope(ReadContext& context, std::string_view member) : context_(context) {
        context.EnterMember(member);
    }
    PathScope(ReadContext& context, std::int64_t index) : context_(context) { context.EnterElement(index); }
    ~PathScope() { context_.Leave(); }
    PathScope(const PathScope&) = delete;
    PathScope& operator=(const PathScope&) = delete;

private:
    ReadContext& context_;
};

/// Counts one level of the object graph for the life of a scope.
class ObjectScope {
public:
    ObjectScope(ReadContext& context, const Object& object, std::string_view className) : context_(context) {
        context.EnterObject(object, className);
    }
    ~ObjectScope() { context_.LeaveObject(); }
    ObjectScope(const ObjectScope&) = delete;
    ObjectScope& operator=(const ObjectScope&) = delete;

private:
    ReadContext& context_;
};

}  // namespace nrbf::detail
