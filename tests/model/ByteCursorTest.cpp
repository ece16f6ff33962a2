/*
 * Drives the reading and the writing cursor over small byte vectors, first within their bounds and
 * then past them. The overruns sit in a table of lambdas, and one test runs each of them twice:
 * once to learn which check fails, once with failed checks carrying on. The second run shows what
 * a cursor does when nothing throws: it moves to the end of the data, so that loops testing AtEnd
 * still finish. The views do not own their bytes, so each vector has to outlive the cursor made on
 * it.
 */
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
    // Laid out as 7F, then 0x1234 and 0xDEADBEEF with their low bytes first, the eight bytes of
    // the double -2.5, two bytes for the view, one to skip and one to read: 19 in all.
    const std::vector<uint8_t> bytes = Hex("7F 34 12 EF BE AD DE 00 00 00 00 00 00 04 C0 AA BB CC DD");
    ByteCursor cursor(ByteView(bytes.data(), bytes.size()));
    EXPECT_EQ(cursor.ReadUint8(), 0x7F);
    EXPECT_EQ(cursor.ReadUint16(), 0x1234);
    EXPECT_EQ(cursor.ReadUint32(), 0xDEADBEEFu);
    EXPECT_EQ(cursor.GetPosition(), 7u);
    EXPECT_EQ(cursor.ReadDouble(), -2.5);
    const ByteView view = cursor.ReadView(2);
    ASSERT_EQ(view.GetSize(), 2u);
    // Offsets in the returned view count from its own start, so 0 is the byte AA at position 15 of
    // the vector.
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
    // Holds counts from the cursor's position: 2 of the 4 bytes are left.
    EXPECT_TRUE(cursor.Holds(2));
    EXPECT_FALSE(cursor.Holds(3));
    EXPECT_EQ(cursor.ReadUint16(), 0x0403);
}

