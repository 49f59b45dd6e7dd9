/*
 * Checks how advert versions are compared and how one is read from a plist file. Both functions
 * answer an optional, so unusable input is told apart from a real result such as 0 or an empty
 * text.
 */
#include <gtest/gtest.h>

#include "AdvertVersion.h"
#include "TempDir.h"

namespace {

TEST(AdvertVersion, DottedDecimalVersionsCompareByTheirNumbers) {
    struct Case {
        const char* a;
        const char* b;
        // Negative, zero or positive order of a against b, or nothing when either text is
        // malformed. As numbers 9 is below 10, so 1.9 comes before 1.10; a missing part counts as
        // zero, so 2 equals 2.0.
        std::optional<int> order;
    } cases[] = {
        {"1.9", "1.10", -1},
        {"1.10", "1.9", 1},
        {"2", "2.0", 0},
        {"0.0", "0", 0},
        {"1.0.1", "1", 1},
        {"01.2", "1.2", 0},
        {"3.0", "10.0", -1},
        {"1..2", "1.2", std::nullopt},
        {"beta", "1.0", std::nullopt},
        {"1.0", "", std::nullopt},
        {"1.2a", "1.2", std::nullopt},
        {"1.-2", "1.2", std::nullopt},
        {"99999999999", "1", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(AdvertVersion::compare(c.a, c.b), c.order) << c.a << " vs " << c.b;
}

TEST(AdvertVersion, ThePlistGivesItsVersionTextOrNothing) {
    testsupport::TempDir dir;
    struct Case {
        const char* content;
        // A dictionary without the version key gives an empty text, while a root that is no
        // dictionary gives nothing.
        std::optional<std::string> version;
    } cases[] = {
        {"<plist version=\"1.0\"><dict><key>version</key><string>1.2</string></dict></plist>", "1.2"},
        {"<plist version=\"1.0\"><dict><key>other</key><string>1.2</string></dict></plist>", ""},
        {"<plist version=\"1.0\"><array><string>1.2</string></array></plist>", std::nullopt},
        {"not a plist", std::nullopt},
    };
    for (const Case& c : cases) {
        testsupport::writeFile(dir.file("update.plist"), c.content);
        EXPECT_EQ(AdvertVersion::readPlist(dir.file("update.plist")), c.version) << c.content;
    }
    EXPECT_EQ(AdvertVersion::readPlist(dir.file("missing.plist")), std::nullopt);
}

}  // namespace
