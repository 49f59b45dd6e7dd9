#pragma once
#include <libxml/tree.h>

#include <string>

// While a SaveHold lives, the saves of XmlFiles are held: each file is written once, when the
// outermost hold ends, with what its last save asked for, so a start-up that saves the same
// files many times flushes each to disk once; the files are written side by side, their
// flushes waiting together. The files end as writing every save would leave
// them. Held saves answer true; their outcome goes to SaveFailures when written. Reading a file
// through an XmlFile writes its held save first; read in other ways, a held file may be older
// than its last save. GL thread only.
class SaveHold {
public:
    SaveHold();
    ~SaveHold();
    SaveHold(const SaveHold&) = delete;
    SaveHold& operator=(const SaveHold&) = delete;
};

// A flat key/value document on disk: root element "Root", one child element per key whose text
// is the value. Keys keep the order in which they were first added. Every save file of the game
// is one of these. GL thread only.
class XmlFile {
public:
    XmlFile();
    ~XmlFile();
    XmlFile(const XmlFile&) = delete;
    XmlFile& operator=(const XmlFile&) = delete;

    void setFilePath(const std::string& path) { m_filePath = path; }
    const std::string& getFilePath() const { return m_filePath; }
    // The enciphered copy of the plain file; empty unless set. With it set, flush() keeps the
    // plain file, the copy and the copy's sidecar as one set.
    void setFileProP(const std::string& path) { m_encryptedPath = path; }
    std::string getFileProPath() const { return m_encryptedPath; }

    static bool isXMLFileExist(const std::string& path);

    // Writes a new document (version 1.0, an empty "Root") to the path and opens it; when it
    // cannot be written, the document is held in memory all the same and false is answered.
    bool createXmlFile(const std::string& path);
    // Parses the file as UTF-8, keeping what it can of a damaged one.
    bool readXmlFile(const std::string& path);
    // Parses the bytes strictly (no recovery); false leaves no document.
    bool readXmlBuf(const char* bytes, size_t length);
    bool hasDocument() const { return m_doc != nullptr; }

    // The text of the key's element; false when the key, the root or the document is missing.
    bool getValueForKey(const char* key, std::string& value) const;
    xmlNodePtr getXMLNodeForKey(const char* key, xmlNodePtr* root) const;
    void setValueForKey(const char* key, const char* value);

    int getIntegerForKey(const char* key, int defaultValue = 0) const;
    double getDoubleForKey(const char* key, double defaultValue = 0.0) const;
    float getFloatForKey(const char* key, float defaultValue = 0.0f) const;
    bool getBoolForKey(const char* key, bool defaultValue = false) const;
    std::string getStringForKey(const char* key, const std::string& defaultValue = "") const;

    void setIntegerForKey(const char* key, int value);
    void setDoubleForKey(const char* key, double value);
    void setFloatForKey(const char* key, float value);
    void setBoolForKey(const char* key, bool value);
    void setStringForKey(const char* key, const std::string& value);

    // The document as saved: the declaration, then the root (on one line unless formatted).
    std::string serialize(bool formatted) const;

    // Every save below reports its outcome to SaveFailures.
    // Formatted save of the plain file alone (temp file, flushed, renamed). False on failure,
    // with the old file kept.
    bool flushCom();
    // Unformatted save of the plain file and, with an encrypted path, of its enciphered copy
    // and that copy's sidecar, all replaced together. False on failure, with the old set kept.
    bool flush();
    // The bytes an unformatted save writes; empty without a document. Nothing is written.
    std::string getXmlBuf() const;
    // Replaces the plain file (and copy and sidecar) with these bytes; the held document is not
    // changed.
    bool setXmlBuf(const std::string& bytes);

private:
    void replaceDocument(xmlDocPtr doc);
    bool save(const std::string& bytes);
    bool noDocument() const;

    xmlDocPtr m_doc = nullptr;
    std::string m_filePath;
    std::string m_encryptedPath;
};
