/*
 * Checks what a Picture holds after construction and after its setters: default position and size,
 * its own copy of the bytes, and values stored unchanged. The bytes are arbitrary, as no test here
 * decodes them.
 */
#include <vector>

#include <gtest/gtest.h>

#include "model/Picture.h"

using namespace Ledgerkite;

TEST(Picture, NewPictureSitsAtA1With200By100)
{
    const uint8_t bytes[] = {1, 2, 3};
    // Three bytes that form no JPEG are accepted, and the format is the one the caller names.
    Picture picture(bytes, sizeof(bytes), Picture::FORMAT_JPEG, nullptr);
    EXPECT_EQ(picture.GetX(), 0);
    EXPECT_EQ(picture.GetY(), 0);
    EXPECT_EQ(picture.GetSubX(), 0);
    EXPECT_EQ(picture.GetSubY(), 0);
    EXPECT_EQ(picture.GetWidth(), 200);
    EXPECT_EQ(picture.GetHeight(), 100);
    EXPECT_EQ(picture.GetFormat(), Picture::FORMAT_JPEG);
}

TEST(Picture, KeepsItsOwnCopyOfTheBytes)
{
    // Held on the heap so that it can be freed before the picture is read. A picture that kept the
    // pointer would then read freed memory.
    std::vector<uint8_t>* pBytes = new std::vector<uint8_t>{9, 8, 7, 6, 5};
    Picture picture(pBytes->data(), 5, Picture::FORMAT_PNG, nullptr);
    delete pBytes;
    ASSERT_EQ(picture.GetDataSize(), 5u);
    EXPECT_EQ(std::vector<uint8_t>(picture.GetData(), picture.GetData() + 5),
              (std::vector<uint8_t>{9, 8, 7, 6, 5}));

    // A null pointer is valid input together with size 0.
    Picture empty(nullptr, 0, Picture::FORMAT_TIFF, nullptr);
    EXPECT_EQ(empty.GetDataSize(), 0u);
}

// Covers both ends of the 16-bit range: a width of 0 and a height of 65535 come back unclamped.
TEST(Picture, SettersStoreAnyValue)
{
    Picture picture(nullptr, 0, Picture::FORMAT_PNG, nullptr);
    EXPECT_TRUE(picture.SetX(300));
    EXPECT_TRUE(picture.SetY(65535));
    picture.SetSubX(1);
    picture.SetSubY(2);
    picture.SetWidth(0);
    picture.SetHeight(65535);
    EXPECT_EQ(picture.GetX(), 300);
    EXPECT_EQ(picture.GetY(), 65535);
    EXPECT_EQ(picture.GetSubX(), 1);
    EXPECT_EQ(picture.GetSubY(), 2);
    EXPECT_EQ(picture.GetWidth(), 0);
    EXPECT_EQ(picture.GetHeight(), 65535);
}
