/*
 * Checks that the reading and the writing view agree on little-endian fields at given offsets, and
 * that both refuse access past their end, also where offset plus size would overflow.
 */
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "model/ByteView.h"
#include "model/MutableByteView.h"

using namespace Ledgerkite;

TEST(ByteView, ReadsAndWritesLittleEndianFields)
{
    std::vector<uint8_t> bytes(16, 0);
    MutableByteView writer(bytes.data(), bytes.size());
    writer.SetUint16(0, 0x1234);
    writer.SetUint32(2, 0xDEADBEEF);
    writer.SetDouble(8, -2.5);
    EXPECT_EQ(bytes[0], 0x34);
    EXPECT_EQ(bytes[1], 0x12);
    EXPECT_EQ(bytes[2], 0xEF);
    EXPECT_EQ(bytes[5], 0xDE);

    ByteView reader(bytes.data(), bytes.size());
    EXPECT_EQ(reader.GetUint16(0), 0x1234);
    EXPECT_EQ(reader.GetUint32(2), 0xDEADBEEFu);
    EXPECT_EQ(reader.GetInt32(2), static_cast<int32_t>(0xDEADBEEF));
    EXPECT_EQ(reader.GetDouble(8), -2.5);
    // Offset 3 of a view starting at 2 is byte 5 of the vector, the high byte of 0xDEADBEEF.
    EXPECT_EQ(reader.GetSubView(2, 4).GetUint8(3), 0xDE);
}

TEST(ByteView, RefusesEveryAccessPastItsEnd)
{
    std::vector<uint8_t> bytes(4, 0);
    ByteView reader(bytes.data(), bytes.size());
    MutableByteView writer(bytes.data(), bytes.size());
    EXPECT_NO_THROW(reader.GetUint32(0));
    EXPECT_THROW(reader.GetUint32(1), std::runtime_error);
    EXPECT_THROW(reader.GetUint8(4), std::runtime_error);
    // The largest offset plus the width 2 wraps to 1, which would pass a bounds test made by plain
    // addition.
    EXPECT_THROW(reader.GetUint16(std::numeric_limits<size_t>::max()), std::runtime_error);
    EXPECT_THROW(reader.GetSubView(1, std::numeric_limits<size_t>::max()), std::runtime_error);
    EXPECT_THROW(writer.SetUint16(3, 1), std::runtime_error);
    EXPECT_THROW(writer.SetBytes(2, bytes.data(), 3), std::runtime_error);
    // An empty range may start at the end, but not one past it.
    EXPECT_TRUE(reader.Holds(4, 0));
    EXPECT_FALSE(reader.Holds(5, 0));
}
