/*
 * Parses property-list XML with libxml2 and rebuilds it as engine objects. readFile fetches the
 * bytes for readData, which steps past the plist wrapper and hands the root to convert; that
 * recurses through convertDictionary and convertArray. Each of the converters returns an object
 * with one reference owned by the receiver, so the containers release a child once they have
 * stored it, and the root's reference passes to the caller.
 */
#include "engine/support/PlistReader.h"

#include <climits>
#include <cstring>
#include <memory>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace plist {
namespace {

// No XML_PARSE_NOENT and no XML_PARSE_DTDLOAD: entities stay unexpanded references and
// external DTDs stay unread. libxml2's default limits (depth 256, no XML_PARSE_HUGE)
// bound the nesting that the recursion below walks.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

// Lets a unique_ptr free the XML tree on every way out of readData.
struct DocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

bool named(const xmlNode* node, const char* name) {
    return std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

// Passes over the whitespace and comments between elements. A node that is already an element is
// returned itself, so callers pass node->next to move on.
const xmlNode* nextElement(const xmlNode* node) {
    while (node && node->type != XML_ELEMENT_NODE) node = node->next;
    return node;
}

// The element's own text. Entity references are skipped rather than resolved, which
// xmlNodeGetContent would do.
std::string textOf(const xmlNode* element) {
    std::string text;
    for (const xmlNode* child = element->children; child; child = child->next)
        if ((child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) && child->content)
            text += reinterpret_cast<const char*>(child->content);
    return text;
}

Ref* convert(const xmlNode* element);

Dictionary* convertDictionary(const xmlNode* element) {
    auto* dictionary = new Dictionary;
    for (const xmlNode* key = nextElement(element->children); key; key = nextElement(key->next)) {
        if (!named(key, "key")) continue;
        const xmlNode* value = nextElement(key->next);
        // A last key without a value is dropped.
        if (!value) break;
        // A value of an unknown element converts to null; its key is left out, but the value is
        // still stepped over below.
        if (Ref* object = convert(value)) {
            dictionary->setObject(object, textOf(key));
            object->release();
        }
        // Continues from the value, so the next element looked at is the following key.
        key = value;
    }
    return dictionary;
}

Array* convertArray(const xmlNode* element) {
    auto* array = new Array;
    for (const xmlNode* item = nextElement(element->children); item; item = nextElement(item->next)) {
        if (Ref* object = convert(item)) {
            array->addObject(object);
            object->release();
        }
    }
    return array;
}

Ref* convert(const xmlNode* element) {
    if (named(element, "dict")) return convertDictionary(element);
    if (named(element, "array")) return convertArray(element);
    if (named(element, "true")) return new String("1");
    if (named(element, "false")) return new String("0");
    for (const char* scalar : {"string", "integer", "real", "date", "data"})
        if (named(element, scalar)) return new String(textOf(element));
    // Containers leave such an element out; as the root it makes readData return null.
    return nullptr;
}

}  // namespace

Ref* readData(const char* bytes, std::size_t length) {
    // The parser takes its length as an int, so a larger size has to be refused before the cast.
    if (!bytes || length == 0 || length > static_cast<std::size_t>(INT_MAX)) return nullptr;
    std::unique_ptr<xmlDoc, DocFree> doc(
        xmlReadMemory(bytes, static_cast<int>(length), nullptr, "UTF-8", kParseOptions));
    if (!doc) return nullptr;
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    // A document without the plist wrapper is converted from its own root; an empty wrapper leaves
    // null.
    if (root && named(root, "plist")) root = nextElement(root->children);
    return root ? convert(root) : nullptr;
}

Ref* readFile(const std::string& path) {
    FileUtils* files = FileUtils::getInstance();
    // A file that yields no bytes ends as null through readData's length check.
    const std::string bytes = files->getFileData(files->fullPathForFilename(path));
    return readData(bytes.data(), bytes.size());
}

}  // namespace plist
}  // namespace engine
