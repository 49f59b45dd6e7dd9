#pragma once
#include <string>

// The player's save as three files that must agree: the plain document, its enciphered copy
// (same bytes, whole 16-byte blocks under AES-128, the tail plain) and the copy's salted MD5
// sidecar (copy path + ".md5"). A save stages all three beside the old ones, flushed to disk,
// then renames them into place; repair() finishes or drops a save that a kill interrupted, so a
// start finds the old set or the new one, never a torn one.
class SaveFileSet {
public:
    enum class State {
        Valid,        // copy and sidecar agree
        Missing,      // the copy or the sidecar is absent
        Damaged,      // the sidecar does not match the copy
        Unavailable,  // a file is there but cannot be read (not a plain file, no access)
    };

    SaveFileSet(std::string plainPath, std::string copyPath);

    const std::string& plainPath() const { return m_plain; }
    const std::string& copyPath() const { return m_copy; }
    std::string sidecarPath() const { return m_copy + ".md5"; }

    // Replaces the set with these plain bytes. False (old set untouched) when a step fails.
    bool save(const std::string& plainBytes);
    // Completes a save whose renames a kill cut short, and removes staged leftovers.
    void repair();
    State check() const;
    // The plain bytes recovered from the copy; false when it cannot be read.
    bool decipherCopy(std::string& plainBytes) const;
    // Moves the existing files aside as ".bak.1", after moving each older backup up one number;
    // the oldest beyond ".bak.5" is dropped.
    void keepBackup();
    static constexpr int kBackups = 5;
    // path + ".bak." + n.
    static std::string backupPath(const std::string& path, int n);

    static bool readWhole(const std::string& path, std::string& bytes);
    // True when nothing is at the path or it is a plain file (a save may replace it).
    static bool replaceable(const std::string& path);

private:
    std::string staged(const std::string& path) const { return path + ".new"; }
    bool stagedSetComplete(const std::string& copy) const;
    void commitStaged();
    void removeStaged();

    std::string m_plain;
    std::string m_copy;
};
