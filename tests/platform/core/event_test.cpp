/*
 * Tests an event that calls its subscribers in order and the connection handles that end
 * subscriptions. Handlers append to one shared list of strings, and comparing that list shows
 * which ran, in what order and with which value. A subscription can end by removing its handler,
 * by its handle being disconnected, replaced or destroyed, by clearing the event, or with the
 * component it belongs to. The tests cover each of these ways, including changes made while the
 * event is running.
 */
#include "platform/core/Event.h"

#include "CoreFixture.h"

namespace farm::test {
namespace {

// Records each call as its name followed by the value, so listener b called with 7 adds "b7".
// Several listeners can write to the same list.
struct Listener {
    std::vector<std::string>* out;
    std::string name;
    void OnValue(int v) { out->push_back(name + std::to_string(v)); }
};

class EventTest : public CoreTest {
protected:
    std::vector<std::string> calls;
    Event<int> event;
    Connections held;  // the test's subscriptions, ended before the event goes
};

// Listener b subscribes before a, so neither the names nor the order of declaration can give the
// expected order by accident. A lambda takes its turn among the member handlers.
TEST_F(EventTest, HandlersRunInSubscriptionOrder) {
    Listener a{&calls, "a"}, b{&calls, "b"};
    held += event.Add(&b, &Listener::OnValue);
    held += event.Add(&a, &Listener::OnValue);
    held += event.Add([&](int v) { calls.push_back("l" + std::to_string(v)); });
    event.Invoke(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"b7", "a7", "l7"}));
}

// Each round takes away the subscription of the round before. The old handles stay in held, but
// their subscriptions have ended, so only one call is made at the end.
TEST_F(EventTest, RemoveThenAddLeavesExactlyOneSubscription) {
    Listener a{&calls, "a"};
    for (int round = 0; round < 3; ++round) {
        event.Remove(&a, &Listener::OnValue);  // absent the first time: harmless
        held += event.Add(&a, &Listener::OnValue);
    }
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1"}));
}

// A member handler is identified by its object as well as its method, so removing a's leaves b's
// in place.
TEST_F(EventTest, MemberHandlersOfDifferentObjectsAreDistinct) {
    Listener a{&calls, "a"}, b{&calls, "b"};
    held += event.Add(&a, &Listener::OnValue);
    held += event.Add(&b, &Listener::OnValue);
    event.Remove(&a, &Listener::OnValue);
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"b2"}));
}

