// The pack's sounds as a player hears them: each effect its own sound, and music that loops
// without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "AssetPackFixture.h"
#include "TempDir.h"

namespace {

constexpr double kRate = 22050;

// The samples of a mono 16-bit WAV file, from -1 to 1; empty when it is no such file.
std::vector<double> wavSamples(const std::string& bytes) {
    std::vector<double> samples;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        uint32_t size = 0;
        std::memcpy(&size, bytes.data() + at + 4, 4);
        if (bytes.compare(at, 4, "data") == 0) {
            for (std::size_t i = at + 8; i + 1 < std::min<std::size_t>(bytes.size(), at + 8 + size); i += 2) {
                int16_t value = 0;
                std::memcpy(&value, bytes.data() + i, 2);
                samples.push_back(value / 32768.0);
            }
            break;
        }
        at += 8 + size + (size & 1);
    }
    return samples;
}

class AssetSoundsTest : public AssetPackFixture {
protected:
    // A sound of the pack as samples: mp3 files decoded by sox, mono at 22050 Hz.
    static std::vector<double> samples(const std::string& file) {
        testsupport::TempDir dir;
        const std::string wav = dir.file("decoded.wav");
        const std::string command = "sox " + packPath(file) + " -r 22050 -c 1 -b 16 " + wav + " 2>/dev/null";
        if (std::system(command.c_str()) != 0) return {};
        return wavSamples(testsupport::readFile(wav));
    }

    // The loudness at 48 pitches from 80 Hz to 8 kHz (a Goertzel filter each), in 12 bands,
    // scaled to length 1.
    static std::vector<double> spectrum(const std::vector<double>& x) {
        std::vector<double> bands(12, 0);
        for (int k = 0; k < 48; ++k) {
            const double f = 80 * std::pow(100.0, k / 47.0), w = 2 * M_PI * f / kRate, c = 2 * std::cos(w);
            double s1 = 0, s2 = 0;
            for (double v : x) {
                const double s0 = v + c * s1 - s2;
                s2 = s1;
                s1 = s0;
            }
            bands[k / 4] += std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - c * s1 * s2));
        }
        double length = 0;
        for (double b : bands) length += b * b;
        for (double& b : bands) b /= std::sqrt(length) + 1e-12;
        return bands;
    }

    static double rms(const std::vector<double>& x, std::size_t from, std::size_t count) {
        double sum = 0;
        for (std::size_t i = from; i < from + count && i < x.size(); ++i) sum += x[i] * x[i];
        return std::sqrt(sum / count);
    }
};

TEST_F(AssetSoundsTest, EachEffectSoundsItsOwnWay) {
    // Shot, enemy burst, explosion, coin, power-up caught, power-up taking hold, button, tab,
    // egg reveal, warning.
    const char* const files[] = {"critical.wav",  "fire_explo.wav",     "explosion.wav", "get_coin.wav",
                                 "get_item.wav",  "get_invincible.wav", "ui_button.wav", "news.mp3",
                                 "chouchong.mp3", "alert_big.wav"};
    std::vector<std::vector<double>> spectra;
    for (const char* file : files) {
        const std::vector<double> x = samples(file);
        ASSERT_FALSE(x.empty()) << file;
        double peak = 0;
        for (double v : x) peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.1) << file << " is all but silent";
        spectra.push_back(spectrum(x));
    }
    for (std::size_t a = 0; a < spectra.size(); ++a)
        for (std::size_t b = a + 1; b < spectra.size(); ++b) {
            double likeness = 0;
            for (std::size_t i = 0; i < spectra[a].size(); ++i) likeness += spectra[a][i] * spectra[b][i];
            EXPECT_LT(likeness, 0.95) << files[a] << " sounds like " << files[b];
        }
}

TEST_F(AssetSoundsTest, MusicLoopsJoinWithoutAJump) {
    for (const char* file : {"background1.mp3", "background2.mp3"}) {
        const std::vector<double> x = samples(file);
        ASSERT_GT(x.size(), std::size_t(kRate)) << file;
        double peak = 0;
        for (double v : x) peak = std::max(peak, std::abs(v));
        const std::size_t edge = std::size_t(kRate / 100);  // 10 ms
        // Both ends meet at silence, so the join is as quiet as the loop is loud inside.
        EXPECT_LT(rms(x, 0, edge), 0.03 * peak) << file;
        EXPECT_LT(rms(x, x.size() - edge, edge), 0.03 * peak) << file;
        EXPECT_LT(std::abs(x.back() - x.front()), 0.02) << file;
        EXPECT_GT(rms(x, x.size() / 2, std::size_t(kRate)), 0.05 * peak) << file << " is silent inside";
    }
}

TEST_F(AssetSoundsTest, TheTwoLoopsAreDifferentMusic) {
    const std::vector<double> battle = spectrum(samples("background1.mp3")),
                              menu = spectrum(samples("background2.mp3"));
    double likeness = 0;
    for (std::size_t i = 0; i < battle.size(); ++i) likeness += battle[i] * menu[i];
    EXPECT_LT(likeness, 0.97);
}

}  // namespace
