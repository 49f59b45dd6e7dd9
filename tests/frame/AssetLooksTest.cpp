// What the drawn pack looks like, probed pixel by pixel: each family is drawn as its drawer
// says, so a player can tell the pictures apart.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "AssetPackFixture.h"

namespace {

// Adds pixel measures to the pack fixture. They read pixelAt() as four bytes, red, green, blue and
// alpha, and expect coordinates inside the image.
class AssetLooksTest : public AssetPackFixture {
protected:
    static int alphaAt(const engine::Image& image, int x, int y) { return image.pixelAt(x, y)[3]; }

    // Looks at the four outermost pixels only, so a shape may touch the middle of a side and still
    // pass; w and h are the last valid indexes, not the sizes.
    static bool cornersClear(const engine::Image& image) {
        const int w = image.getWidth() - 1, h = image.getHeight() - 1;
        return alphaAt(image, 0, 0) == 0 && alphaAt(image, w, 0) == 0 && alphaAt(image, 0, h) == 0 &&
               alphaAt(image, w, h) == 0;
    }

    // The mean colour of the opaque part of a rectangle.
    struct Mean {
        double r = 0, g = 0, b = 0;
    };
    // Each pixel counts by its alpha, so the colour bytes of clear pixels do not pull the mean: an
    // opaque red of 200 beside a clear 0 gives 200, not 100. A wholly clear rectangle has no
    // weight, skips the division and returns 0, 0, 0.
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
        // The result is on the 0 to 255 scale of one channel: rows that differ by 8 in red alone
        // are 8 / 4 = 2 apart.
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
        // Clear corners alone would also fit an empty picture, so the centre has to be nearly
        // opaque as well.
        EXPECT_GE(alphaAt(image, image.getWidth() / 2, image.getHeight() / 2), 200) << name << " is hollow";
    }
}

TEST_F(AssetLooksTest, ButtonsAndTitlesCarryTheirWords) {
    // The words are drawn light on the control's colour, across its middle.
    auto lightPixels = [](const engine::Image& image) {
        int light = 0;
        for (int y = image.getHeight() / 4; y < image.getHeight() * 3 / 4; ++y)
            for (int x = image.getWidth() / 4; x < image.getWidth() * 3 / 4; ++x) {
                const unsigned char* p = image.pixelAt(x, y);
                // Blue is not tested, so yellowish lettering counts as light too: (255, 200, 0)
                // passes when fully opaque. Only the middle half of the width and height is
                // scanned, which keeps light rims out of the count.
                light += p[0] > 225 && p[1] > 180 && p[3] == 255;
            }
        return light;
    };
    for (const char* name : {"shop_btn_buy", "pause_goon", "alert_qd_a", "check_btn_goon", "pet_title", "shop_title"}) {
        engine::Image image;
        ASSERT_TRUE(picture(name, image)) << name;
        EXPECT_GT(lightPixels(image), 20) << name << " carries no word";
    }
}

