#include "XmlFile.h"

#include "FileOperation.h"
#include "SaveFailures.h"
#include "SaveFileSet.h"

#include <libxml/chvalid.h>
#include <libxml/parser.h>
#include <libxml/xmlstring.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

namespace {

const xmlChar* xml(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

// No network, no external entities or DTDs: a save file is only ever our own flat document.
constexpr int kSafeParse = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

std::string nodeText(xmlNodePtr node) {
    xmlChar* content = xmlNodeGetContent(node);
    std::string text = content ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
    return text;
}

// The text as XML 1.0 can hold it: bytes that are not UTF-8, and characters XML forbids (most
// control characters), become U+FFFD, so that a saved file always parses again.
std::string xmlSafeText(const char* value) {
    std::string safe;
    const auto* bytes = reinterpret_cast<const unsigned char*>(value);
    for (size_t at = 0; bytes[at];) {
        int length = 4;
        const int c = xmlGetUTF8Char(bytes + at, &length);
        if (c < 0 || !xmlIsCharQ(c)) {
            safe += "\xEF\xBF\xBD";
            at += c < 0 ? 1 : static_cast<size_t>(length);
            continue;
        }
        safe.append(value + at, static_cast<size_t>(length));
        at += static_cast<size_t>(length);
    }
    return safe;
}

// A save a hold keeps back: of the plain file alone (a fresh file or a formatted save), or of
// the whole set (the plain file alone when it has no copy).
struct HeldSave {
    std::string plain;
    std::string copy;
    bool wholeSet = false;
    std::string bytes;
};

int holdDepth = 0;

// Never destroyed: a file that a static owns may save after it would be gone.
std::vector<HeldSave>& heldSaves() {
    static auto* saves = new std::vector<HeldSave>();
    return *saves;
}

struct SaveOutcome {
    bool saved = false;
    int error = 0;
};

// Writes the save's files on the calling thread, keeping the errno it ended on (any thread: the
// outcome is not reported).
SaveOutcome writeFiles(const HeldSave& save) {
    errno = 0;
    const bool saved = save.wholeSet && !save.copy.empty()
                           ? SaveFileSet(save.plain, save.copy).save(save.bytes)
                           : FileOperation::writeFileAtomic(save.plain, save.bytes.data(), save.bytes.size());
    return {saved, errno};
}

bool writeReported(const HeldSave& save) {
    const SaveOutcome outcome = writeFiles(save);
    return SaveFailures::report(save.plain, outcome.saved, outcome.error);
}

// Writes every held save, each of other files, side by side: their flushes to disk, most of
// the time a launch spends saving, wait together rather than one after another. The outcomes
// are reported here afterwards, in the order the saves were held.
void writeAllHeld() {
    std::vector<HeldSave> saves = std::move(heldSaves());
    heldSaves().clear();
    std::vector<SaveOutcome> outcomes(saves.size());
    std::vector<std::thread> writers;
    for (std::size_t i = 1; i < saves.size(); ++i) {
        try {
            writers.emplace_back([&saves, &outcomes, i] { outcomes[i] = writeFiles(saves[i]); });
        } catch (const std::system_error&) {  // no thread to be had: written here
            outcomes[i] = writeFiles(saves[i]);
        }
    }
    if (!saves.empty()) outcomes[0] = writeFiles(saves[0]);
    for (std::thread& writer : writers) writer.join();
    for (std::size_t i = 0; i < saves.size(); ++i)
        SaveFailures::report(saves[i].plain, outcomes[i].saved, outcomes[i].error);
}

// Writes the held save of the plain file now, if there is one.
void writeHeldNow(const std::string& plain) {
    std::vector<HeldSave>& saves = heldSaves();
    const auto found = std::find_if(saves.begin(), saves.end(), [&](const HeldSave& s) { return s.plain == plain; });
    if (found == saves.end()) return;
    const HeldSave save = std::move(*found);
    saves.erase(found);
    writeReported(save);
}

// True when a hold took the save (moved from then). A later save replaces the held one where it rewrites all that
// one would write; a save of the plain file alone after a held whole set writes that set first.
bool hold(HeldSave& save) {
    if (holdDepth == 0) return false;
    std::vector<HeldSave>& saves = heldSaves();
    const auto found =
        std::find_if(saves.begin(), saves.end(), [&](const HeldSave& s) { return s.plain == save.plain; });
    if (found != saves.end() && (!found->wholeSet || (save.wholeSet && found->copy == save.copy))) {
        *found = std::move(save);
        return true;
    }
    if (found != saves.end()) writeHeldNow(save.plain);
    saves.push_back(std::move(save));
    return true;
}

}  // namespace

SaveHold::SaveHold() { ++holdDepth; }

SaveHold::~SaveHold() {
    if (--holdDepth > 0) return;
    writeAllHeld();
}

XmlFile::XmlFile() = default;

XmlFile::~XmlFile() { replaceDocument(nullptr); }

void XmlFile::replaceDocument(xmlDocPtr doc) {
    if (m_doc) xmlFreeDoc(m_doc);
    m_doc = doc;
}

bool XmlFile::isXMLFileExist(const std::string& path) { return FileOperation::checkFile(path); }

bool XmlFile::createXmlFile(const std::string& path) {
    m_filePath = path;
    xmlDocPtr fresh = xmlNewDoc(xml("1.0"));
    xmlDocSetRootElement(fresh, xmlNewNode(nullptr, xml("Root")));
    replaceDocument(fresh);
    const std::string bytes = serialize(false);
    HeldSave save{path, "", false, bytes};
    if (hold(save)) {
        // The document as the file written when the hold ends reads back.
        replaceDocument(xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, "utf-8",
                                      kSafeParse | XML_PARSE_RECOVER));
        return m_doc != nullptr;
    }
    // Unwritten, the fresh document stays in memory, so a later save can still succeed.
    if (!writeReported(save)) return false;
    replaceDocument(nullptr);
    return readXmlFile(path);
}