// Equal handlers are not merged. Two are added and one removed, so exactly one call remains.
TEST_F(EventTest, AddingTwiceSubscribesTwiceAndRemoveTakesOne) {
    Listener a{&calls, "a"};
    held += event.Add(&a, &Listener::OnValue);
    held += event.Add(&a, &Listener::OnValue);
    event.Remove(&a, &Listener::OnValue);
    event.Invoke(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a3"}));
}

TEST_F(EventTest, HandlersMayChangeTheListWhileTheEventRuns) {
    Listener late{&calls, "late"};
    // Held apart from the others so that the first handler can end this subscription while the
    // event is running.
    Connection second;
    held += event.Add([&](int) {
        calls.push_back("first");
        second.Disconnect();                           // not yet run: skipped
        held += event.Add(&late, &Listener::OnValue);  // runs from the next call
    });
    second = event.Add([&](int) { calls.push_back("second"); });
    event.Invoke(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    // The first handler runs again and adds late once more, but that new subscription waits for
    // the next call. Only the one added during the first call answers, so late5 appears once.
    event.Invoke(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late5"}));
}

// Clearing takes effect at once: b is skipped in the very call that is under way, and the second
// call finds no handlers at all.
TEST_F(EventTest, AHandlerMayClearTheEvent) {
    held += event.Add([&](int) {
        calls.push_back("a");
        event.Clear();
    });
    held += event.Add([&](int) { calls.push_back("b"); });
    event.Invoke(0);
    event.Invoke(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(event.Empty());
}

TEST_F(EventTest, HandlersOfDestroyedComponentsAreDropped) {
    struct Counter : Component {
        int seen = 0;
        void OnValue(int) { ++seen; }
    };
    auto* c = SceneObject::Create("c")->AddComponent<Counter>();
    held += event.Add(c, &Counter::OnValue);
    // A lambda does not show which object it depends on, so the component is passed along as its
    // owner and the subscription ends with it.
    held += event.Add([&](int) { calls.push_back("owned"); }, c);
    event.Invoke(1);
    EXPECT_EQ(c->seen, 1);
    // The engine is stepped after Destroy so that the removal has been carried out before the
    // event runs again.
    Destroy(c->sceneObject());
    engine.Step(0.01);
    event.Invoke(2);  // would touch freed memory if the handlers were kept
    EXPECT_EQ(calls, (std::vector<std::string>{"owned"}));
    EXPECT_EQ(event.Count(), 0u);
}

// Both subscriptions have the same object and method, so the handle must know its own one and
// cannot end it by comparing handlers.
TEST_F(EventTest, AConnectionEndsItsOwnSubscriptionOnly) {
    Listener a{&calls, "a"};
    Connection first = event.Add(&a, &Listener::OnValue);
    held += event.Add(&a, &Listener::OnValue);  // the same handler again, held apart
    EXPECT_TRUE(first.Connected());
    first.Disconnect();
    first.Disconnect();  // twice: harmless
    EXPECT_FALSE(first.Connected());
    event.Invoke(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"a4"}));
    {
        Connection dropped = event.Add([&](int) { calls.push_back("dropped"); });
        Connection replaced = event.Add([&](int) { calls.push_back("replaced"); });
        // Assigning a new connection ends the subscription the handle had before, so "replaced" is
        // never recorded. At the end of the block both handles end theirs, and the last call
        // reaches only a.
        replaced = event.Add([&](int) { calls.push_back("replacement"); });
        event.Invoke(5);
    }
    event.Invoke(6);  // the handles are gone, and their subscriptions with them
    EXPECT_EQ(calls, (std::vector<std::string>{"a4", "a5", "dropped", "replacement", "a6"}));
}

TEST_F(EventTest, ConnectionsEndTheirSubscriptionsWhenReleasedOrDestroyed) {
    Event<int> other;
    {
        Connections mine;
        mine += event.Add([&](int v) { calls.push_back("e" + std::to_string(v)); });
        mine += other.Add([&](int v) { calls.push_back("o" + std::to_string(v)); });
        // Releases by event: the subscription to other ends, so its call adds no "o1", while the
        // one to event stays until mine is destroyed at the end of the block.
        mine.Release(other);  // that event's only
        event.Invoke(1), other.Invoke(1);
        EXPECT_EQ(mine.Count(), 1u);
    }
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"e1"}));
    EXPECT_TRUE(event.Empty());
}

// The handle must notice that its event is gone: it reports itself unconnected, and disconnecting
// it does nothing.
TEST_F(EventTest, AConnectionOutlivingItsEventEndsNothing) {
    Connection c;
    {
        Event<int> shortLived;
        c = shortLived.Add([&](int) { calls.push_back("never"); });
        EXPECT_TRUE(c.Connected());
    }
    EXPECT_FALSE(c.Connected());
    c.Disconnect();  // the event is gone: nothing to reach
}

