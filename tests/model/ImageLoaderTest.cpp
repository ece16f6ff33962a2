/*
 * Feeds PngLoader and JpegLoader valid, cut, damaged and mis-sized images from ImageFixtures and
 * checks whether Load returns a measured ImageInfo, returns null or throws. A PNG result carries
 * its decoded pixels, whereas a JPEG result carries the size and component count with an empty
 * pixel vector. Several tests pass many inputs through one loader, so an earlier image must not
 * colour the next result. The last test runs in a child process under an address space cap and is
 * skipped under the address sanitizer, where the helper that sets the cap is not compiled either.
 */
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include "ImageFixtures.h"
#include "model/AddressSanitizer.h"
#include "model/JpegLoader.h"
#include "model/PngLoader.h"

using namespace Ledgerkite;
using ImageFixtures::MakeJpeg;
using ImageFixtures::MakePng;

// 65535 is the largest size 16 bits hold. It is tried in one direction at a time, since 65535 x
// 65535 RGBA pixels would take about 17 GB.
TEST(PngLoader, MeasuresValidPngsUpTo65535Wide)
{
    const struct {
        unsigned nWidth;
        unsigned nHeight;
    } cases[] = {{3, 2}, {65535, 1}, {1, 65535}};
    PngLoader loader;
    for (const auto& c : cases) {
        const std::vector<uint8_t> png = MakePng(c.nWidth, c.nHeight);
        const ImageInfo* pInfo = loader.Load(png.data(), static_cast<uint32_t>(png.size()));
        // ASSERT rather than EXPECT: the lines below dereference the pointer.
        ASSERT_NE(pInfo, nullptr) << c.nWidth << " x " << c.nHeight;
        EXPECT_EQ(pInfo->nWidth, c.nWidth);
        EXPECT_EQ(pInfo->nHeight, c.nHeight);
        EXPECT_EQ(pInfo->nNumComponent, 4);
        EXPECT_EQ(pInfo->pixelByteVector.size(), size_t(c.nWidth) * c.nHeight * 4);
    }
}

// The two images differ in both width and height, so anything left over from the first would show.
// The closing null load checks that an earlier success is not handed out again.
TEST(PngLoader, SecondLoadReplacesTheFirst)
{
    const std::vector<uint8_t> first = MakePng(3, 2);
    const std::vector<uint8_t> second = MakePng(5, 7);
    PngLoader loader;
    ASSERT_NE(loader.Load(first.data(), static_cast<uint32_t>(first.size())), nullptr);
    const ImageInfo* pInfo = loader.Load(second.data(), static_cast<uint32_t>(second.size()));
    ASSERT_NE(pInfo, nullptr);
    EXPECT_EQ(pInfo->nWidth, 5);
    EXPECT_EQ(pInfo->nHeight, 7);
    EXPECT_EQ(loader.Load(nullptr, 0), nullptr);
}

TEST(PngLoader, RefusesBytesThatAreNoPng)
{
    const std::vector<uint8_t> jpeg = MakeJpeg(4, 4, 3);
    std::vector<uint8_t> truncated = MakePng(16, 16);
    truncated.resize(truncated.size() / 2);
    std::vector<uint8_t> badCrc = MakePng(16, 16);
    // Byte 20 is the first of the four height bytes in IHDR. The CRC is not renewed, so Load
    // returns null here, although the height is now far beyond 65535, a case that throws when the
    // CRC matches.
    badCrc[20] ^= 0xFF;
    const std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
    PngLoader loader;
    const std::vector<const std::vector<uint8_t>*> inputs = {&jpeg, &truncated, &badCrc, &text};
    for (const std::vector<uint8_t>* pBytes : inputs)
        EXPECT_EQ(loader.Load(pBytes->data(), static_cast<uint32_t>(pBytes->size())), nullptr);
    EXPECT_EQ(loader.Load(nullptr, 0), nullptr);
}

TEST(PngLoader, HeaderBeyond65535FailsTheCheckBeforeDecoding)
{
    // The header claims more than 16 bits while the data holds one pixel: the
    // check must come from the header, not after a decode.
    const struct {
        uint32_t nWidth;
        uint32_t nHeight;
    } cases[] = {{70000, 1}, {65536, 1}, {1, 65536}, {0xFFFFFFFFu, 0xFFFFFFFFu}};
    // 65536 is the first size that 16 bits cannot hold; cut to 16 bits it would become 0. The
    // cases exceed the limit in width, in height and in both.
    PngLoader loader;
    for (const auto& c : cases) {
        // Made anew for each case because SetPngHeaderSize patches the vector in place.
        std::vector<uint8_t> png = MakePng(1, 1);
        ImageFixtures::SetPngHeaderSize(png, c.nWidth, c.nHeight);
        try {
            loader.Load(png.data(), static_cast<uint32_t>(png.size()));
            // Unlike FAIL, this does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "no exception for " << c.nWidth << " x " << c.nHeight;
        } catch (const std::runtime_error& error) {
            // Only the expression is compared, since the message also holds other text such as the
            // file and line. The expression is matched character by character, so rewording or
            // respacing the check in the loader breaks this test.
            EXPECT_NE(std::string(error.what())
                          .find("'imageByteVector.size() == "
                                "m_pImageInfo->nWidth*m_pImageInfo->nHeight*"
                                "m_pImageInfo->nNumComponent'"),
                      std::string::npos)
                << error.what();
        }
    }
}

