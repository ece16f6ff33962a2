#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "CarryOnAfterFailedChecks.h"
#include "CheckFailures.h"
#include "TestSupport.h"
#include "model/ByteCursor.h"
#include "model/MutableByteCursor.h"

using namespace Ledgerkite;
using TestSupport::CarryOnAfterFailedChecks;
using TestSupport::FailedCheck;
using TestSupport::Hex;

TEST(ByteCursor, ReadsFieldsOneAfterAnother)
{
    const std::vector<uint8_t> bytes = Hex("7F 34 12 EF BE AD DE 00 00 00 00 00 00 04 C0 AA BB CC DD");
    ByteCursor cursor(ByteView(bytes.data(), bytes.size()));
    EXPECT_EQ(cursor.ReadUint8(), 0x7F);
    EXPECT_EQ(cursor.ReadUint16(), 0x1234);
    EXPECT_EQ(cursor.ReadUint32(), 0xDEADBEEFu);
    EXPECT_EQ(cursor.GetPosition(), 7u);
    EXPECT_EQ(cursor.ReadDouble(), -2.5);
    const ByteView view = cursor.ReadView(2);
    ASSERT_EQ(view.GetSize(), 2u);
    EXPECT_EQ(view.GetUint16(0), 0xBBAA);
    EXPECT_EQ(cursor.GetRemaining(), 2u);
    EXPECT_FALSE(cursor.AtEnd());
    EXPECT_TRUE(cursor.Skip(1));
    EXPECT_EQ(cursor.ReadUint8(), 0xDD);
    EXPECT_TRUE(cursor.AtEnd());
    EXPECT_EQ(cursor.GetPosition(), bytes.size());
}

TEST(ByteCursor, StartsWhereItIsTold)
{
    const std::vector<uint8_t> bytes = Hex("01 02 03 04");
    ByteCursor cursor(ByteView(bytes.data(), bytes.size()), 2);
    EXPECT_TRUE(cursor.Holds(2));
    EXPECT_FALSE(cursor.Holds(3));
    EXPECT_EQ(cursor.ReadUint16(), 0x0403);
}

namespace {

// Each read starts at offset 1 of 5 bytes and wants more than the 4 left.
struct OverrunCase {
    const char* szName;
    std::function<void(ByteCursor&)> read;
    const char* szFailedCheck;
};

const OverrunCase READ_OVERRUNS[] = {
    {"uint32 past the end",
     [](ByteCursor& c) {
         c.Skip(2);
         EXPECT_EQ(c.ReadUint32(), 0u);
     },
     "Holds(nOffset, nWidth)"},
    {"uint16 past the end",
     [](ByteCursor& c) {
         c.Skip(3);
         EXPECT_EQ(c.ReadUint16(), 0u);
     },
     "Holds(nOffset, nWidth)"},
    {"uint8 at the end",
     [](ByteCursor& c) {
         c.Skip(4);
         EXPECT_EQ(c.ReadUint8(), 0u);
     },
     "Holds(nOffset, nWidth)"},
    {"double past the end", [](ByteCursor& c) { EXPECT_EQ(c.ReadDouble(), 0.0); }, "Holds(nOffset, nWidth)"},
    {"view past the end", [](ByteCursor& c) { EXPECT_EQ(c.ReadView(5).GetSize(), 0u); },
     "Holds(nOffset, nSize)"},
    {"skip past the end", [](ByteCursor& c) { EXPECT_FALSE(c.Skip(5)); }, "Holds(nOffset, nWidth)"},
    {"skip of a size that would wrap", [](ByteCursor& c) { EXPECT_FALSE(c.Skip(SIZE_MAX)); },
     "Holds(nOffset, nWidth)"},
};

}  // namespace

TEST(ByteCursor, AnOverrunFailsOneCheckAndLeavesTheCursorAtTheEnd)
{
    const std::vector<uint8_t> bytes = Hex("01 02 03 04 05");
    for (const OverrunCase& overrun : READ_OVERRUNS) {
        EXPECT_EQ(overrun.szFailedCheck, FailedCheck([&] {
                      ByteCursor cursor(ByteView(bytes.data(), bytes.size()), 1);
                      overrun.read(cursor);
                  }))
            << overrun.szName;
        CarryOnAfterFailedChecks carryOn;
        ByteCursor cursor(ByteView(bytes.data(), bytes.size()), 1);
        overrun.read(cursor);
        EXPECT_EQ(carryOn.GetFailedChecks(), 1) << overrun.szName;
        EXPECT_TRUE(cursor.AtEnd()) << overrun.szName;
        EXPECT_EQ(cursor.GetPosition(), bytes.size()) << overrun.szName;
    }
}

