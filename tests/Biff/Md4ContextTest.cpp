/*
 * Checks the MD4 code against the digests of the RFC's test suite and against the openssl program,
 * which must be installed with its legacy provider. Generated bytes and an encoded picture are
 * written to temporary files so that openssl digests the same bytes as ComputeMd4. A last test
 * feeds one message through Md4Init, Md4Update and Md4Final in pieces and expects the digest of
 * the single call.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <lodepng.h>

#include "Biff/Md4Context.h"
#include "TestSupport.h"

using namespace Ledgerkite;

namespace {

std::string Md4Hex(const std::vector<uint8_t>& bytes)
{
    uint8_t digest[MD4_DIGEST_SIZE];
    ComputeMd4(bytes.data(), static_cast<uint32_t>(bytes.size()), digest);
    return TestSupport::HexDigits(digest, MD4_DIGEST_SIZE);
}

std::vector<uint8_t> Bytes(const std::string& sText)
{
    return std::vector<uint8_t>(sText.begin(), sText.end());
}

// The digest OpenSSL computes for a file, as lower-case hex.
std::string OpenSslMd4Hex(const std::string& sPath)
{
    // OpenSSL 3 keeps MD4 in the legacy provider, and naming one provider stops the default one
    // from loading by itself, so both are named. With -r the digest comes first on the line, which
    // lets the caller cut it off by length.
    const std::string sOutput = TestSupport::RunProgram(
        {"openssl", "dgst", "-md4", "-provider", "legacy", "-provider", "default", "-r", sPath});
    EXPECT_FALSE(sOutput.empty());
    return sOutput.substr(0, 2 * MD4_DIGEST_SIZE);
}

std::vector<uint8_t> Pattern(size_t nSize)
{
    std::vector<uint8_t> bytes(nSize);
    // i * 131 alone repeats every 256 bytes; adding i >> 8 makes the stretches differ, so byte 0
    // is 0 and byte 256 is 1. Blocks that are swapped or read twice then change the digest.
    for (size_t i = 0; i < nSize; ++i)
        bytes[i] = static_cast<uint8_t>(i * 131 + (i >> 8));
    return bytes;
}

}  // namespace

TEST(Md4, MatchesTheTestSuiteOfRfc1320)
{
    const struct {
        const char* szMessage;
        const char* szDigest;
    } CASES[] = {
        {"", "31d6cfe0d16ae931b73c59d7e0c089c0"},
        {"a", "bde52cb31de33e46245e05fbdbd6fb24"},
        {"abc", "a448017aaf21d8525fc10ae87aa6729d"},
        {"message digest", "d9130a8164549fe818874806e1c7014b"},
        {"abcdefghijklmnopqrstuvwxyz", "d79e1c308aa5bbcdeea8ed63df412da9"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "043f8582f241db351ce627e153e7f0e4"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "e33b4ddc9c38f2199c3e7b164fcc0536"},
    };
    for (const auto& testCase : CASES)
        EXPECT_EQ(Md4Hex(Bytes(testCase.szMessage)), testCase.szDigest) << testCase.szMessage;
}

TEST(Md4, MatchesOpenSslAtThePaddingBoundariesAndOnLargeInput)
{
    // Padding adds at least 9 bytes, a marker and the 8-byte length, to fill blocks of 64. 55 + 9
    // is exactly one block and 56 needs a second; 119 + 9 is exactly two and 120 needs a third.
    for (size_t nSize : {55u, 56u, 63u, 64u, 65u, 119u, 120u, 3u * 1024 * 1024 + 17}) {
        const std::vector<uint8_t> bytes = Pattern(nSize);
        const std::string sPath = TestSupport::TemporaryPath("md4-" + std::to_string(nSize));
        TestSupport::WriteFile(sPath, bytes);
        EXPECT_EQ(Md4Hex(bytes), OpenSslMd4Hex(sPath)) << nSize << " bytes";
    }
}

TEST(Md4, MatchesOpenSslOnAPictureFile)
{
    const unsigned nWidth = 37, nHeight = 23;
    // Four bytes per pixel, the RGBA layout that lodepng::encode expects by default.
    std::vector<unsigned char> pixels(nWidth * nHeight * 4);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<unsigned char>(i * 7);
    std::vector<unsigned char> png;
    ASSERT_EQ(lodepng::encode(png, pixels, nWidth, nHeight), 0u);

    const std::string sPath = TestSupport::TemporaryPath("picture.png");
    TestSupport::WriteFile(sPath, png);
    EXPECT_EQ(Md4Hex(png), OpenSslMd4Hex(sPath));
}

TEST(Md4, PiecewiseUpdatesGiveTheOneCallDigest)
{
    const std::vector<uint8_t> bytes = Pattern(1000);
    for (uint32_t nPiece : {1u, 7u, 63u, 64u, 65u, 200u}) {
        Md4Context context;
        Md4Init(&context);
        for (uint32_t nOffset = 0; nOffset < bytes.size(); nOffset += nPiece) {
            // The last piece is cut to what is left: with pieces of 7 it starts at 994 and has 6
            // bytes.
            const uint32_t nSize = std::min<uint32_t>(nPiece, static_cast<uint32_t>(bytes.size()) - nOffset);
            Md4Update(&context, bytes.data() + nOffset, nSize);
        }
        uint8_t digest[MD4_DIGEST_SIZE];
        Md4Final(digest, &context);
        EXPECT_EQ(TestSupport::HexDigits(digest, MD4_DIGEST_SIZE), Md4Hex(bytes)) << "pieces of " << nPiece;
        // Md4Final has to clear the context, so it needs a new Md4Init before it can take another
        // message.
        EXPECT_EQ(context.nState[0], 0u);
    }
}
