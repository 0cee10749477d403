#pragma once
// Multicast events. Handlers run in subscription order. Adding the same handler twice subscribes
// it twice; Remove takes off the most recent match, so "remove, then add" always leaves one.
// Handlers bound to a member function compare equal by object and function; a handler whose
// object (a scene object or component) has been destroyed is skipped and dropped.
// A handler may add or remove handlers while the event runs: added ones run from the next call,
// removed ones that have not run yet are skipped.
// Every Add returns a Connection for that one subscription (see Connection.h): the subscription
// lasts as long as its holder keeps it; a component keeps it in `connections` (until disabled)
// or `untilDestroyed`.

#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/core/Connection.h"
#include "platform/core/Object.h"

namespace farm {

template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() {
        if (_link) _link->event = nullptr;
    }

    template <class C>
    Connection Add(C* target, void (C::*method)(Args...)) {
        Handler h = MakeKey(target, method);
        h.call = [target, method](Args... args) { (target->*method)(args...); };
        return Push(std::move(h));
    }
    /// Takes off the most recent subscription of that handler.
    template <class C>
    void Remove(C* target, void (C::*method)(Args...)) {
        RemoveMatching(MakeKey(target, method));
    }

    Connection Add(void (*function)(Args...)) {
        Handler h;
        h.function = reinterpret_cast<void (*)()>(function);
        h.call = function;
        return Push(std::move(h));
    }
    void Remove(void (*function)(Args...)) {
        Handler key;
        key.function = reinterpret_cast<void (*)()>(function);
        RemoveMatching(key);
    }

    /// Subscribes any callable; the connection ends it. When `owner` is given the handler lives
    /// no longer than that object.
    Connection Add(std::function<void(Args...)> callable, const Object* owner = nullptr) {
        Handler h;
        h.call = std::move(callable);
        if (owner) h.owner = owner->Id();
        return Push(std::move(h));
    }

    /// What connections to this event reach; null before the first Add.
    const detail::EventLink* Link() const { return _link.get(); }

    void Clear() {
        if (_depth > 0) {
            for (Handler& h : _handlers) h.removed = true;
            _needsCompaction = true;
        } else {
            _handlers.clear();
        }
    }

    template <class... CallArgs>
    void Invoke(CallArgs&&... args) {
        ++_depth;
        const size_t count = _handlers.size();  // handlers added during the call wait for the next one
        for (size_t i = 0; i < count; ++i) {
            Handler& h = _handlers[i];  // deque: stays put while others are appended
            if (h.removed) continue;
            if (h.owner && !Object::Resolve(h.owner)) {
                h.removed = true;
                _needsCompaction = true;
                continue;
            }
            h.call(args...);
        }
        if (--_depth == 0 && _needsCompaction) Compact();
    }

    /// Live subscriptions.
    size_t Count() const {
        size_t n = 0;
        for (const Handler& h : _handlers)
            if (!h.removed && (!h.owner || Object::Resolve(h.owner))) ++n;
        return n;
    }
    bool Empty() const { return Count() == 0; }

private:
    struct Handler {
        std::function<void(Args...)> call;
        const void* target = nullptr;
        std::array<unsigned char, 16> method{};
        void (*function)() = nullptr;
        uint64_t token = 0;  // one per subscription, for its connection
        ObjectId owner;
        bool removed = false;
        bool bound = false;  // a member or free function: Remove finds it by the function

        bool SameAs(const Handler& key) const {
            return bound && target == key.target && method == key.method && function == key.function;
        }
    };

    struct Linkage final : detail::EventLink {
        Event* event = nullptr;
        void Disconnect(uint64_t token) override {
            if (event) event->RemoveToken(token);
        }
        bool Holds(uint64_t token) const override { return event && event->HoldsToken(token); }
    };

    template <class C, class M>
    static Handler MakeKey(C* target, M method) {
        static_assert(sizeof(M) <= 16, "member function pointer larger than expected");
        Handler h;
        h.target = target;
        std::memcpy(h.method.data(), &method, sizeof(M));
        if constexpr (std::is_base_of_v<Object, C>) h.owner = target->Id();
        return h;
    }

    Connection Push(Handler h) {
        if (!_link) {
            _link = std::make_shared<Linkage>();
            _link->event = this;
        }
        h.token = ++_lastToken;
        h.bound = h.target || h.function;
        _handlers.push_back(std::move(h));
        return Connection(_link, _lastToken);
    }

    template <class Match>
    void RemoveLast(Match match) {
        for (size_t i = _handlers.size(); i-- > 0;) {
            Handler& h = _handlers[i];
            if (h.removed || !match(h)) continue;
            if (_depth > 0) {
                h.removed = true;
                _needsCompaction = true;
            } else {
                _handlers.erase(_handlers.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return;
        }
    }
    void RemoveMatching(const Handler& key) {
        RemoveLast([&](const Handler& h) { return h.SameAs(key); });
    }
    void RemoveToken(uint64_t token) {
        RemoveLast([token](const Handler& h) { return h.token == token; });
    }
    bool HoldsToken(uint64_t token) const {
        for (const Handler& h : _handlers)
            if (h.token == token) return !h.removed && (!h.owner || Object::Resolve(h.owner));
        return false;
    }

    void Compact() {
        std::erase_if(_handlers, [](const Handler& h) { return h.removed; });
        _needsCompaction = false;
    }

    std::deque<Handler> _handlers;
    std::shared_ptr<Linkage> _link;
    uint64_t _lastToken = 0;
    int _depth = 0;
    bool _needsCompaction = false;
};

}  // namespace farm
