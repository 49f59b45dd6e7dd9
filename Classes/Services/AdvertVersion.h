#pragma once
#include <optional>
#include <string>

// Advert package versions, as "update.plist" holds them under "version".
namespace AdvertVersion {

// The "version" text of an "update.plist" file (empty when the key is missing); nothing when
// the file cannot be read as a property-list dictionary. Safe on any thread: nothing goes
// through the file search or the release pool.
std::optional<std::string> readPlist(const std::string& path);

// Versions in dotted decimal form ("1.10" is newer than "1.9", "2" equals "2.0"): negative,
// zero or positive as a is older than, the same as or newer than b. Nothing when either is
// not of that form, so their order is unknown.
std::optional<int> compare(const std::string& a, const std::string& b);

}  // namespace AdvertVersion
