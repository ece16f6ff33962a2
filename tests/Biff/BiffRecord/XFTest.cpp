/*
 * Tests how XF packs font, number format and fill into its 20 bytes, how it reads some of them
 * back, and how XFCRC guards a sequence of XF records with a count and a checksum. One helper
 * makes a record with arbitrary data for checksum vectors, the other a fixed format whose bytes
 * and checksum are both known. That format's checksum appears first as a number and later as the
 * last four bytes of a written XFCRC, so a change to the layout of XF shows up in the tests of
 * both classes.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/XF.h"
#include "Biff/BiffRecord/XFCRC.h"
#include "Biff/RecordStream.h"
#include "CheckFailures.h"
#include "TestSupport.h"

using namespace Ledgerkite;
using TestSupport::DataOf;
using TestSupport::FailsCheck;
using TestSupport::Hex;
using TestSupport::ReadFromBytes;
using TestSupport::WriteAndReadBack;

namespace {

// An XF record holding exactly these bytes, for checksum vectors.
std::unique_ptr<XF> XFWithData(const std::vector<uint8_t>& data)
{
    auto pXF = std::make_unique<XF>(0, 64, false);
    // The size is set before the copy because the checksum runs over the record's whole data;
    // bytes left from the constructed XF would change it. The vectors used here are at most the 20
    // bytes an XF starts with.
    pXF->ResizeData(static_cast<uint32_t>(data.size()));
    std::copy(data.begin(), data.end(), pXF->GetData());
    return pXF;
}

// The last two arguments are fill colours packed seven bits each: 65 shifted left by 7 is 0x2080,
// and adding 64 gives 0x20C0, the C0 20 that ends the expected data.
XF GeneralXF()
{
    return XF(0, 43, true, 0xFFF, true, false, true, true, true, true, 0, 0, 0, 0, 0, 0, 0, 0, true, 0, 64,
              65);
}

}  // namespace

TEST(XF, WritesStyleAndCellFormats)
{
    struct Case {
        XF xf;
        const char* szExpected;
    } cases[] = {
        {GeneralXF(), "00 00 2B 00 F5 FF 20 00 00 F4 00 00 00 00 00 00 00 02 C0 20"},
        // Every field at its widest value keeps only its own bits.
        {XF(0xFFFF, 0xFFFF, true, 0xFFFF, true, true, true, true, true, true, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
            0xFF, 0xFF, 0xFF, true, 0xFF, 0xFF, 0xFF),
         "FF FF FF FF F5 FF 20 00 00 FC FF FF FF 3F FF 3F 00 FE FF 3F"},
        {XF(1, 64, true), "01 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 02 00 00"},
        {XF(4, 8, true), "05 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 06 08 1E"},
        {XF(3, 63, false), "03 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 04 3F 1E"},
        {XF(0, 65, false), "00 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 04 41 1E"},
    };
    // The short constructor writes font 4 as 5, since BIFF leaves index 4 out, while 0, 1 and 3
    // stay as they are.
    for (const Case& c : cases)
        EXPECT_EQ(DataOf(c.xf), Hex(c.szExpected)) << c.szExpected;

    const std::string sCheck =
        "nBackgroundColourIndex >= BiffWorkbookGlobals::NUM_DEFAULT_PALETTE_ENTRY && nBackgroundColourIndex "
        "< "
        "BiffWorkbookGlobals::NUM_DEFAULT_PALETTE_ENTRY + BiffWorkbookGlobals::NUM_CUSTOM_PALETTE_ENTRY || "
        "nBackgroundColourIndex == BiffWorkbookGlobals::PALETTE_INDEX_DEFAULT_FOREGROUND || "
        "nBackgroundColourIndex == BiffWorkbookGlobals::PALETTE_INDEX_DEFAULT_BACKGROUND";
    // 7 and 66 lie just outside the accepted indices, whose edges 8, 63, 64 and 65 are written
    // above.
    for (uint16_t nIndex : {0, 7, 66, 81, 254, 0x7FFF})
        EXPECT_TRUE(FailsCheck([nIndex] { XF(1, nIndex, false); }, sCheck)) << nIndex;
}

TEST(XF, ReadsFontFillAndExtensionFlag)
{
    // Byte 17 holds the extension flag in bit 1 and the fill pattern from bit 2 up: 06 is the flag
    // plus pattern 1, 0C is pattern 3 without it. The colour is the low seven bits of the last
    // word, so 92 1E gives 0x12, or 18. Patterns 0 and 2 give 254, a value the short constructor
    // refuses.
    struct Case {
        const char* szData;
        uint16_t nFontIndex;
        uint16_t nBackgroundColourIndex;
        bool bHasXFExt;
    } cases[] = {
        {"05 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 06 08 1E", 5, 8, true},
        {"01 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 02 00 00", 1, 254, true},
        {"07 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 08 12 1E", 7, 254, false},  // fls 2
        {"07 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 0C 92 1E", 7, 18, false},   // fls 3
    };
    for (const Case& c : cases) {
        std::unique_ptr<XF> pXF = ReadFromBytes<XF>(BiffRecord::TYPE_XF, Hex(c.szData));
        EXPECT_EQ(pXF->GetFontIndex(), c.nFontIndex) << c.szData;
        EXPECT_EQ(pXF->GetBackgroundColourIndex(), c.nBackgroundColourIndex) << c.szData;
        EXPECT_EQ(pXF->GetHasXFExt(), c.bHasXFExt) << c.szData;
    }
    EXPECT_THROW(ReadFromBytes<XF>(BiffRecord::TYPE_XF,
                                   Hex("05 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 06 08")),
                 std::runtime_error);
    EXPECT_TRUE(FailsCheck([] { ReadFromBytes<XF>(BiffRecord::TYPE_FONT, std::vector<uint8_t>(20)); },
                           "m_header.nType == BiffRecord::TYPE_XF"));
}

TEST(XFCRC, ChecksumMatchesKnownVectors)
{
    struct Case {
        std::vector<uint8_t> data;
        uint32_t nCrc;
    } cases[] = {
        {Hex("01"), 0xAF},
        {{'a', 'b', 'c'}, 0x3EB041D1},
        {std::vector<uint8_t>(20, 0), 0},
        {DataOf(GeneralXF()), 0x17B735E3},
    };
    for (const Case& c : cases) {
        std::unique_ptr<XF> pXF = XFWithData(c.data);
        EXPECT_EQ(XFCRC::ComputeXfCrc({pXF.get()}), c.nCrc) << c.nCrc;
    }
    // A sum of 0 does not mean there were no records: twenty zero bytes give it too.
    EXPECT_EQ(XFCRC::ComputeXfCrc({}), 0u);

    // The checksum runs over the concatenated data, not record by record.
    std::unique_ptr<XF> pA = XFWithData({'a'});
    std::unique_ptr<XF> pBc = XFWithData({'b', 'c'});
    EXPECT_EQ(XFCRC::ComputeXfCrc({pA.get(), pBc.get()}), 0x3EB041D1u);
}

TEST(XFCRC, ValidatesCountAndChecksum)
{
    XF first = GeneralXF();
    XF second(1, 64, true);
    XF third(4, 8, true);
    std::vector<XF*> xfVector{&first, &second, &third};
    XFCRC written(xfVector);
    EXPECT_EQ(DataOf(written).size(), 20u);
    EXPECT_EQ(DataOf(written)[0], 0x7C);
    EXPECT_EQ(DataOf(written)[1], 0x08);
    EXPECT_EQ(DataOf(written)[14], 3);

    std::unique_ptr<XFCRC> pRead = WriteAndReadBack<XFCRC>(written);
    EXPECT_TRUE(pRead->IsValid(xfVector));
    EXPECT_FALSE(pRead->IsValid({&first, &second}));
    // The count still matches here, so the checksum alone has to notice the swapped order.
    EXPECT_FALSE(pRead->IsValid({&first, &third, &second}));

    // A count one higher than the records fails even with a matching checksum.
    std::vector<uint8_t> data = DataOf(written);
    data[14] = 4;
    EXPECT_FALSE(ReadFromBytes<XFCRC>(BiffRecord::TYPE_XF_CRC, data)->IsValid(xfVector));
    data.resize(19);
    EXPECT_THROW(ReadFromBytes<XFCRC>(BiffRecord::TYPE_XF_CRC, data), std::runtime_error);
}

TEST(XFCRC, WritesItsFixedFieldsAndTheChecksum)
{
    XF general = GeneralXF();
    XFCRC written({&general});
    EXPECT_EQ(DataOf(written), Hex("7C 08 00 00 00 00 00 00 00 00 00 00 00 00 01 00 E3 35 B7 17"));
    EXPECT_TRUE(FailsCheck([] { ReadFromBytes<XFCRC>(BiffRecord::TYPE_XF_EXT, std::vector<uint8_t>(20)); },
                           "m_header.nType == BiffRecord::TYPE_XF_CRC"));
}
