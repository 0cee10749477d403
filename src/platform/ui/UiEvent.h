#pragma once
// A widget's event with two kinds of handlers, kept apart: the scene's (calls written in scene
// data) and code's (added at run time). RemoveAllListeners takes off only code's handlers, so the
// scene's wiring survives. Invoke runs the scene's calls first, then code's handlers in order.
// Copying (templates, Instantiate) copies the scene's calls only. Code's handlers stay until
// RemoveListener, RemoveAllListeners or the destruction of their object, as a widget's listeners do.

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/SceneCall.h"

namespace farm {

template <class... Args>
class UiEvent {
public:
    /// The scene's handlers.
    std::vector<SceneCall> calls;

    UiEvent() = default;
    UiEvent(const UiEvent& other) : calls(other.calls) {}
    UiEvent& operator=(const UiEvent& other) {
        calls = other.calls;
        _code.reset();
        return *this;
    }
    UiEvent(UiEvent&&) noexcept = default;
    UiEvent& operator=(UiEvent&&) noexcept = default;

    template <class C>
    void AddListener(C* target, void (C::*method)(Args...)) {
        Code().Add(target, method).Detach();
    }
    template <class C>
    void RemoveListener(C* target, void (C::*method)(Args...)) {
        if (_code) _code->Remove(target, method);
    }
    /// When `owner` is given, the handler lives no longer than that object.
    void AddListener(std::function<void(Args...)> handler, const Object* owner = nullptr) {
        Code().Add(std::move(handler), owner).Detach();
    }
    /// Code's handlers only; the scene's stay.
    void RemoveAllListeners() {
        if (_code) _code->Clear();
    }

    int GetPersistentEventCount() const { return static_cast<int>(calls.size()); }
    int listenerCount() const { return _code ? static_cast<int>(_code->Count()) : 0; }

    template <class... CallArgs>
    void Invoke(CallArgs&&... args) {
        InvokeAll(calls);
        if (_code) _code->Invoke(args...);
    }

private:
    Event<Args...>& Code() {
        if (!_code) _code = std::make_unique<Event<Args...>>();
        return *_code;
    }
    std::unique_ptr<Event<Args...>> _code;  // on the heap so entries holding one can move
};

template <class... Args>
struct FieldTraits<UiEvent<Args...>> {
    static void Read(const Json& j, UiEvent<Args...>& v, ReadContext& ctx) {
        FieldTraits<std::vector<SceneCall>>::Read(j, v.calls, ctx);
    }
    static void Copy(const UiEvent<Args...>& src, UiEvent<Args...>& dst, const CopyContext& ctx) {
        FieldTraits<std::vector<SceneCall>>::Copy(src.calls, dst.calls, ctx);
    }
};

}  // namespace farm
