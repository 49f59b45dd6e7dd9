#pragma once
#include <cstddef>
#include <map>
#include <string>

// One byte of the word tree.
struct _Node {
    char c = 0;
    _Node* parent = nullptr;       // the node of the previous byte; null at a word's first byte
    _Node* firstChild = nullptr;   // the first of the bytes that can follow
    _Node* nextSibling = nullptr;  // the next node with the same parent
    bool endsWord = false;         // a listed word ends here
};

// A word list ("warn.txt": words separated by ',' bytes) held as a tree of bytes, and a test
// that a POSIX extended regular expression matches somewhere in a text.
class KeyWordFilter {
public:
    static constexpr size_t kMaxWordLength = 99;

    KeyWordFilter() = default;
    ~KeyWordFilter() { close(); }
    KeyWordFilter(const KeyWordFilter&) = delete;
    KeyWordFilter& operator=(const KeyWordFilter&) = delete;

    // Reads the asset "warn.txt" (through the engine's file search) into the tree; false when it
    // is missing or empty.
    bool init();
    // Builds the tree from a word list: a word is added when its comma is read (text after the
    // last comma is no word), empty words and words over 99 bytes are skipped. False when the
    // list is empty.
    bool loadWords(const char* bytes, size_t length);
    // Frees the tree; returns 0.
    int close();

    // True when the pattern (POSIX extended, REG_NOTBOL: ^ never matches at the start) matches
    // somewhere in text; false when it does not compile.
    bool isMatch(std::string pattern, std::string text);
    // True when the text contains one of the words.
    bool checkWord(const std::string& text) const;
    // The node of the first byte c of the words; null when no word begins with it.
    const _Node* root(char c) const;
    // Writes the bytes from a word's first byte down to node to standard output, after a newline.
    void dump(const _Node* node) const;

private:
    void addWord(const char* word, size_t length);

    std::map<int, _Node*> m_roots;  // by the value (0 to 255) of a word's first byte
};
