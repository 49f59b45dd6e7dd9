// What the drawn pack looks like, probed pixel by pixel: each family is drawn as its drawer
// says, so a player can tell the pictures apart.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "AssetPackFixture.h"

namespace {

class AssetLooksTest : public AssetPackFixture {
protected:
    static int alphaAt(const engine::Image& image, int x, int y) { return image.pixelAt(x, y)[3]; }

    static bool cornersClear(const engine::Image& image) {
        const int w = image.getWidth() - 1, h = image.getHeight() - 1;
        return alphaAt(image, 0, 0) == 0 && alphaAt(image, w, 0) == 0 && alphaAt(image, 0, h) == 0 &&
               alphaAt(image, w, h) == 0;
    }

    // The mean colour of the opaque part of a rectangle.
    struct Mean {
        double r = 0, g = 0, b = 0;
    };
    static Mean meanColour(const engine::Image& image, int x0, int y0, int w, int h) {
        Mean m;
        double weight = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                const unsigned char* p = image.pixelAt(x, y);
                const double a = p[3] / 255.0;
                m.r += p[0] * a, m.g += p[1] * a, m.b += p[2] * a, weight += a;
            }
        if (weight > 0) m.r /= weight, m.g /= weight, m.b /= weight;
        return m;
    }

    // The mean difference of two pixel rows, over every channel.
    static double rowDistance(const engine::Image& image, int a, int b) {
        double sum = 0;
        for (int x = 0; x < image.getWidth(); ++x)
            for (int c = 0; c < 4; ++c) sum += std::abs(image.pixelAt(x, a)[c] - image.pixelAt(x, b)[c]);
        return sum / (image.getWidth() * 4);
    }
};

TEST_F(AssetLooksTest, ShapedPicturesHaveTransparentCorners) {
    for (const char* name : {"shop_btn_buy", "alert_qd_a", "btn_close", "goHome", "pause", "pet_chuzhan_+",
                             "shop_btn_cz", "pet_title", "alert_bg"}) {
        engine::Image image;
        ASSERT_TRUE(picture(name, image)) << name;
        EXPECT_TRUE(cornersClear(image)) << name;
        EXPECT_GE(alphaAt(image, image.getWidth() / 2, image.getHeight() / 2), 200) << name << " is hollow";
    }
}

TEST_F(AssetLooksTest, DigitStripGlyphsDifferFromOneAnother) {
    for (const assets::DigitStrip& strip : manifest().digits) {
        engine::Image image;
        ASSERT_TRUE(picture(strip.key, image)) << strip.key;
        std::vector<std::string> cells;
        for (int i = 0; i < strip.glyphCount(); ++i) {
            std::string cell;
            for (int y = 0; y < strip.glyphHeight; ++y)
                for (int x = 0; x < strip.glyphWidth; ++x) cell += char(alphaAt(image, i * strip.glyphWidth + x, y));
            EXPECT_NE(cell, std::string(cell.size(), '\0')) << strip.key << " glyph " << i << " is empty";
            for (std::size_t j = 0; j < cells.size(); ++j) EXPECT_NE(cell, cells[j]) << strip.key << " glyphs " << j << ", " << i;
            cells.push_back(cell);
        }
    }
}

TEST_F(AssetLooksTest, BattleBackgroundsTileUpwards) {
    for (const char* name : {"gameS_bg_1", "gameS_bg_2", "gameS_bg_3"}) {
        engine::Image image;
        ASSERT_TRUE(picture(name, image)) << name;
        const int h = image.getHeight();
        // The seam (last row to first) is no sharper than the picture's own neighbouring rows.
        double inside = 0;
        for (int y = 1; y < h; ++y) inside += rowDistance(image, y - 1, y);
        EXPECT_LE(rowDistance(image, h - 1, 0), 4 * inside / (h - 1) + 1) << name;
        EXPECT_EQ(alphaAt(image, 0, 0), 255) << name;
    }
}

}  // namespace