TEST(ByteCursor, ALoopOverDamagedDataStopsAfterOneFailedCheck)
{
    // Reads 4-byte fields from 6 bytes until the end: the second read fails
    // and the cursor is then at the end, so the loop ends.
    const std::vector<uint8_t> bytes = Hex("01 00 00 00 02 00");
    CarryOnAfterFailedChecks carryOn;
    ByteCursor cursor(ByteView(bytes.data(), bytes.size()));
    std::vector<uint32_t> values;
    while (!cursor.AtEnd())
        values.push_back(cursor.ReadUint32());
    EXPECT_EQ(values, (std::vector<uint32_t>{1, 0}));
    EXPECT_EQ(carryOn.GetFailedChecks(), 1);
}

TEST(MutableByteCursor, WritesFieldsOneAfterAnother)
{
    std::vector<uint8_t> bytes(20, 0xEE);
    MutableByteCursor cursor(MutableByteView(bytes.data(), bytes.size()));
    cursor.WriteUint8(0x7F);
    cursor.WriteUint16(0x1234);
    cursor.WriteUint32(0xDEADBEEF);
    EXPECT_EQ(cursor.GetPosition(), 7u);
    cursor.WriteDouble(-2.5);
    cursor.Skip(1);
    const uint8_t tail[] = {0xAA, 0xBB};
    cursor.WriteBytes(tail, sizeof(tail));
    EXPECT_EQ(cursor.GetPosition(), 18u);
    EXPECT_EQ(cursor.GetRemaining(), 2u);
    EXPECT_EQ(bytes, Hex("7F 34 12 EF BE AD DE 00 00 00 00 00 00 04 C0 EE AA BB EE EE"));
}

namespace {

struct WriteOverrunCase {
    const char* szName;
    std::function<void(MutableByteCursor&)> write;
    const char* szFailedCheck;
};

const WriteOverrunCase WRITE_OVERRUNS[] = {
    {"uint32 past the end", [](MutableByteCursor& c) { c.WriteUint32(0xFFFFFFFF); },
     "Holds(nOffset, nWidth)"},
    {"uint16 past the end",
     [](MutableByteCursor& c) {
         c.Skip(2);
         c.WriteUint16(0xFFFF);
     },
     "Holds(nOffset, nWidth)"},
    {"uint8 at the end",
     [](MutableByteCursor& c) {
         c.Skip(3);
         c.WriteUint8(0xFF);
     },
     "Holds(nOffset, nWidth)"},
    {"double past the end", [](MutableByteCursor& c) { c.WriteDouble(-1.0); }, "Holds(nOffset, nWidth)"},
    {"bytes past the end",
     [](MutableByteCursor& c) {
         const uint8_t four[] = {0xFF, 0xFF, 0xFF, 0xFF};
         c.WriteBytes(four, sizeof(four));
     },
     "Holds(nOffset, nCount)"},
    {"skip past the end", [](MutableByteCursor& c) { c.Skip(4); }, "Holds(nOffset, nWidth)"},
};

}  // namespace

TEST(MutableByteCursor, AnOverrunFailsOneCheckWritesNothingAndLeavesTheCursorAtTheEnd)
{
    for (const WriteOverrunCase& overrun : WRITE_OVERRUNS) {
        // Writes start at offset 1 of 4 bytes, 3 left.
        std::vector<uint8_t> bytes(4, 0);
        EXPECT_EQ(overrun.szFailedCheck, FailedCheck([&] {
                      MutableByteCursor cursor(MutableByteView(bytes.data(), bytes.size()), 1);
                      overrun.write(cursor);
                  }))
            << overrun.szName;
        CarryOnAfterFailedChecks carryOn;
        MutableByteCursor cursor(MutableByteView(bytes.data(), bytes.size()), 1);
        overrun.write(cursor);
        EXPECT_EQ(carryOn.GetFailedChecks(), 1) << overrun.szName;
        EXPECT_EQ(cursor.GetPosition(), bytes.size()) << overrun.szName;
        EXPECT_EQ(bytes, std::vector<uint8_t>(4, 0)) << overrun.szName;
    }
}
