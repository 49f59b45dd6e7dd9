#pragma once
#include "StringTable.h"

// The image set of the device; the game always uses the Android one.
enum ImageType {
    kImageTypeIp4 = 0,      // "Image_ip4.plist"
    kImageTypeIp5 = 1,      // "Image_ip5.plist"
    kImageTypeAndroid = 2,  // "Image_android.plist"
};

// The image table of one image set: image keys to file names, loaded at construction.
class ImageManager : public StringTable {
public:
    explicit ImageManager(ImageType type);
    ImageType getImageType() const { return m_type; }

private:
    ImageType m_type;
};