TEST(PngLoader, HeaderThatDisagreesWithTheDataIsRefused)
{
    std::vector<uint8_t> png = MakePng(2, 2);
    // 60000 fits in 16 bits, so the size check does not throw as it does for 65536. The data of
    // four pixels then falls short of 60000 x 2, and the result is null.
    ImageFixtures::SetPngHeaderSize(png, 60000, 2);
    PngLoader loader;
    EXPECT_EQ(loader.Load(png.data(), static_cast<uint32_t>(png.size())), nullptr);
}

TEST(JpegLoader, MeasuresColourAndGreyJpegs)
{
    const struct {
        unsigned nWidth;
        unsigned nHeight;
        int nNumComponent;
    } cases[] = {{3, 2, 3}, {17, 9, 1}, {1, 1, 3}, {40, 30, 3}};
    // Sizes such as 17 x 9 are no multiple of the 8-pixel blocks JPEG codes in, so a measurement
    // that included the block padding would be wrong.
    JpegLoader loader;
    for (const auto& c : cases) {
        const std::vector<uint8_t> jpeg = MakeJpeg(c.nWidth, c.nHeight, c.nNumComponent);
        const ImageInfo* pInfo = loader.Load(jpeg.data(), static_cast<uint32_t>(jpeg.size()));
        ASSERT_NE(pInfo, nullptr);
        EXPECT_EQ(pInfo->nWidth, c.nWidth);
        EXPECT_EQ(pInfo->nHeight, c.nHeight);
        EXPECT_EQ(pInfo->nNumComponent, c.nNumComponent);
        // Measured row by row: no pixels are kept.
        EXPECT_TRUE(pInfo->pixelByteVector.empty());
    }
}

