#include "model/JpegLoader.h"
#include "model/PngLoader.h"

#include "ImageFixtures.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Ledgerkite;
using ImageFixtures::MakeJpeg;
using ImageFixtures::MakePng;

TEST(PngLoader, MeasuresAValidPng)
{
    const std::vector<uint8_t> png = MakePng(3, 2);
    PngLoader loader;
    const ImageInfo* pInfo = loader.Load(png.data(), static_cast<uint32_t>(png.size()));
    ASSERT_NE(pInfo, nullptr);
    EXPECT_EQ(pInfo->nWidth, 3);
    EXPECT_EQ(pInfo->nHeight, 2);
    EXPECT_EQ(pInfo->nNumComponent, 4);
    EXPECT_EQ(pInfo->pixelByteVector.size(), 24u);
}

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
    badCrc[20] ^= 0xFF;
    const std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
    PngLoader loader;
    const std::vector<const std::vector<uint8_t>*> inputs = {&jpeg, &truncated, &badCrc, &text};
    for (const std::vector<uint8_t>* pBytes : inputs)
        EXPECT_EQ(loader.Load(pBytes->data(), static_cast<uint32_t>(pBytes->size())), nullptr);
    EXPECT_EQ(loader.Load(nullptr, 0), nullptr);
}

TEST(PngLoader, HeaderWiderThan65535FailsTheCheckBeforeDecoding)
{
    // The header claims 70000 x 1 while the data holds one pixel: the check
    // must come from the header, not after a decode.
    std::vector<uint8_t> png = MakePng(1, 1);
    ImageFixtures::SetPngHeaderWidth(png, 70000);
    PngLoader loader;
    try {
        loader.Load(png.data(), static_cast<uint32_t>(png.size()));
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("'imageByteVector.size() == "
                                                 "m_pImageInfo->nWidth*m_pImageInfo->nHeight*"
                                                 "m_pImageInfo->nNumComponent'"),
                  std::string::npos)
            << error.what();
    }
}

TEST(PngLoader, HeaderThatDisagreesWithTheDataIsRefused)
{
    std::vector<uint8_t> png = MakePng(2, 2);
    ImageFixtures::SetPngHeaderWidth(png, 60000);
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
    JpegLoader loader;
    for (const auto& c : cases) {
        const std::vector<uint8_t> jpeg = MakeJpeg(c.nWidth, c.nHeight, c.nNumComponent);
        const ImageInfo* pInfo = loader.Load(jpeg.data(), static_cast<uint32_t>(jpeg.size()));
        ASSERT_NE(pInfo, nullptr);
        EXPECT_EQ(pInfo->nWidth, c.nWidth);
        EXPECT_EQ(pInfo->nHeight, c.nHeight);
        EXPECT_EQ(pInfo->nNumComponent, c.nNumComponent);
        EXPECT_EQ(pInfo->pixelByteVector.size(), size_t(c.nWidth) * c.nHeight * c.nNumComponent);
    }
}

TEST(JpegLoader, RefusesBytesThatAreNoJpegWithoutOutput)
{
    const std::vector<uint8_t> png = MakePng(4, 4);
    const std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
    const std::vector<uint8_t> soiOnly = {0xFF, 0xD8};
    JpegLoader loader;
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
    for (size_t i = 0; i + 1 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA) {
            nScanStart = i;
            break;
        }
    }
    ASSERT_GT(nScanStart, 0u);
    for (size_t nCut = 0; nCut < nScanStart; nCut += 7)
        EXPECT_EQ(loader.Load(jpeg.data(), static_cast<uint32_t>(nCut)), nullptr) << nCut;

    const uint32_t nHalf = static_cast<uint32_t>(nScanStart + (jpeg.size() - nScanStart) / 2);
    const ImageInfo* pInfo = loader.Load(jpeg.data(), nHalf);
    ASSERT_NE(pInfo, nullptr);
    EXPECT_EQ(pInfo->nWidth, 64);
    EXPECT_EQ(pInfo->nHeight, 64);
}

TEST(JpegLoader, CorruptScanOrFrameIsRefusedOrDecodedButNeverCrashes)
{
    // Flipping bytes anywhere must give either NULL or an image of the
    // header's size; the sanitizer build checks nothing is read out of bounds.
    const std::vector<uint8_t> jpeg = MakeJpeg(24, 16, 3);
    JpegLoader loader;
    for (size_t i = 0; i < jpeg.size(); i += 3) {
        std::vector<uint8_t> damaged = jpeg;
        damaged[i] ^= 0xA5;
        const ImageInfo* pInfo = loader.Load(damaged.data(), static_cast<uint32_t>(damaged.size()));
        if (pInfo != nullptr) {
            EXPECT_EQ(pInfo->pixelByteVector.size(), pInfo->GetPixelByteCount());
        }
    }
}
