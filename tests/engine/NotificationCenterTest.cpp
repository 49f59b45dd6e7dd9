/*
 * Checks which observers a post reaches, in what order, and what happens when a callback changes
 * the registrations or frees objects. Each Listener appends its name to the shared log `heard`,
 * runs its optional `then` hook, and logs again when destroyed, so one vector comparison covers
 * both calls and deaths. The center is a process-wide singleton, so registrations must be removed
 * before a listener's memory goes away.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/NotificationCenter.h"
#include "engine/base/Ref.h"

namespace {

using engine::NotificationCenter;
using engine::Ref;

std::vector<std::string> heard;

// An observer that logs its name and then runs whatever the test hands it.
struct Listener : Ref {
    explicit Listener(std::string label) : name(std::move(label)) {}
    ~Listener() override {
        NotificationCenter::getInstance()->removeAllObservers(this);
        heard.push_back(name + " gone");
    }
    void onEvent(Ref* object) {
        heard.push_back(name);
        // The name is logged before the hook runs, so anything the hook causes appears after it in
        // `heard`.
        if (then) then(object);
    }
    void listen(const std::string& event, Ref* object = nullptr) {
        NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(Listener::onEvent), event, object);
    }

    std::string name;
    std::function<void(Ref*)> then;
};

class Notifications : public ::testing::Test {
protected:
    void SetUp() override { heard.clear(); }
    void TearDown() override {
        // The center outlives the fixture, so a registration left here would point at a destroyed
        // listener in the next test.
        for (Listener* listener : {&a, &b, &c}) center->removeAllObservers(listener);
    }

    NotificationCenter* center = NotificationCenter::getInstance();
    // Stack objects never reach a reference count of 0 here.
    Listener a{"a"}, b{"b"}, c{"c"};
};

TEST_F(Notifications, PostsReachObserversInRegistrationOrder) {
    Listener payload{"payload"}, other{"other"};
    c.listen("event");
    a.listen("event");
    b.listen("other event");
    b.listen("event", &payload);
    a.listen("event");  // a second registration is ignored

    struct Case {
        Ref* object;
        std::vector<std::string> expected;
    };
    // A listener registered without an object hears every post of its event. One registered with
    // &payload hears posts carrying payload or no object, but not &other, so b is missing from the
    // last row.
    const Case cases[] = {
        {nullptr, {"c", "a", "b"}},
        {&payload, {"c", "a", "b"}},
        {&other, {"c", "a"}},
    };
    for (const Case& post : cases) {
        heard.clear();
        center->postNotification("event", post.object);
        EXPECT_EQ(heard, post.expected);
    }
    heard.clear();
    center->postNotification("nobody listens");
    EXPECT_TRUE(heard.empty());
    // b still has two registrations, one per event name, and the call returns how many it removed.
    EXPECT_EQ(center->removeAllObservers(&b), 2);
}

TEST_F(Notifications, ChangesDuringAPostTakeEffectAfterIt) {
    a.listen("event");
    b.listen("event");
    c.listen("event");
    a.then = [&](Ref*) {
        center->removeObserver(&b, "event");
        center->removeObserver(&a, "event");
        a.listen("event");  // back at the end of the list, for the next post
        c.listen("event");  // already registered: ignored
    };
    center->postNotification("event");
    // b is removed before its turn and is skipped in the running post. The re-added a is not
    // called a second time.
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "c"}));

    heard.clear();
    a.then = nullptr;
    c.then = [&](Ref*) { b.listen("event"); };
    center->postNotification("event");
    // b is registered again while c's callback runs, so it is first heard in the following post,
    // at the end.
    EXPECT_EQ(heard, (std::vector<std::string>{"c", "a"}));
    heard.clear();
    center->postNotification("event");
    EXPECT_EQ(heard, (std::vector<std::string>{"c", "a", "b"}));
}

TEST_F(Notifications, ATargetReleasedInItsCallbackLivesUntilTheCallReturns) {
    auto* doomed = new Listener("doomed");
    auto* victim = new Listener("victim");
    doomed->listen("event");
    victim->listen("event");
    // The first observer frees the second, whose destructor unregisters it; then it
    // frees itself and still uses its own members.
    doomed->then = [doomed, victim](Ref*) {
        victim->release();
        doomed->release();
        // Reading the name after the release is valid only because the post holds its target
        // during the call. That hold ends when the callback returns, which is why "doomed gone"
        // comes last.
        heard.push_back(doomed->name + " still here");
    };
    center->postNotification("event");
    EXPECT_EQ(heard, (std::vector<std::string>{"doomed", "victim gone", "doomed still here", "doomed gone"}));
}

}  // namespace