TEST_F(AssetLooksTest, DigitStripGlyphsDifferFromOneAnother) {
    for (const assets::DigitStrip& strip : manifest().digits) {
        engine::Image image;
        ASSERT_TRUE(picture(strip.key, image)) << strip.key;
        std::vector<std::string> cells;
        // A glyph is compared by its alpha bytes alone, so two cells that differ only in colour
        // count as the same. Each cell is checked against those before it, which covers every pair
        // once.
        for (int i = 0; i < strip.glyphCount(); ++i) {
            std::string cell;
            for (int y = 0; y < strip.glyphHeight; ++y)
                for (int x = 0; x < strip.glyphWidth; ++x) cell += char(alphaAt(image, i * strip.glyphWidth + x, y));
            EXPECT_NE(cell, std::string(cell.size(), '\0')) << strip.key << " glyph " << i << " is empty";
            for (std::size_t j = 0; j < cells.size(); ++j)
                EXPECT_NE(cell, cells[j]) << strip.key << " glyphs " << j << ", " << i;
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
        // The mean is taken over the h - 1 inner row pairs. If they differ by 2 on average, the
        // seam may differ by up to 4 × 2 + 1 = 9; the added 1 leaves room for a nearly flat
        // picture, whose mean is close to 0.
        EXPECT_LE(rowDistance(image, h - 1, 0), 4 * inside / (h - 1) + 1) << name;
        EXPECT_EQ(alphaAt(image, 0, 0), 255) << name;
    }
}

TEST_F(AssetLooksTest, CraftArePicturesNotBoxes) {
    for (const char* name :
         {"avatar_1_0000.png", "avatar_4_0000.png", "avatar_7_0000.png", "crab_1_0000.png", "crab_101_0000.png",
          "boss_1_0000.png", "b_fire_01_03.png", "prop_2_0000.png", "honnor_av_3", "buttle_1_0000.png", "bossbullet"}) {
        engine::Image image;
        ASSERT_TRUE(picture(name, image)) << name;
        EXPECT_TRUE(cornersClear(image)) << name;
        EXPECT_GT(alphaAt(image, image.getWidth() / 2, image.getHeight() / 2), 200) << name;
    }
}

TEST_F(AssetLooksTest, TheSevenHeroesAndTheEnemyKindsDiffer) {
    // Returns the raw bytes of the picture, so a difference in a single channel of one pixel is
    // enough to tell two apart.
    auto pixels = [](const std::string& name) {
        engine::Image image;
        picture(name, image);
        return std::string(reinterpret_cast<const char*>(image.getData()), image.getDataLen());
    };
    // Taking b from a + 1 compares each pair once: 7 × 6 / 2 = 21 pairs for each of the two
    // strips.
    for (const char* strip : {"avatar_", "crab_"})
        for (int a = 1; a <= 7; ++a)
            for (int b = a + 1; b <= 7; ++b)
                EXPECT_NE(pixels(strip + std::to_string(a) + "_0000.png"),
                          pixels(strip + std::to_string(b) + "_0000.png"))
                    << strip << a << " and " << b;
}

TEST_F(AssetLooksTest, AnimationStripsMoveFromFrameToFrame) {
    for (const assets::Sheet& sheet : manifest().sheets) {
        // Starts empty for each sheet, so the first frame has nothing to be compared with and no
        // comparison crosses from one sheet to the next.
        std::string previous, previousName;
        for (const assets::Frame& frame : sheet.frames) {
            engine::Image image;
            ASSERT_TRUE(picture(frame.name, image)) << frame.name;
            const std::string pixels(reinterpret_cast<const char*>(image.getData()), image.getDataLen());
            // The last nine characters are the frame number and extension: "crab_1_0000.png"
            // leaves "crab_1", which names the strip.
            const bool sameStrip = !previousName.empty() && previousName.substr(0, previousName.size() - 9) ==
                                                                frame.name.substr(0, frame.name.size() - 9);
            // The underscore check admits only names with a four-digit number. In
            // "b_fire_01_03.png" the ninth character from the end is "0", so such pictures may
            // repeat the one before them.
            if (sameStrip && frame.name.compare(frame.name.size() - 9, 1, "_") == 0) {
                EXPECT_NE(pixels, previous) << frame.name << " repeats the frame before it";
            }
            previous = pixels;
            previousName = frame.name;
        }
    }
}

TEST_F(AssetLooksTest, CoinsAreGoldGemsBluePetsInTheirElementsColours) {
    struct Case {
        const char* name;
        // The lambdas capture nothing, so they convert to plain function pointers and the table
        // can stay a constant array. As an example, a mean of (230, 180, 60) is gold, since 230 >
        // 60 + 80 and 180 > 60 + 40.
        bool (*looks)(const Mean&);
        const char* what;
    } const cases[] = {
        {"shop_gb", [](const Mean& m) { return m.r > m.b + 80 && m.g > m.b + 40; }, "gold"},
        {"prop_1_0000.png", [](const Mean& m) { return m.r > m.b + 80 && m.g > m.b + 40; }, "gold"},
        {"shop_biggb", [](const Mean& m) { return m.r > m.b + 80 && m.g > m.b + 40; }, "gold"},
        {"shop_mb", [](const Mean& m) { return m.b > m.r + 60 && m.b > m.g; }, "blue"},
        {"b_fire_03_02.png", [](const Mean& m) { return m.r > m.g + 40 && m.r > m.b + 40; }, "red"},
        {"b_water_03_02.png", [](const Mean& m) { return m.b > m.r + 60; }, "blue"},
        {"b_pl_03_02.png", [](const Mean& m) { return m.g > m.r + 40 && m.g > m.b + 40; }, "green"},
        {"b_el_03_02.png", [](const Mean& m) { return m.r > m.b + 60 && m.g > m.b + 60; }, "yellow"},
        {"b_ice_03_02.png", [](const Mean& m) { return m.b > 170 && m.g > 170 && m.r < m.b; }, "ice blue"},
    };
    for (const Case& c : cases) {
        engine::Image image;
        ASSERT_TRUE(picture(c.name, image)) << c.name;
        const int w = image.getWidth(), h = image.getHeight();
        // Only the middle half of each side is averaged, so 10 to 29 in a 40-pixel picture, away
        // from outlines. If that part is wholly clear the mean is 0, 0, 0, which none of the looks
        // accepts.
        const Mean m = meanColour(image, w / 4, h / 4, w / 2, h / 2);
        EXPECT_TRUE(c.looks(m)) << c.name << " is not " << c.what << ": " << m.r << ", " << m.g << ", " << m.b;
    }
}

// The battle flies the clear-screen wave up, blows it up twenty times and leaves it there:
// only a clear middle keeps it from veiling the battle for good.
TEST_F(AssetLooksTest, TheClearScreenWaveHasAClearMiddle) {
    engine::Image image;
    ASSERT_TRUE(picture("speed_clearscreen", image));
    // Samples every tenth pixel, 21 rows by 13 columns around the centre, and wants an alpha of
    // exactly 0, because even a faint tint would show once enlarged.
    for (int y = image.getHeight() / 2 - 100; y <= image.getHeight() / 2 + 100; y += 10)
        for (int x = image.getWidth() / 2 - 60; x <= image.getWidth() / 2 + 60; x += 10)
            EXPECT_EQ(alphaAt(image, x, y), 0) << x << ", " << y;
}

TEST_F(AssetLooksTest, ABossFillsMoreOfItsBiggerPictureThanAnEnemy) {
    // Returns how many pixels are more than half opaque and hands the picture's width back through
    // side.
    auto cover = [](const std::string& name, int& side) {
        engine::Image image;
        picture(name, image);
        side = image.getWidth();
        int opaque = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x) opaque += alphaAt(image, x, y) > 128;
        return opaque;
    };
    int bossSide = 0, enemySide = 0;
    const int boss = cover("boss_1_0000.png", bossSide), enemy = cover("crab_1_0000.png", enemySide);
    EXPECT_GE(bossSide, 2 * enemySide);
    // For square pictures, twice the side means four times the area, so at that size more than
    // four times the opaque pixels shows that the boss also fills a larger share.
    EXPECT_GT(boss, 4 * enemy);
}

}  // namespace