namespace {

ByteView ViewOf(const std::vector<uint8_t>& bytes)
{
    return ByteView(bytes.data(), bytes.size());
}

MutableByteView MutableViewOf(std::vector<uint8_t>& bytes)
{
    return MutableByteView(bytes.data(), bytes.size());
}

// Each case puts a cursor into 5 bytes, goes past their end with one read,
// write or skip, and gives the cursor's position afterwards.
struct OverrunCase {
    const char* szName;
    // Runs twice on the same vector, so it makes its own cursor each time. The expectations inside
    // it on results apply when the failed check lets the call return.
    std::function<size_t(std::vector<uint8_t>&)> overrun;
    const char* szFailedCheck;
};

const char* const WIDTH_CHECK = "Holds(nOffset, nWidth)";

const OverrunCase OVERRUNS[] = {
    {"read uint32",
     [](std::vector<uint8_t>& bytes) {
         ByteCursor cursor(ViewOf(bytes), 1);
         // Moves to position 3, where 2 bytes are left for a 4-byte read.
         cursor.Skip(2);
         EXPECT_EQ(cursor.ReadUint32(), 0u);
         return cursor.GetPosition();
     },
     WIDTH_CHECK},
    {"read uint16",
     [](std::vector<uint8_t>& bytes) {
         ByteCursor cursor(ViewOf(bytes), 4);
         EXPECT_EQ(cursor.ReadUint16(), 0u);
         return cursor.GetPosition();
     },
     WIDTH_CHECK},
    {"read uint8 at the end",
     [](std::vector<uint8_t>& bytes) {
         // Starting exactly at the end is allowed; only the read that follows fails.
         ByteCursor cursor(ViewOf(bytes), 5);
         EXPECT_EQ(cursor.ReadUint8(), 0u);
         return cursor.GetPosition();
     },
     WIDTH_CHECK},
    {"read double",
     [](std::vector<uint8_t>& bytes) {
         ByteCursor cursor(ViewOf(bytes), 1);
         EXPECT_EQ(cursor.ReadDouble(), 0.0);
         return cursor.GetPosition();
     },
     WIDTH_CHECK},
    {"read view",
     [](std::vector<uint8_t>& bytes) {
         ByteCursor cursor(ViewOf(bytes), 1);
         // Four bytes are left. The result is an empty view, not one shortened to those four.
         EXPECT_EQ(cursor.ReadView(5).GetSize(), 0u);
         return cursor.GetPosition();
     },
     "Holds(nOffset, nSize)"},
    {"skip of a size that would wrap",
     [](std::vector<uint8_t>& bytes) {
         ByteCursor cursor(ViewOf(bytes), 1);
         // 1 + SIZE_MAX wraps round to 0, so a bounds test that simply added the two would accept
         // this skip.
         EXPECT_FALSE(cursor.Skip(SIZE_MAX));
         return cursor.GetPosition();
     },
     WIDTH_CHECK},
    {"write uint32",
     [](std::vector<uint8_t>& bytes) {
         MutableByteCursor cursor(MutableViewOf(bytes), 2);
         // Three of the four bytes would fit, yet none may be written; the caller compares the
         // whole vector afterwards.
         cursor.WriteUint32(0xFFFFFFFF);
         return cursor.GetPosition();
     },
     WIDTH_CHECK},
    {"write uint16",
     [](std::vector<uint8_t>& bytes) {
         MutableByteCursor cursor(MutableViewOf(bytes), 4);
         cursor.WriteUint16(0xFFFF);
         return cursor.GetPosition();
     },
     WIDTH_CHECK},
    {"write uint8 at the end",
     [](std::vector<uint8_t>& bytes) {
         MutableByteCursor cursor(MutableViewOf(bytes), 5);
         cursor.WriteUint8(0xFF);
         return cursor.GetPosition();
     },
     WIDTH_CHECK},
    {"write double",
     [](std::vector<uint8_t>& bytes) {
         MutableByteCursor cursor(MutableViewOf(bytes), 1);
         cursor.WriteDouble(-1.0);
         return cursor.GetPosition();
     },
     WIDTH_CHECK},
    {"write bytes",
     [](std::vector<uint8_t>& bytes) {
         MutableByteCursor cursor(MutableViewOf(bytes), 1);
         // One byte more than the four left after position 1.
         const uint8_t five[] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
         cursor.WriteBytes(five, sizeof(five));
         return cursor.GetPosition();
     },
     "Holds(nOffset, nCount)"},
    {"skip while writing",
     [](std::vector<uint8_t>& bytes) {
         MutableByteCursor cursor(MutableViewOf(bytes), 1);
         cursor.Skip(5);
         return cursor.GetPosition();
     },
     WIDTH_CHECK},
};

}  // namespace

TEST(ByteCursor, AnOverrunFailsOneCheckTouchesNothingAndLeavesTheCursorAtTheEnd)
{
    const std::vector<uint8_t> original = Hex("01 02 03 04 05");
    for (const OverrunCase& overrun : OVERRUNS) {
        std::vector<uint8_t> bytes = original;
        EXPECT_EQ(overrun.szFailedCheck, FailedCheck([&] { overrun.overrun(bytes); })) << overrun.szName;
        // Created after the FailedCheck run and anew for each case, so the count below belongs to
        // the second run alone.
        CarryOnAfterFailedChecks carryOn;
        EXPECT_EQ(overrun.overrun(bytes), original.size()) << overrun.szName;
        EXPECT_EQ(carryOn.GetFailedChecks(), 1) << overrun.szName;
        // The vector is not reset between the two runs, so this covers both of them.
        EXPECT_EQ(bytes, original) << overrun.szName;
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
    // The second value is 0 and not 2: the two bytes left over are not read as a shortened field.
    EXPECT_EQ(values, (std::vector<uint32_t>{1, 0}));
    EXPECT_EQ(carryOn.GetFailedChecks(), 1);
}

TEST(MutableByteCursor, WritesFieldsOneAfterAnother)
{
    // The filler 0xEE differs from every byte written, so skipped and unreached positions can be
    // told from written ones.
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
    // Position 15 keeps its filler because Skip writes nothing, and so do the last two bytes,
    // which the cursor never reached.
    EXPECT_EQ(bytes, Hex("7F 34 12 EF BE AD DE 00 00 00 00 00 00 04 C0 EE AA BB EE EE"));
}
