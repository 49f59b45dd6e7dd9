/*
 * Turns an image type into the suffix that follows "Image_" in the table's file name; an unlisted
 * value gives an empty suffix.
 */
#include "ImageManager.h"

namespace {
const char* suffixOf(ImageType type) {
    switch (type) {
        case kImageTypeIp4: return "ip4.plist";
        case kImageTypeIp5: return "ip5.plist";
        case kImageTypeAndroid: return "android.plist";
    }
    return "";
}
}  // namespace

ImageManager::ImageManager(ImageType type) : StringTable("Image_", suffixOf(type)), m_type(type) {}
