/*
 * Turns a locale into the suffix that follows "language_" in the table's file name; unlisted
 * values give an empty one.
 */
#include "LanguageManager.h"

namespace {
const char* suffixOf(Locale locale) {
    switch (locale) {
        case kLocaleEnglish: return "eng.plist";
        case kLocaleChinese: return "chs.plist";
    }
    return "";
}
}  // namespace

LanguageManager::LanguageManager(Locale locale) : StringTable("language_", suffixOf(locale)), m_locale(locale) {}