TEST(JpegLoader, RefusesBytesThatAreNoJpegWithoutOutput)
{
    const std::vector<uint8_t> png = MakePng(4, 4);
    const std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
    // A correct start-of-image marker with nothing after it, so the refusal cannot come from the
    // first two bytes.
    const std::vector<uint8_t> soiOnly = {0xFF, 0xD8};
    JpegLoader loader;
    // libjpeg's standard error manager prints its messages to stderr, so the loader has to keep
    // them from getting there. The capture spans the loads, and EXPECT is used inside it so that a
    // failure still reaches the calls that end it.
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    for (const std::vector<uint8_t>* pBytes : {&png, &text, &soiOnly})
        EXPECT_EQ(loader.Load(pBytes->data(), static_cast<uint32_t>(pBytes->size())), nullptr);
    EXPECT_EQ(loader.Load(nullptr, 0), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(JpegLoader, CutInsideTheHeadersIsRefusedCutInsideTheScanIsAccepted)
{
    const std::vector<uint8_t> jpeg = MakeJpeg(64, 64, 3);
    JpegLoader loader;
    // Every cut before the start of scan leaves no image.
    size_t nScanStart = 0;
    // Finds the start-of-scan marker. A JPEG begins with FF D8, so 0 can stand for "not found" in
    // the assertion below.
    for (size_t i = 0; i + 1 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA) {
            nScanStart = i;
            break;
        }
    }
    ASSERT_GT(nScanStart, 0u);
    // Cuts at 0, 7, 14 and so on, the first being a valid pointer with length 0.
    for (size_t nCut = 0; nCut < nScanStart; nCut += 7)
        EXPECT_EQ(loader.Load(jpeg.data(), static_cast<uint32_t>(nCut)), nullptr) << nCut;

    // Keeps the headers and half of what follows: a scan start at 600 in 1000 bytes would give 600
    // + 200 = 800. The result still has the full 64 x 64 from the header.
    const uint32_t nHalf = static_cast<uint32_t>(nScanStart + (jpeg.size() - nScanStart) / 2);
    const ImageInfo* pInfo = loader.Load(jpeg.data(), nHalf);
    ASSERT_NE(pInfo, nullptr);
    EXPECT_EQ(pInfo->nWidth, 64);
    EXPECT_EQ(pInfo->nHeight, 64);
}

TEST(JpegLoader, ErrorAfterTheLastRowStillRefusesTheImage)
{
    // A second frame or scan after a complete single scan is an error libjpeg
    // reports only when the decode is finished: measuring from the headers
    // alone would accept these files.
    const std::vector<uint8_t> jpeg = MakeJpeg(24, 16, 3);
    const std::vector<uint8_t> endOfImage = {0xFF, 0xD9};
    JpegLoader loader;
    for (uint8_t nMarker : {0xC0, 0xDA}) {
        // The last two bytes are the end-of-image marker. They are dropped so that the repeated
        // segment lands inside the image, and put back after it.
        std::vector<uint8_t> damaged(jpeg.begin(), jpeg.end() - 2);
        const std::vector<uint8_t> segment = ImageFixtures::JpegSegment(jpeg, nMarker);
        damaged.insert(damaged.end(), segment.begin(), segment.end());
        damaged.insert(damaged.end(), endOfImage.begin(), endOfImage.end());
        EXPECT_EQ(loader.Load(damaged.data(), static_cast<uint32_t>(damaged.size())), nullptr)
            << int(nMarker);
    }
    // The intact file passes through the same loader, so the refusals are due to the added
    // segments, and an error does not spoil later loads.
    EXPECT_NE(loader.Load(jpeg.data(), static_cast<uint32_t>(jpeg.size())), nullptr);
}

TEST(JpegLoader, CorruptScanOrFrameIsRefusedOrDecodedButNeverCrashes)
{
    // Flipping bytes anywhere must give either NULL or an image of the size
    // the damaged frame header gives; the sanitizer build checks nothing is
    // read out of bounds.
    const std::vector<uint8_t> jpeg = MakeJpeg(24, 16, 3);
    JpegLoader loader;
    // One byte is changed per pass, in a fresh copy, at every third position. XOR with 0xA5 flips
    // four bits, so the byte is certain to differ.
    for (size_t i = 0; i < jpeg.size(); i += 3) {
        std::vector<uint8_t> damaged = jpeg;
        damaged[i] ^= 0xA5;
        const ImageInfo* pInfo = loader.Load(damaged.data(), static_cast<uint32_t>(damaged.size()));
        if (pInfo != nullptr) {
            // The expected size comes from the damaged bytes, since the flip may have hit the size
            // itself. JpegSegment throws if the frame marker is gone, so an image accepted without
            // one fails the test too.
            const std::vector<uint8_t> frame = ImageFixtures::JpegSegment(damaged, 0xC0);
            EXPECT_EQ(pInfo->nHeight, frame.at(5) << 8 | frame.at(6)) << i;
            EXPECT_EQ(pInfo->nWidth, frame.at(7) << 8 | frame.at(8)) << i;
        }
    }
}

#ifndef LK_ADDRESS_SANITIZER
namespace {

// Caps the process's address space at what it uses now plus nHeadroom bytes.
void LimitAddressSpace(size_t nHeadroom)
{
    // The first number in statm is the total program size in pages.
    std::ifstream statm("/proc/self/statm");
    size_t nNumPage = 0;
    statm >> nNumPage;
    // With 50000 pages of 4096 bytes and 64 MB of headroom the cap is 204800000 + 67108864 =
    // 271908864 bytes.
    const rlim_t nLimit = nNumPage * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + nHeadroom;
    // Soft and hard limit are both lowered, and an unprivileged process cannot raise the hard one
    // again. Call this only in a process that is about to end.
    const rlimit limit = {nLimit, nLimit};
    // A page count of 0 means statm could not be read. Exit code 2 tells a cap that was not set
    // from a wrong measurement, which exits with 1.
    if (nNumPage == 0 || setrlimit(RLIMIT_AS, &limit) != 0)
        std::_Exit(2);
}

}  // namespace
#endif

TEST(JpegLoaderDeathTest, HugeClaimedSizeIsMeasuredInMemoryOfOneRow)
{
#ifdef LK_ADDRESS_SANITIZER
    GTEST_SKIP() << "the address sanitizer reserves more address space than any cap allows";
#else
    // The header claims 65500 x 1000 RGB pixels (196 MB) over the scan data
    // of a 16 x 16 image, which is accepted: the data ends early. With 64 MB
    // to spare, decoding into a buffer of the whole image cannot succeed.
    std::vector<uint8_t> jpeg = MakeJpeg(16, 16, 3);
    // One row at this width takes 65500 * 3 = 196500 bytes, well within the headroom.
    ImageFixtures::SetJpegFrameSize(jpeg, 65500, 1000);
    // The block runs in a child process, so the cap does not reach the other tests. It is set
    // before the loader exists, so the loader's own allocations count against it. Exit code 0
    // stands for the expected size.
    EXPECT_EXIT(
        {
            LimitAddressSpace(64u << 20);
            JpegLoader loader;
            const ImageInfo* pInfo = loader.Load(jpeg.data(), static_cast<uint32_t>(jpeg.size()));
            const bool bMeasured = pInfo != nullptr && pInfo->nWidth == 65500 && pInfo->nHeight == 1000;
            std::_Exit(bMeasured ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
#endif
}
