#pragma once
// A handle on one event subscription, as Event::Add returns it. Move-only: its one holder decides
// how long the subscription lasts, for it ends when the handle is dropped. A component keeps its
// handles in `connections` (until it is disabled) or `untilDestroyed`. A connection whose event is
// gone ends nothing and reads as not connected.

#include <cstdint>
#include <memory>
#include <vector>

namespace farm {

namespace detail {

/// What a connection reaches of its event; the event owns it, so it goes with the event.
class EventLink {
public:
    virtual ~EventLink() = default;
    virtual void Disconnect(std::uint64_t token) = 0;
    virtual bool Holds(std::uint64_t token) const = 0;
};

}  // namespace detail

class [[nodiscard]] Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::EventLink> link, std::uint64_t token)
        : _link(std::move(link)), _token(token) {}
    Connection(Connection&& other) noexcept : _link(std::move(other._link)), _token(other._token) {
        other._token = 0;
    }
    Connection& operator=(Connection&& other) noexcept {
        if (this == &other) return *this;
        Disconnect();
        _link = std::move(other._link);
        _token = other._token;
        other._token = 0;
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    /// Ends the subscription (nothing when it has ended already).
    void Disconnect() {
        if (auto link = _link.lock()) link->Disconnect(_token);
        _link.reset();
    }
    /// Lets the handle go and leaves the subscription to its event's own rules (Remove, Clear, or
    /// the handler's object destroyed): for a widget's listeners, which live as long as the widget.
    void Detach() { _link.reset(); }
    bool Connected() const {
        auto link = _link.lock();
        return link && link->Holds(_token);
    }
    /// Whether it is a subscription to that event.
    bool To(const detail::EventLink* link) const { return link && _link.lock().get() == link; }

private:
    std::weak_ptr<detail::EventLink> _link;
    std::uint64_t _token = 0;
};

/// The subscriptions one holder keeps; they end when it is released or destroyed. Every
/// component has two: `connections`, released when it is disabled and when it is destroyed, and
/// `untilDestroyed`, released only when it is destroyed.
class Connections {
public:
    Connections() = default;
    Connections(Connections&&) noexcept = default;
    Connections& operator=(Connections&& other) noexcept {
        if (this != &other) {
            Release();
            _held = std::move(other._held);
        }
        return *this;
    }
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;
    ~Connections() { Release(); }

    Connections& operator+=(Connection connection) {
        std::erase_if(_held, [](const Connection& c) { return !c.Connected(); });
        _held.push_back(std::move(connection));
        return *this;
    }
    /// Ends every subscription held.
    void Release() {
        for (Connection& c : _held) c.Disconnect();
        _held.clear();
    }
    /// Ends the subscriptions held to that event only.
    template <class E>
    void Release(const E& event) {
        const detail::EventLink* link = event.Link();
        std::erase_if(_held, [link](Connection& c) {
            if (!c.To(link)) return false;
            c.Disconnect();
            return true;
        });
    }
    /// Subscriptions held that have not ended.
    std::size_t Count() const {
        std::size_t n = 0;
        for (const Connection& c : _held) n += c.Connected() ? 1 : 0;
        return n;
    }

private:
    std::vector<Connection> _held;
};

}  // namespace farm
