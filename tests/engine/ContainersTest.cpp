/*
 * Checks the reference-counted String, Array and Dictionary: text conversion, ownership of
 * elements, order of keys, and lookups that find nothing. Ownership is made visible by a probe
 * object that counts its own destruction, so a test sees at which call the last reference went.
 * Objects from the create functions are left to the shared autorelease pool, which the fixture
 * drains after each test.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

namespace {

using engine::Array;
using engine::Dictionary;
using engine::String;

struct Probe : engine::Ref {
    explicit Probe(int* deaths) : deaths_(deaths) {}
    // Writes through a pointer to the test's local counter, so a probe has to die before that test
    // returns. The drain in TearDown would come too late.
    ~Probe() override { ++*deaths_; }
    int* deaths_;
};

class Containers : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::shared().drain(); }
};

TEST_F(Containers, TextConvertsToNumbersAndTruth) {
    struct Case {
        const char* text;
        int integer;
        float real;
        bool truth;
    };
    // Numbers are read from the front of the text: leading space is skipped, reading stops at the
    // first other character, and too large values stop at the int limits. Truth is judged apart
    // from the number: "abc" is true although it reads as 0, while "NO", "false", "0" and empty
    // text are false.
    const Case cases[] = {
        {"", 0, 0, false},
        {"0", 0, 0, false},
        {"42", 42, 42, true},
        {"-7", -7, -7, true},
        {"007", 7, 7, true},
        {"3.75", 3, 3.75f, true},
        {" 12abc", 12, 12, true},
        {"abc", 0, 0, true},
        {"false", 0, 0, false},
        {"NO", 0, 0, false},
        {"true", 0, 0, true},
        {"99999999999", INT_MAX, 99999999999.f, true},
        {"-99999999999", INT_MIN, -99999999999.f, true},
    };
    for (const Case& c : cases) {
        const String* text = String::create(c.text);
        EXPECT_EQ(text->intValue(), c.integer) << c.text;
        EXPECT_FLOAT_EQ(text->floatValue(), c.real) << c.text;
        EXPECT_EQ(text->boolValue(), c.truth) << c.text;
    }
}

TEST_F(Containers, ArrayHoldsOneReferencePerElementAndSharesChanges) {
    int deaths = 0;
    Array* shared = Array::create();
    for (int i = 0; i < 3; ++i) {
        auto* probe = new Probe(&deaths);
        shared->addObject(probe);
        // Gives up the creating reference, so the array alone keeps the probe alive and removal
        // destroys it at once.
        probe->release();
    }
    // A second holder of the same array, not a copy, so it sees the removals made through shared.
    engine::RefPtr<Array> otherHolder(shared);
    engine::Ref* second = shared->objectAtIndex(1);

    shared->removeObjectAtIndex(0);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(otherHolder->count(), 2u);
    // Removing index 0 moved the later elements down by one.
    EXPECT_EQ(otherHolder->objectAtIndex(0), second);
    EXPECT_EQ(shared->objectAtIndex(2), nullptr);

    shared->removeObjectAtIndex(5);  // out of range: nothing happens
    shared->removeObject(second);
    EXPECT_EQ(deaths, 2);
    // The probe is gone by now and only its address is compared. The count, here 1, is the answer
    // for "not found".
    EXPECT_EQ(shared->indexOfObject(second), shared->count());
    shared->removeAllObjects();
    EXPECT_EQ(deaths, 3);
}

TEST_F(Containers, DictionaryKeepsKeyOrderAndReleasesReplacedValues) {
    int deaths = 0;
    Dictionary* dictionary = Dictionary::create();
    // These keys are in neither text nor number order, so the check below can only pass if
    // insertion order is kept.
    for (const char* key : {"2", "10", "1"}) dictionary->setObject(String::create(key), key);
    auto* replaced = new Probe(&deaths);
    dictionary->setObject(replaced, "x");
    replaced->release();
    // A new value under an existing key keeps the key's place: "10" stays second.
    dictionary->setObject(String::create("again"), "10");
    dictionary->setObject(String::create("y"), "x");
    // Putting "y" under "x" dropped the last reference to the probe.
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(dictionary->allKeys(), (std::vector<std::string>{"2", "10", "1", "x"}));
    EXPECT_EQ(dictionary->valueForKey("10")->getString(), "again");

    dictionary->removeObjectForKey("2");
    EXPECT_EQ(dictionary->allKeys(), (std::vector<std::string>{"10", "1", "x"}));
    // Removing the first key must not upset the lookup of those stored after it.
    EXPECT_EQ(dictionary->valueForKey("x")->getString(), "y");
    EXPECT_EQ(dictionary->objectForKey("2"), nullptr);
}

TEST_F(Containers, DictionaryLookupsOfMissingOrOtherKindsAreSafe) {
    Dictionary* dictionary = Dictionary::create();
    dictionary->setObject(Array::create(), "list");
    dictionary->setObject(nullptr, "ignored");
    EXPECT_EQ(dictionary->count(), 1u);
    // valueForKey gives an empty String for a missing key or a value of another kind, so callers
    // can chain a conversion without a null check. The typed lookups below give null instead.
    ASSERT_NE(dictionary->valueForKey("missing"), nullptr);
    EXPECT_EQ(dictionary->valueForKey("missing")->getString(), "");
    EXPECT_EQ(dictionary->valueForKey("list")->intValue(), 0);
    EXPECT_NE(dictionary->arrayForKey("list"), nullptr);
    EXPECT_EQ(dictionary->dictionaryForKey("list"), nullptr);
}

}  // namespace
