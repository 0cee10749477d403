#pragma once
// Multicast events. Handlers run in subscription order. Adding the same handler twice subscribes
// it twice; Remove takes off the most recent match, so "remove, then add" always leaves one.
// Handlers bound to a member function compare equal by object and function; a handler whose
// object (a scene object or component) has been destroyed is skipped and dropped.
// A handler may add or remove handlers while the event runs: added ones run from the next call,
// removed ones that have not run yet are skipped.

#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <type_traits>

#include "platform/core/Object.h"

namespace farm {

template <class... Args>
class Event {
public:
    using Token = uint64_t;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <class C>
    void Add(C* target, void (C::*method)(Args...)) {
        Handler h = MakeKey(target, method);
        h.call = [target, method](Args... args) { (target->*method)(args...); };
        Push(std::move(h));
    }
    template <class C>
    void Remove(C* target, void (C::*method)(Args...)) {
        RemoveMatching(MakeKey(target, method));
    }

    void Add(void (*function)(Args...)) {
        Handler h;
        h.function = reinterpret_cast<void (*)()>(function);
        h.call = function;
        Push(std::move(h));
    }
    void Remove(void (*function)(Args...)) {
        Handler key;
        key.function = reinterpret_cast<void (*)()>(function);
        RemoveMatching(key);
    }

    /// Subscribes any callable; keep the token to remove it. When `owner` is given the handler
    /// lives no longer than that object.
    Token Add(std::function<void(Args...)> callable, const Object* owner = nullptr) {
        const Token token = ++_lastToken;
        Handler h;
        h.token = token;
        h.call = std::move(callable);
        if (owner) h.owner = owner->Id();
        Push(std::move(h));
        return token;
    }
    void Remove(Token token) {
        Handler key;
        key.token = token;
        RemoveMatching(key);
    }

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
        Token token = 0;
        ObjectId owner;
        bool removed = false;

        bool SameAs(const Handler& key) const {
            return target == key.target && method == key.method && function == key.function &&
                   token == key.token;
        }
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

    void Push(Handler h) { _handlers.push_back(std::move(h)); }

    void RemoveMatching(const Handler& key) {
        for (size_t i = _handlers.size(); i-- > 0;) {
            Handler& h = _handlers[i];
            if (h.removed || !h.SameAs(key)) continue;
            if (_depth > 0) {
                h.removed = true;
                _needsCompaction = true;
            } else {
                _handlers.erase(_handlers.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return;
        }
    }

    void Compact() {
        std::erase_if(_handlers, [](const Handler& h) { return h.removed; });
        _needsCompaction = false;
    }

    std::deque<Handler> _handlers;
    Token _lastToken = 0;
    int _depth = 0;
    bool _needsCompaction = false;
};

}  // namespace farm
