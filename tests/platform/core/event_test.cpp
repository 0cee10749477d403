/*
 * Checks the order, removal and lifetime rules of Event subscriptions. Handlers append to a shared
 * list of strings or raise a counter, and the tests compare that record after Invoke. A
 * subscription can end through Remove with the same target and method, a Connection, a Connections
 * holder, Clear, or the end of its owning component. Tests that destroy a component step the
 * engine before checking, because destruction waits for the end of the frame.
 */
#include "platform/core/Event.h"

#include "CoreFixture.h"

namespace farm::test {
namespace {

struct Listener {
    std::vector<std::string>* out;
    std::string name;
    void OnValue(int v) { out->push_back(name + std::to_string(v)); }
};

class EventTest : public CoreTest {
protected:
    std::vector<std::string> calls;
    Event<int> event;
};

TEST_F(EventTest, HandlersRunInSubscriptionOrder) {
    Listener a{&calls, "a"}, b{&calls, "b"};
    // b is added before a, so b7 ahead of a7 shows that the order follows the Add calls and not
    // the names.
    event.Add(&b, &Listener::OnValue);
    event.Add(&a, &Listener::OnValue);
    event.Add([&](int v) { calls.push_back("l" + std::to_string(v)); });
    event.Invoke(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"b7", "a7", "l7"}));
}

TEST_F(EventTest, RemoveThenAddLeavesExactlyOneSubscription) {
    Listener a{&calls, "a"};
    // Without the Remove, three rounds would leave three entries and record a1 three times.
    for (int round = 0; round < 3; ++round) {
        event.Remove(&a, &Listener::OnValue);  // absent the first time: harmless
        event.Add(&a, &Listener::OnValue);
    }
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1"}));
}

TEST_F(EventTest, MemberHandlersOfDifferentObjectsAreDistinct) {
    Listener a{&calls, "a"}, b{&calls, "b"};
    event.Add(&a, &Listener::OnValue);
    event.Add(&b, &Listener::OnValue);
    // Both entries share one method pointer, so the target object has to take part in the
    // comparison.
    event.Remove(&a, &Listener::OnValue);
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"b2"}));
}

TEST_F(EventTest, AddingTwiceSubscribesTwiceAndRemoveTakesOne) {
    Listener a{&calls, "a"};
    event.Add(&a, &Listener::OnValue);
    event.Add(&a, &Listener::OnValue);
    // Two entries less one leave a single a3; taking every match would leave none.
    event.Remove(&a, &Listener::OnValue);
    event.Invoke(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a3"}));
}

TEST_F(EventTest, HandlersMayChangeTheListWhileTheEventRuns) {
    Listener late{&calls, "late"};
    // Declared before the first handler, which captures it by reference, and filled in after the
    // second Add; it has to be set by the time Invoke runs.
    Connection second;
    event.Add([&](int) {
        calls.push_back("first");
        second.Disconnect();                   // not yet run: skipped
        event.Add(&late, &Listener::OnValue);  // runs from the next call
    });
    second = event.Add([&](int) { calls.push_back("second"); });
    event.Invoke(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    // The first handler runs again here: its Disconnect meets an ended subscription, and the late
    // handler it adds waits for a further call. So late5 appears once, from the entry added during
    // Invoke(0).
    event.Invoke(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late5"}));
}

TEST_F(EventTest, AHandlerMayClearTheEvent) {
    event.Add([&](int) {
        calls.push_back("a");
        event.Clear();
    });
    event.Add([&](int) { calls.push_back("b"); });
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
    event.Add(c, &Counter::OnValue);
    // The lambda has no target object to go by, so c is passed as its owner to tie the
    // subscription to the component's life.
    event.Add([&](int) { calls.push_back("owned"); }, c);
    event.Invoke(1);
    EXPECT_EQ(c->seen, 1);
    Destroy(c->sceneObject());
    engine.Step(0.01);
    event.Invoke(2);  // would touch freed memory if the handlers were kept
    EXPECT_EQ(calls, (std::vector<std::string>{"owned"}));
    EXPECT_EQ(event.Count(), 0u);
}

TEST_F(EventTest, AConnectionEndsItsOwnSubscriptionOnly) {
    Listener a{&calls, "a"};
    Connection first = event.Add(&a, &Listener::OnValue);
    event.Add(&a, &Listener::OnValue);  // the same handler again, kept without its connection
    EXPECT_TRUE(first.Connected());
    // The two entries are equal as far as Remove can tell, but the connection knows its own, so
    // the other one still answers with a4.
    first.Disconnect();
    first.Disconnect();  // twice: harmless
    EXPECT_FALSE(first.Connected());
    event.Invoke(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"a4"}));
    {
        Connection dropped = event.Add([&](int) { calls.push_back("kept"); });
    }
    event.Invoke(5);  // a dropped connection leaves its subscription
    EXPECT_EQ(calls, (std::vector<std::string>{"a4", "a5", "kept"}));
}

TEST_F(EventTest, ConnectionsEndTheirSubscriptionsWhenReleasedOrDestroyed) {
    Event<int> other;
    {
        Connections held;
        held += event.Add([&](int v) { calls.push_back("e" + std::to_string(v)); });
        held += other.Add([&](int v) { calls.push_back("o" + std::to_string(v)); });
        // With the entry on other ended, the two calls below record e1 alone. Leaving the scope
        // destroys held and ends the remaining entry, so Invoke(2) records nothing.
        held.Release(other);  // that event's only
        event.Invoke(1), other.Invoke(1);
        EXPECT_EQ(held.Count(), 1u);
    }
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"e1"}));
    EXPECT_TRUE(event.Empty());
}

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

TEST_F(EventTest, AComponentsConnectionsEndWhenItIsDisabledOrDestroyed) {
    struct Watcher : Component {
        Event<int>* source = nullptr;
        int seen = 0;
        void OnEnable() override {
            connections += source->Add([this](int) { ++seen; });
        }
    };
    SceneObject* object = SceneObject::Create("watcher");
    // OnEnable reads source, so the object stays inactive until source is set. On an active
    // object, AddComponent would run OnEnable at once with a null pointer.
    object->SetActive(false);
    auto* w = object->AddComponent<Watcher>();
    w->source = &event;
    object->SetActive(true);
    event.Invoke(0);
    // Disabling ends what connections holds, so the next Invoke leaves seen at 1; enabling runs
    // OnEnable again and makes a new subscription.
    w->SetEnabled(false);
    event.Invoke(0);
    EXPECT_EQ(w->seen, 1);
    w->SetEnabled(true);
    event.Invoke(0);
    EXPECT_EQ(w->seen, 2);
    EXPECT_EQ(event.Count(), 1u);  // subscribed again on enable, once
    Destroy(object);
    engine.Step(0.01);
    EXPECT_TRUE(event.Empty());
}

void FreeHandler(int) {}

TEST_F(EventTest, FreeFunctionsCompareEqual) {
    event.Add(&FreeHandler);
    event.Remove(&FreeHandler);
    EXPECT_TRUE(event.Empty());
}

}  // namespace
}  // namespace farm::test