// A component subscribes three ways: a handle it drops at once, one it keeps until disabled
// (taken again on every enable) and one it keeps until destroyed (taken once, at Start).
TEST_F(EventTest, AComponentsSubscriptionLastsAsLongAsTheHolderItChose) {
    enum class Holder { Dropped, UntilDisabled, UntilDestroyed };
    enum class Step { None, Disable, Reenable, Deactivate, Reactivate, Destroy };
    // Subscribes in the way its holder says and counts the calls it hears. The two collections it
    // adds to differ in when they end: connections with disabling, untilDestroyed with the
    // component.
    struct Watcher : Component {
        Event<int>* source = nullptr;
        Holder holder = Holder::Dropped;
        int heard = 0;
        void OnEnable() override {
            if (holder == Holder::UntilDisabled) connections += source->Add([this](int) { ++heard; });
            // The handle is a local variable that ends with this statement, and the subscription
            // ends with it, so this holder never hears a call.
            if (holder == Holder::Dropped) Connection dropped = source->Add([this](int) { ++heard; });
        }
        void Start() override {
            if (holder == Holder::UntilDestroyed) untilDestroyed += source->Add([this](int) { ++heard; });
        }
    };
    // One row: how the subscription is held, what is done to the component, and how many calls it
    // then hears.
    struct Case {
        Holder holder;
        Step step;
        int heard;  // calls of its handler by one event after the step
    };
    const Case cases[] = {
        {Holder::Dropped, Step::None, 0},
        {Holder::UntilDisabled, Step::None, 1},
        {Holder::UntilDisabled, Step::Disable, 0},
        {Holder::UntilDisabled, Step::Reenable, 1},
        {Holder::UntilDisabled, Step::Deactivate, 0},
        {Holder::UntilDisabled, Step::Reactivate, 1},
        {Holder::UntilDisabled, Step::Destroy, 0},
        {Holder::UntilDestroyed, Step::None, 1},
        {Holder::UntilDestroyed, Step::Disable, 1},
        {Holder::UntilDestroyed, Step::Reenable, 1},
        {Holder::UntilDestroyed, Step::Deactivate, 1},
        {Holder::UntilDestroyed, Step::Destroy, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "holder " << int(c.holder) << ", step " << int(c.step));
        SceneObject* object = SceneObject::Create("watcher");
        // The object is inactive while the component is added, so OnEnable waits until source and
        // holder are set. Otherwise it would run with the default holder and use a null source.
        object->SetActive(false);
        auto* w = object->AddComponent<Watcher>();
        w->source = &event;
        w->holder = c.holder;
        object->SetActive(true);
        // Start runs in this step, and the subscription kept until destroyed does not exist before
        // it.
        engine.Step(0.01);  // Start
        // The steps that come back share their first half with those that do not: Reenable
        // disables and then enables, and Reactivate does the same with the whole object.
        if (c.step == Step::Disable || c.step == Step::Reenable) w->SetEnabled(false);
        if (c.step == Step::Reenable) w->SetEnabled(true);
        if (c.step == Step::Deactivate || c.step == Step::Reactivate) object->SetActive(false);
        if (c.step == Step::Reactivate) object->SetActive(true);
        // The component no longer exists after this step, so its counter cannot be read; the event
        // being empty is checked in its place.
        if (c.step == Step::Destroy) {
            Destroy(object);
            engine.Step(0.01);
            event.Invoke(0);
            EXPECT_TRUE(event.Empty());
            continue;
        }
        event.Invoke(0);
        EXPECT_EQ(w->heard, c.heard);
        // The number of subscriptions must match too. It would show one left over from before a
        // disable, even if its handler were not called.
        EXPECT_EQ(event.Count(), size_t(c.heard));
        // All cases share one event, so each has to leave it empty or the next count would be
        // wrong.
        Destroy(object);
        engine.Step(0.01);
        EXPECT_TRUE(event.Empty());
    }
}

// Does nothing; only its address matters, as the handler to add and to find again.
void FreeHandler(int) {}

// A free function has no object to go by, so Remove must find it by the function alone.
TEST_F(EventTest, FreeFunctionsCompareEqual) {
    held += event.Add(&FreeHandler);
    event.Remove(&FreeHandler);
    EXPECT_TRUE(event.Empty());
}

}  // namespace
}  // namespace farm::test