bool XmlFile::readXmlFile(const std::string& path) {
    writeHeldNow(path);
    m_filePath = path;
    replaceDocument(xmlReadFile(path.c_str(), "utf-8", kSafeParse | XML_PARSE_RECOVER));
    return m_doc != nullptr;
}

bool XmlFile::readXmlBuf(const char* bytes, size_t length) {
    xmlDocPtr parsed = nullptr;
    if (bytes && length <= static_cast<size_t>(INT32_MAX)) {
        parsed = xmlReadMemory(bytes, static_cast<int>(length), nullptr, "utf-8", kSafeParse);
    }
    if (parsed && !xmlDocGetRootElement(parsed)) {
        xmlFreeDoc(parsed);
        parsed = nullptr;
    }
    replaceDocument(parsed);
    return m_doc != nullptr;
}

xmlNodePtr XmlFile::getXMLNodeForKey(const char* key, xmlNodePtr* root) const {
    xmlNodePtr top = m_doc ? xmlDocGetRootElement(m_doc) : nullptr;
    if (root) *root = top;
    if (!top || !key) return nullptr;
    for (xmlNodePtr node = top->children; node; node = node->next) {
        if (node->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(node->name), key) == 0) {
            return node;
        }
    }
    return nullptr;
}

bool XmlFile::getValueForKey(const char* key, std::string& value) const {
    xmlNodePtr node = getXMLNodeForKey(key, nullptr);
    if (!node) return false;
    value = nodeText(node);
    return true;
}

void XmlFile::setValueForKey(const char* key, const char* value) {
    if (!key || !value) return;
    xmlNodePtr root = nullptr;
    xmlNodePtr node = getXMLNodeForKey(key, &root);
    if (!root) return;
    if (node) {
        xmlNodeSetContent(node, nullptr);  // drops the old children
    } else {
        node = xmlNewChild(root, nullptr, xml(key), nullptr);
    }
    // A text node holds the value literally; "&" and "<" are escaped when saved.
    xmlAddChild(node, xmlNewText(xml(xmlSafeText(value).c_str())));
}

int XmlFile::getIntegerForKey(const char* key, int defaultValue) const {
    std::string text;
    if (!getValueForKey(key, text)) return defaultValue;
    // atoi's reading, with numbers beyond the int range held at its ends.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

double XmlFile::getDoubleForKey(const char* key, double defaultValue) const {
    std::string text;
    return getValueForKey(key, text) ? std::strtod(text.c_str(), nullptr) : defaultValue;
}

float XmlFile::getFloatForKey(const char* key, float defaultValue) const {
    return static_cast<float>(getDoubleForKey(key, defaultValue));
}

bool XmlFile::getBoolForKey(const char* key, bool defaultValue) const {
    std::string text;
    return getValueForKey(key, text) ? text == "true" : defaultValue;
}

std::string XmlFile::getStringForKey(const char* key, const std::string& defaultValue) const {
    std::string text;
    return getValueForKey(key, text) ? text : defaultValue;
}

void XmlFile::setIntegerForKey(const char* key, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    setValueForKey(key, text);
}

void XmlFile::setDoubleForKey(const char* key, double value) {
    char text[512];
    std::snprintf(text, sizeof text, "%f", value);
    setValueForKey(key, text);
}

void XmlFile::setFloatForKey(const char* key, float value) { setDoubleForKey(key, value); }

void XmlFile::setBoolForKey(const char* key, bool value) { setValueForKey(key, value ? "true" : "false"); }

void XmlFile::setStringForKey(const char* key, const std::string& value) { setValueForKey(key, value.c_str()); }

std::string XmlFile::serialize(bool formatted) const {
    if (!m_doc) return "";
    xmlChar* bytes = nullptr;
    int length = 0;
    xmlDocDumpFormatMemoryEnc(m_doc, &bytes, &length, reinterpret_cast<const char*>(m_doc->encoding),
                              formatted ? 1 : 0);
    std::string text = bytes ? std::string(reinterpret_cast<const char*>(bytes), length) : "";
    xmlFree(bytes);
    return text;
}

bool XmlFile::save(const std::string& bytes) {
    HeldSave save{m_filePath, m_encryptedPath, true, bytes};
    return hold(save) || writeReported(save);
}

bool XmlFile::flushCom() {
    if (!m_doc) return noDocument();
    const std::string bytes = serialize(true);
    HeldSave save{m_filePath, "", false, bytes};
    return hold(save) || writeReported(save);
}

bool XmlFile::flush() { return m_doc ? save(serialize(false)) : noDocument(); }

// A save with no document (its file could not be read or made) is a save lost, not a no-op.
bool XmlFile::noDocument() const {
    SaveFailures::failed(m_filePath, "the file could not be read or created, so it is not overwritten");
    return false;
}

std::string XmlFile::getXmlBuf() const { return serialize(false); }

bool XmlFile::setXmlBuf(const std::string& bytes) { return save(bytes); }
