#pragma once
#include <map>
#include <string>

namespace engine {

// Font names as the game writes them ("Arial") mapped to font files on this machine.
// The game's texts are Chinese, so every alias leads to a font with CJK glyphs.
class FontRegistry {
public:
    static FontRegistry* getInstance();

    void setAlias(const std::string& name, const std::string& file);
    // The file for a font name: an alias, else the name itself when it is a font file that
    // exists, else the default font.
    std::string fileForFont(const std::string& name) const;
    const std::string& defaultFontFile() const { return defaultFile_; }

private:
    FontRegistry();
    std::map<std::string, std::string> aliases_;
    std::string defaultFile_;
};

}  // namespace engine
