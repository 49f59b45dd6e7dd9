/*
 * Finds listed words in a text with a tree of bytes. loadWords splits the comma-separated list and
 * addWord files each word under the root of its first byte, one node per further byte. checkWord
 * then walks the tree in a single pass over the text. isMatch stands apart: it runs a regular
 * expression and never touches the tree.
 */
#include "KeyWordFilter.h"

#include <regex.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"

namespace {

_Node* childWith(const _Node* parent, char c) {
    for (_Node* child = parent->firstChild; child; child = child->nextSibling)
        if (child->c == c) return child;
    return nullptr;
}

// Siblings are handled by the loop and only children by recursion, so the depth follows the word
// length and not the number of words.
void freeTree(_Node* node) {
    while (node) {
        freeTree(node->firstChild);
        _Node* next = node->nextSibling;
        delete node;
        node = next;
    }
}

}  // namespace

bool KeyWordFilter::init() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename("warn.txt");
    if (path.empty()) return false;
    const std::string words = files->getFileData(path);
    return loadWords(words.data(), words.size());
}

bool KeyWordFilter::loadWords(const char* bytes, size_t length) {
    if (length == 0) return false;
    size_t start = 0;
    for (size_t i = 0; i < length; ++i) {
        if (bytes[i] != ',') continue;
        const size_t wordLength = i - start;
        // A word is added at the comma that follows it: "ab,cd," adds "ab" at index 2 and "cd" at
        // index 5. Empty and overlong words are skipped.
        if (wordLength > 0 && wordLength <= kMaxWordLength) addWord(bytes + start, wordLength);
        start = i + 1;
    }
    return true;
}

void KeyWordFilter::addWord(const char* word, size_t length) {
    // The cast must match the one in root(), or bytes from 0x80 up would be looked up under
    // another key.
    _Node*& root = m_roots[static_cast<unsigned char>(word[0])];
    if (!root) {
        root = new _Node();
        root->c = word[0];
    }
    _Node* cur = root;
    for (size_t i = 1; i < length; ++i) {
        _Node* next = childWith(cur, word[i]);
        if (!next) {
            next = new _Node();
            next->c = word[i];
            next->parent = cur;
            _Node** link = &cur->firstChild;
            while (*link) link = &(*link)->nextSibling;
            *link = next;
        }
        cur = next;
    }
    // Marks a whole word: with only "abc" loaded, "ab" does not match. Adding "ab" later creates
    // no node and just sets this mark.
    cur->endsWord = true;
}

int KeyWordFilter::close() {
    for (auto& [byte, root] : m_roots) freeTree(root);
    m_roots.clear();
    return 0;
}

bool KeyWordFilter::isMatch(std::string pattern, std::string text) {
    regex_t compiled;
    // An invalid pattern counts as no match and leaves nothing to free.
    if (regcomp(&compiled, pattern.c_str(), REG_EXTENDED | REG_NOSUB) != 0) return false;
    // REG_STARTEND bounds the search by the text's length, zero bytes included.
    regmatch_t range[1];
    range[0].rm_so = 0;
    range[0].rm_eo = static_cast<regoff_t>(text.size());
    // REG_NOTBOL keeps ^ from matching at the start of the text.
    const bool matched = regexec(&compiled, text.c_str(), 1, range, REG_NOTBOL | REG_STARTEND) == 0;
    regfree(&compiled);
    return matched;
}

bool KeyWordFilter::checkWord(const std::string& text) const {
    // The nodes that the matches in progress have reached, and those of the next byte.
    std::vector<const _Node*> current, next;
    // With the words "abc" and "bd", the text "abd" leaves the nodes of "ab" and "b" active after
    // its second byte; "d" then continues "b" and completes "bd".
    for (char c : text) {
        next.clear();
        for (const _Node* node : current) {
            const _Node* child = childWith(node, c);
            if (!child) continue;
            if (child->endsWord) return true;
            next.push_back(child);
        }
        // Any byte may also begin a word, so overlapping candidates are followed side by side.
        if (const _Node* first = root(c)) {
            if (first->endsWord) return true;
            next.push_back(first);
        }
        current.swap(next);
    }
    return false;
}

const _Node* KeyWordFilter::root(char c) const {
    const auto found = m_roots.find(static_cast<unsigned char>(c));
    return found == m_roots.end() ? nullptr : found->second;
}

void KeyWordFilter::dump(const _Node* node) const {
    std::string bytes;
    // The parent links lead from the last byte to the first, hence the insertion at the front.
    for (; node; node = node->parent) bytes.insert(bytes.begin(), node->c);
    std::putchar('\n');
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}
