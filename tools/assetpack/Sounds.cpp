#include "Sounds.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <utility>

extern char** environ;

namespace assets {

namespace {

using Args = std::vector<std::string>;

// Runs a program without a shell; true when it exits with 0.
bool run(Args args) {
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

// The pitch of a note counted in semitones from A4 (440 Hz).
double pitch(int semitones) { return 440 * std::pow(2.0, semitones / 12.0); }

// One chain of a sox run: a voice for a while, faded in and out so it starts and ends at
// silence, at a volume.
Args note(const std::string& voice, double seconds, const std::string& frequency, double volume) {
    return {"synth",   number(seconds), voice,
            frequency, "fade",          "t",
            "0.004",   number(seconds), number(std::min(0.04, seconds / 3)),
            "vol",     number(volume)};
}

// Chains joined with ':' play one after another into one file.
bool soxChains(const std::string& file, const std::vector<Args>& chains) {
    Args args = {"sox", "-R", "-n", "-r", "22050", "-c", "1", "-b", "16", file};
    for (std::size_t i = 0; i < chains.size(); ++i) {
        if (i > 0) args.push_back(":");
        args.insert(args.end(), chains[i].begin(), chains[i].end());
    }
    return run(args);
}

// A line of notes (semitones from A4; 99 rests), each `beat` seconds long.
std::vector<Args> line(const std::string& voice, const std::vector<int>& notes, double beat, double volume) {
    std::vector<Args> chains;
    for (int n : notes) chains.push_back(note(voice, beat, number(pitch(n == 99 ? 0 : n)), n == 99 ? 0 : volume));
    return chains;
}

// Every line holds the same number of eighths, and every line rests on the last one, so the
// loop ends in silence: an mp3 decoder that cuts a few milliseconds off the end cuts no note.
struct Loop {
    double beat;  // an eighth note, a whole number of samples at 22050 Hz
    std::vector<int> melody, bass;
    bool drums;
};

// Three voices made apart, then mixed.
bool makeLoop(const Loop& loop, const std::string& wav) {
    const std::string melody = wav + ".melody.wav", bass = wav + ".bass.wav", drums = wav + ".drums.wav";
    std::vector<Args> beats;
    for (std::size_t i = 0; i < loop.melody.size(); ++i) {
        if (!loop.drums || i + 1 == loop.melody.size())
            beats.push_back(note("sine", loop.beat, "440", 0));
        else if (i % 2 == 0)
            beats.push_back(note("sine", loop.beat, "110-40", 0.9));
        else
            beats.push_back({"synth", number(loop.beat), "whitenoise", "vol", "0.25", "highpass", "6000", "fade", "t",
                             "0.002", number(loop.beat), number(loop.beat * 0.8)});
    }
    const bool ok = soxChains(melody, line("pluck", loop.melody, loop.beat, 0.8)) &&
                    soxChains(bass, line("triangle", loop.bass, loop.beat, 0.7)) && soxChains(drums, beats) &&
                    run({"sox", "-R", "-m", melody, bass, drums, wav, "gain", "-n", "-3"});
    for (const std::string& part : {melody, bass, drums}) std::remove(part.c_str());
    return ok;
}

const Loop& battleLoop() {
    // A minor, driving: arpeggios over A, F, G, E with a kick and hats.
    static const Loop loop{
        0.2,
        {0, 3, 7, 12, 10, 7, 3, 7, -4, 0, 3, 8, 7, 3, 0, 3, -2, 2, 5, 10, 8, 5, 2, 5, -5, -1, 2, 7, 5, 2, -1, 99},
        {-24, -24, -24, -12, -24, -24, -24, -12, -28, -28, -28, -16, -28, -28, -28, -16,
         -26, -26, -26, -14, -26, -26, -26, -14, -29, -29, -29, -17, -29, -29, -29, 99},
        true};
    return loop;
}

const Loop& menuLoop() {
    // C major, calm: a slow plucked tune over C, A minor, F, G.
    static const Loop loop{
        0.3,
        {3, 7, 10, 7, 15, 10, 7, 99, 0, 3, 7, 3, 12, 7, 3, 99, -4, 0, 3, 0, 8, 3, 0, 99, -2, 2, 5, 2, 10, 5, 2, 99},
        {-21, -21, -21, -21, -14, -14, -21, -21, -24, -24, -24, -24, -17, -17, -24, -24,
         -28, -28, -28, -28, -21, -21, -28, -28, -26, -26, -26, -26, -19, -19, -26, 99},
        false};
    return loop;
}

// The effects: a few chains each.
const std::vector<std::pair<std::string, std::vector<Args>>>& effects() {
    static const std::vector<std::pair<std::string, std::vector<Args>>> recipes = {
        {"shot", {note("square", 0.09, "3200-1400", 0.3)}},
        {"burst",
         {{"synth", "0.25", "whitenoise", "lowpass", "2500", "fade", "t", "0.003", "0.25", "0.2", "vol", "0.6"}}},
        {"explosion",
         {{"synth", "0.6", "brownnoise", "lowpass", "900", "overdrive", "12", "fade", "t", "0.005", "0.6", "0.5",
           "gain", "-n", "-2"}}},
        {"fall", {note("square", 0.45, "700-70", 0.3)}},
        {"coin", {note("sine", 0.06, number(pitch(22)), 0.6), note("sine", 0.14, number(pitch(29)), 0.6)}},
        {"gem",
         {note("sine", 0.06, number(pitch(27)), 0.5), note("sine", 0.06, number(pitch(31)), 0.5),
          note("sine", 0.16, number(pitch(34)), 0.5)}},
        {"pickup",
         {note("triangle", 0.07, number(pitch(3)), 0.7), note("triangle", 0.07, number(pitch(7)), 0.7),
          note("triangle", 0.07, number(pitch(10)), 0.7), note("triangle", 0.14, number(pitch(15)), 0.7)}},
        {"power",
         {{"synth", "0.5", "sawtooth", "200-1400", "fade", "t", "0.01", "0.5", "0.1", "phaser", "0.8", "0.74", "3",
           "0.4", "0.5", "-t", "vol", "0.35"}}},
        {"button", {note("sine", 0.05, "1800-1200", 0.5)}},
        {"blip", {note("sine", 0.12, "880-1320", 0.45)}},
        {"sweep",
         {{"synth", "0.6", "pinknoise", "sinc", "400-4000", "fade", "t", "0.15", "0.6", "0.35", "flanger", "vol",
           "0.6"}}},
        {"siren",
         {note("square", 0.1, "880", 0.3), note("square", 0.1, "660", 0.3), note("square", 0.1, "880", 0.3),
          note("square", 0.1, "660", 0.3)}},
        {"fanfare",
         {note("triangle", 0.1, number(pitch(-9)), 0.6), note("triangle", 0.1, number(pitch(-5)), 0.6),
          note("triangle", 0.1, number(pitch(-2)), 0.6), note("triangle", 0.3, number(pitch(3)), 0.6)}},
        {"reveal",
         {{"synth", "0.45", "sine", "300-1500", "tremolo", "18", "60", "fade", "t", "0.05", "0.45", "0.05", "vol",
           "0.4"},
          note("pluck", 0.35, number(pitch(22)), 0.8)}},
        {"ready", {note("sine", 0.25, number(pitch(0)), 0.5)}},
        {"go", {note("sine", 0.35, number(pitch(12)), 0.5)}},
    };
    return recipes;
}

}  // namespace

std::vector<std::string> soundRecipes() {
    std::vector<std::string> names = {"battle-loop", "menu-loop", "tone"};
    for (const auto& effect : effects()) names.push_back(effect.first);
    return names;
}

bool makeSound(const Sound& sound, const std::string& recipe, const std::string& folder) {
    const bool mp3 = sound.file.size() > 4 && sound.file.compare(sound.file.size() - 4, 4, ".mp3") == 0;
    const std::string target = folder + sound.file, wav = mp3 ? target + ".tmp.wav" : target;
    bool ok = false;
    if (recipe == "battle-loop" || recipe == "menu-loop") {
        ok = makeLoop(recipe == "battle-loop" ? battleLoop() : menuLoop(), wav);
    } else if (recipe == "tone") {
        ok = soxChains(wav, {note("sine", sound.seconds, std::to_string(sound.hz), 0.4)});
    } else {
        for (const auto& effect : effects())
            if (effect.first == recipe) ok = soxChains(wav, effect.second);
    }
    if (!mp3 || !ok) return ok;
    ok = run({"lame", "--quiet", "-b", "96", wav, target});
    std::remove(wav.c_str());
    return ok;
}

}  // namespace assets
