// A small tour of what is built so far; scripts/play runs it until the game exists.
#include <cstdio>
#include <string>
#include <vector>

#include "AES.h"
#include "CryptoKeys.h"
#include "MD5.h"
#include "SHA1.h"
#include "StringUtility.h"
#include "TimeManager.h"
#include "Utility.h"
#include "ZBase64.h"

int main() {
    const std::string sample = "英雄 flies up an endless track";
    const auto* bytes = reinterpret_cast<const unsigned char*>(sample.data());

    std::printf("sample text    : %s (%zu bytes)\n", sample.c_str(), sample.size());
    std::printf("MD5            : %s\n", md5(sample).c_str());
    CSHA1 sha;
    sha.Update(bytes, sample.size());
    // The digest must be closed before it can be reported.
    sha.Final();
    std::string shaText;
    sha.ReportHash(shaText, CSHA1::REPORT_HEX);
    std::printf("SHA-1          : %s\n", shaText.c_str());
    std::printf("HMAC-SHA1 (k)  : %s\n", Utility::hmac_sha1(sample.c_str(), "k").c_str());
    std::printf("Base64         : %s\n", ZBase64().Encode(bytes, sample.size()).c_str());

    std::string buffer = sample;
    AES(SaveCryptoKey).Cipher(buffer.data(), buffer.size());
    // Must be taken before the buffer is decrypted in place. Dividing and multiplying by 16 rounds
    // down to the last whole block: 37 bytes would give a tail from 32. The sample is 32 bytes in
    // UTF-8, so its tail starts at the very end, where substr yields an empty string.
    const bool tailPlain = buffer.substr(buffer.size() / 16 * 16) == sample.substr(sample.size() / 16 * 16);
    AES(SaveCryptoKey).InvCipher(buffer.data(), buffer.size());
    std::printf("AES round trip : %s (tail of %zu bytes left plain: %s)\n",
                buffer == sample ? "ok" : "FAILED", sample.size() % 16, tailPlain ? "yes" : "no");

    std::vector<std::string> parts;
    // The doubled bar encloses an empty segment, so the count tells whether it is kept (4) or
    // dropped (3).
    StringUtility::splitK("0|1||2", '|', parts);
    std::printf("splitK 0|1||2  : %zu segments\n", parts.size());
    int yi = 0, wan = 0, rest = 0;
    // 亿 is 10^8 and 万 is 10^4, so this number reads 2亿 3456万 7891.
    Utility::numFormat(234567891, yi, wan, rest);
    std::printf("numbers        : '%s' '%s'; 234567891 = %d亿 %d万 %d\n",
                Utility::intToString(-25).c_str(), Utility::intToString(1024).c_str(), yi, wan, rest);
    TimeManager* clock = Singleton<TimeManager>::GetInstance();
    std::printf("today          : day %d of the year, week %d\n", clock->getCurrentDay(),
                clock->getCurrentWeekNum());
    // The exit code rests on the AES round trip alone; the other results are printed for the
    // reader to judge.
    return buffer == sample ? 0 : 1;
}
