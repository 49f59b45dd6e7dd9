/*
 * Covers both ways the filter judges text: a regular expression match and a search for listed
 * words held in a letter tree. Words are loaded from a comma-separated list, looked up anywhere
 * inside a text, and dropped by close. The last test walks the tree itself to pin down how nodes
 * are linked.
 */
#include <gtest/gtest.h>

#include "KeyWordFilter.h"

namespace {

bool load(KeyWordFilter& filter, const std::string& list) { return filter.loadWords(list.data(), list.size()); }

TEST(KeyWordFilter, PatternMatch) {
    KeyWordFilter filter;
    EXPECT_FALSE(filter.isMatch("[0-9]", "abc"));
    EXPECT_TRUE(filter.isMatch("[0-9]", "ab3"));
    EXPECT_FALSE(filter.isMatch("^a", "abc"));  // REG_NOTBOL
    EXPECT_TRUE(filter.isMatch("c$", "abc"));
    EXPECT_FALSE(filter.isMatch("(", "abc"));  // does not compile
    // The literal is split so that the zero byte and the 7 are not read as one octal escape. The
    // length of 4 takes in the digit behind the zero.
    EXPECT_TRUE(filter.isMatch("[0-9]", std::string("ab\0"
                                                    "7",
                                                    4)));  // the whole length counts
}

TEST(KeyWordFilter, WordListAndTree) {
    KeyWordFilter filter;
    EXPECT_FALSE(load(filter, ""));
    ASSERT_TRUE(load(filter, "bad,worse"));  // no comma after the last word
    EXPECT_TRUE(filter.checkWord("so bad"));
    EXPECT_FALSE(filter.checkWord("worse"));
    filter.close();
    EXPECT_FALSE(filter.checkWord("so bad"));

    // The filter can be loaded again after close. The list mixes in an empty entry, a word with a
    // line feed and a word of 100 bytes, one over the limit.
    ASSERT_TRUE(load(filter, "ab,abc,,x,line\nfeed," + std::string(100, 'l') + ","));
    EXPECT_TRUE(filter.checkWord("xab"));  // a word that begins a longer one is found
    EXPECT_TRUE(filter.checkWord("zabcz"));
    EXPECT_TRUE(filter.checkWord("x"));  // and so is a one-byte word
    EXPECT_TRUE(filter.checkWord("a line\nfeed"));
    EXPECT_FALSE(filter.checkWord(std::string(100, 'l')));  // over 99 bytes: skipped
    EXPECT_FALSE(filter.checkWord("a-b"));
}

TEST(KeyWordFilter, WordsWithACommonBeginningShareNodes) {
    KeyWordFilter filter;
    load(filter, "ab,abc,ax,");
    // Three words give one root, 'a'. Its children 'b' and 'x' are siblings, and 'c' hangs below
    // 'b', so "ab" and "abc" share two nodes.
    const _Node* a = filter.root('a');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(filter.root('b'), nullptr);
    const _Node* b = a->firstChild;
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->c, 'b');
    ASSERT_NE(b->nextSibling, nullptr);
    EXPECT_EQ(b->nextSibling->c, 'x');
    const _Node* c = b->firstChild;
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->c, 'c');
    EXPECT_EQ(c->nextSibling, nullptr);
    EXPECT_EQ(c->parent, b);
    testing::internal::CaptureStdout();
    filter.dump(c);
    // The dump of a node is a line feed and then the letters from the root down to it.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nabc");
}

}  // namespace
