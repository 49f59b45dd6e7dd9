/*
 * Reads a save directory back from disk so that tests can check what was really written. Single
 * values and the pet list come from parsing the plain XML, the pet list being JSON text stored
 * under one key. The other two functions work on whole files, returning their bytes or checking
 * that they agree.
 */
#include "SaveFiles.h"

#include <json/json.h>

#include <memory>

#include "SaveFileSet.h"
#include "XmlFile.h"

namespace testsupport {

namespace {
std::string savePath(const std::string& dir, const char* file) { return dir + "/" + file; }
}  // namespace

int savedNumber(const std::string& dir, const char* key) {
    XmlFile file;
    // The result is also -1 when the stored number is itself -1, so a test cannot tell these cases
    // apart.
    if (!file.readXmlFile(savePath(dir, "user.xml"))) return -1;
    return file.getIntegerForKey(key, -1);
}

std::string savedText(const std::string& dir, const char* key) {
    XmlFile file;
    if (!file.readXmlFile(savePath(dir, "user.xml"))) return "";
    return file.getStringForKey(key);
}

std::vector<BaobaoInfo> savedPets(const std::string& dir) {
    const std::string text = savedText(dir, "BaoBao");
    Json::Value list;
    std::string error;
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    // A missing file gives empty text, which is not valid JSON and so ends here with an empty
    // list.
    if (!reader->parse(text.data(), text.data() + text.size(), &list, &error) || !list.isArray()) return {};
    std::vector<BaobaoInfo> pets;
    for (const Json::Value& member : list) {
        BaobaoInfo pet;
        // A field absent from an entry reads as 0, since jsoncpp yields a null value for it and
        // null converts to 0.
        pet.type = member["type"].asInt();
        pet.skilltype = member["skilltype"].asInt();
        pet.skillLevel = member["skillLevel"].asInt();
        pet.atk = member["atk"].asInt();
        pet.atkSpeed = member["atkSpeed"].asInt();
        pet.exp = member["exp"].asInt();
        pet.isGo = member["isGo"].asInt();
        pet.isGoSt = member["isGoSt"].asInt();
        pets.push_back(pet);
    }
    return pets;
}

std::vector<std::string> saveFiles(const std::string& dir) {
    std::vector<std::string> bytes;
    for (const char* name : {"user.xml", "user.xml.crypto", "user.xml.crypto.md5"}) {
        std::string content;
        // The read's result is not checked, so the vector has three entries whatever happens and
        // positions stay comparable between two snapshots.
        SaveFileSet::readWhole(savePath(dir, name), content);
        bytes.push_back(content);
    }
    return bytes;
}

bool saveFilesAgree(const std::string& dir) {
    SaveFileSet files(savePath(dir, "user.xml"), savePath(dir, "user.xml.crypto"));
    std::string plain, deciphered;
    // The checks run in this order and stop at the first failure, so the texts are compared only
    // once both have been read.
    return files.check() == SaveFileSet::State::Valid && files.decipherCopy(deciphered) &&
           SaveFileSet::readWhole(files.plainPath(), plain) && plain == deciphered;
}

}  // namespace testsupport
