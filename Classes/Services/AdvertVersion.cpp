/*
 * Reads the version text from a property-list file and orders two such texts by their numbers. The
 * text is returned unchecked, so a malformed one shows only when compare finds no order for it.
 */
#include "AdvertVersion.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/support/PlistReader.h"

namespace {

// The numbers of a dotted decimal version, without its trailing zero parts; nothing when a part
// is empty, not all digits, or too long to compare as a number.
std::optional<std::vector<unsigned long>> parts(const std::string& version) {
    std::vector<unsigned long> numbers;
    std::size_t start = 0;
    while (true) {
        // Without a further dot the end is the text's length, which ends the loop below; "1."
        // leaves an empty last part and is refused.
        const std::size_t dot = std::min(version.find('.', start), version.size());
        const std::string part = version.substr(start, dot - start);
        // Nine digits reach 999999999 at most, which fits a 32-bit unsigned long, so stoul cannot
        // throw.
        if (part.empty() || part.size() > 9 || part.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        numbers.push_back(std::stoul(part));
        if (dot == version.size()) break;
        start = dot + 1;
    }
    while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
    // "0.0" ends as an empty list, which sorts before any other version.
    return numbers;
}

}  // namespace

namespace AdvertVersion {

std::optional<std::string> readPlist(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    engine::Ref* root = engine::plist::readData(bytes.data(), bytes.size());
    const auto* dictionary = dynamic_cast<const engine::Dictionary*>(root);
    std::optional<std::string> version;
    if (dictionary) version = dictionary->valueForKey("version")->getString();
    // Releases the root even when it is no dictionary; version already holds its own copy of the
    // text.
    if (root) root->release();
    return version;
}

std::optional<int> compare(const std::string& a, const std::string& b) {
    const auto left = parts(a), right = parts(b);
    if (!left || !right) return std::nullopt;
    if (*left == *right) return 0;
    // The first differing part decides; when one list begins the other, the shorter is older, as
    // "1.2" before "1.2.1".
    return *left < *right ? -1 : 1;
}

}  // namespace AdvertVersion
