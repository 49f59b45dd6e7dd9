// The toolkit's cipher, hashes and Base64 against OpenSSL on the same 1 MiB buffer in the same
// run; prints each ratio (our speed / OpenSSL's). OpenSSL's AES runs without AES-NI.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "AES.h"
#include "MD5.h"
#include "SHA1.h"
#include "ZBase64.h"

namespace {

constexpr size_t kSize = 1 << 20;
const unsigned char kKey[16] = {0x2b, 0x7e, 0x15, 0x16, 0x28, 0xae, 0xd2, 0xa6,
                                0xab, 0xf7, 0x15, 0x88, 0x09, 0xcf, 0x4f, 0x3c};

// Filled on the first call and kept, with a fixed seed so that every run works on the same bytes.
// The AES cases take a copy; the hash and Base64 cases read it directly, so it must stay
// unchanged.
std::vector<unsigned char>& buffer() {
    static std::vector<unsigned char> bytes = [] {
        std::vector<unsigned char> b(kSize);
        std::mt19937 random(1);
        for (auto& x : b) x = static_cast<unsigned char>(random());
        return b;
    }();
    return bytes;
}

// The key is set up once before the loop, so only the enciphering is timed.
void ourAes(benchmark::State& state) {
    std::vector<unsigned char> data = buffer();
    AES aes(kKey);
    for (auto _ : state) {
        aes.Cipher(data.data(), data.size());
        benchmark::DoNotOptimize(data.data());
    }
}

void opensslAes(benchmark::State& state) {
    std::vector<unsigned char> data = buffer();
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr, kKey, nullptr);
    // 1 MiB is 65,536 whole blocks of 16 bytes, so without padding the output is as long as the
    // input and can overwrite it in place. ECB carries nothing from block to block, so one context
    // serves all iterations without a reset.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    int written = 0;
    for (auto _ : state) {
        EVP_EncryptUpdate(ctx, data.data(), &written, data.data(), static_cast<int>(data.size()));
        benchmark::DoNotOptimize(data.data());
    }
    EVP_CIPHER_CTX_free(ctx);
}

void ourMd5(benchmark::State& state) {
    for (auto _ : state) {
        // A new object for each pass, since a finished digest cannot take more data. The hex text
        // is part of the timed work.
        MD5 md5;
        md5.update(buffer().data(), kSize);
        benchmark::DoNotOptimize(md5.finalize().hexdigest());
    }
}

void ourSha1(benchmark::State& state) {
    unsigned char digest[20];
    for (auto _ : state) {
        CSHA1 sha;
        sha.Update(buffer().data(), kSize);
        sha.Final();
        sha.GetHash(digest);
        benchmark::DoNotOptimize(digest);
    }
}

// Shared by the MD5 and SHA-1 cases, which pass their algorithm in through lambdas in main.
// EVP_Digest does the whole start, update and finish in one call.
void opensslDigest(benchmark::State& state, const EVP_MD* md) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    for (auto _ : state) {
        EVP_Digest(buffer().data(), kSize, digest, &size, md, nullptr);
        benchmark::DoNotOptimize(digest);
    }
}

void ourBase64(benchmark::State& state) {
    ZBase64 codec;
    for (auto _ : state) benchmark::DoNotOptimize(codec.Encode(buffer().data(), kSize));
}

void opensslBase64(benchmark::State& state) {
    // Base64 turns each started group of 3 bytes into 4 characters: 1,048,576 bytes make 349,525
    // full groups and one byte over, so 1,398,104 characters plus the closing NUL that
    // EVP_EncodeBlock writes. The division drops the last group, and the 8 extra bytes cover it
    // and the NUL.
    std::string text(kSize / 3 * 4 + 8, '\0');
    for (auto _ : state) {
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), buffer().data(), kSize);
        benchmark::DoNotOptimize(text.data());
    }
}

// Collects the time per iteration of each run to print the ratios after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // The base call keeps the usual table. Times are stored under the full benchmark name, so an
    // option that adds a suffix to it, such as UseRealTime, would make the lookups in printRatios
    // miss.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    // goals: benchmark name and the least ratio wanted (0 for none).
    void printRatios(const std::vector<std::pair<std::string, double>>& goals) const {
        std::printf("\nratio = our speed / OpenSSL's (1 MiB per iteration)\n");
        for (const auto& [name, goal] : goals) {
            const auto ours = times_.find(name + "/ours"), theirs = times_.find(name + "/openssl");
            // A command-line filter can leave out either half of a pair; such a pair prints
            // nothing.
            if (ours == times_.end() || theirs == times_.end()) continue;
            // Speed is the inverse of time, hence theirs over ours: 400 us for ours against 200 us
            // for OpenSSL gives 0.50, which just meets a goal of 0.5.
            const double ratio = theirs->second / ours->second;
            if (goal > 0)
                std::printf("%-12s %.2f  (goal %.1f: %s)\n", name.c_str(), ratio, goal,
                            ratio >= goal ? "met" : "missed");
            else
                std::printf("%-12s %.2f\n", name.c_str(), ratio);
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    // AES-NI (and carry-less multiply) off for OpenSSL; ":~0" keeps the extended features (SHA
    // extensions, AVX2), which a mask without it would clear. libcrypto reads the variable while
    // it loads, before main, so set it and start the program again.
    if (!std::getenv("OPENSSL_ia32cap")) {
        setenv("OPENSSL_ia32cap", "~0x200000200000000:~0", 1);
        // Returns only on failure. The new process finds the variable set and skips this block, so
        // it restarts once; a value set by the user beforehand is kept.
        execv("/proc/self/exe", argv);
        std::perror("toolkit_bench: cannot restart with OPENSSL_ia32cap set");
        return 1;
    }
    std::printf("OPENSSL_ia32cap=%s\n", std::getenv("OPENSSL_ia32cap"));

    // Each pair shares the name before the slash, which must match a name given to printRatios
    // below.
    const std::vector<std::pair<std::string, std::function<void(benchmark::State&)>>> cases = {
        {"AES128_ECB/ours", ourAes}, {"AES128_ECB/openssl", opensslAes},
        {"MD5/ours", ourMd5},        {"MD5/openssl", [](benchmark::State& s) { opensslDigest(s, EVP_md5()); }},
        {"SHA1/ours", ourSha1},      {"SHA1/openssl", [](benchmark::State& s) { opensslDigest(s, EVP_sha1()); }},
        {"Base64/ours", ourBase64},  {"Base64/openssl", opensslBase64},
    };
    for (const auto& [name, run] : cases)
        benchmark::RegisterBenchmark(name.c_str(), run)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios({{"AES128_ECB", 0.5}, {"MD5", 0.7}, {"SHA1", 0.7}, {"Base64", 0.0}});
    benchmark::Shutdown();
    return 0;
}
