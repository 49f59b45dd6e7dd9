#pragma once
#include "StringTable.h"

// The language of the texts; the game always uses Chinese.
enum Locale {
    kLocaleEnglish = 0,  // "language_eng.plist"
    kLocaleChinese = 1,  // "language_chs.plist"
};

// The language table of one locale, loaded at construction.
class LanguageManager : public StringTable {
public:
    explicit LanguageManager(Locale locale);
    Locale getLocale() const { return m_locale; }

private:
    Locale m_locale;
};
