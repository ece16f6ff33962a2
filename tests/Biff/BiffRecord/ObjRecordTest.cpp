/*
 * Pins the exact bytes an OBJ record writes for a picture and a chart, and the checks that stop
 * other object types and records too short to parse.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/BiffStructure.h"
#include "Biff/BiffRecord/ObjRecord.h"
#include "Biff/RecordStream.h"
#include "CheckFailures.h"
#include "TestSupport.h"

using namespace Ledgerkite;
using TestSupport::Hex;

TEST(ObjRecord, WritesThePictureAndChartLayouts)
{
    // The picture takes 38 bytes and the chart 26, as the picture alone has twelve more bytes
    // ahead of the four closing zeros. The chart's id 3 appears as 03 00 at offset 6.
    const struct {
        uint16_t id;
        int eType;
        const char* szData;
    } CASES[] = {
        {0, BiffStructure::OBJ_TYPE_PICTURE,
         "15 00 12 00 08 00 00 00 11 60 00 00 00 00 00 00 00 00 00 00 00 00"
         "07 00 02 00 FF FF 08 00 02 00 01 00 00 00 00 00"},
        {3, BiffStructure::OBJ_TYPE_CHART,
         "15 00 12 00 05 00 03 00 11 60 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
    };
    for (const auto& testCase : CASES) {
        ObjRecord record(testCase.id, testCase.eType);
        EXPECT_EQ(TestSupport::DataOf(record), Hex(testCase.szData)) << testCase.eType;
        EXPECT_EQ(record.GetType(), 0x005D);
        EXPECT_EQ(record.GetObjectType(), testCase.eType);
    }
}

TEST(ObjRecord, RefusesOtherObjectTypes)
{
    // The expected string is the text of the failed condition, so it has to follow the wording in
    // ObjRecord exactly.
    EXPECT_EQ(TestSupport::FailedCheck([] { ObjRecord record(0, 3); }),
              "eType == BiffStructure::OBJ_TYPE_PICTURE || eType == BiffStructure::OBJ_TYPE_CHART");
}

TEST(ObjRecord, ReadsBackItsObjectTypeAndRefusesAShortRecord)
{
    ObjRecord written(7, BiffStructure::OBJ_TYPE_PICTURE);
    EXPECT_EQ(TestSupport::WriteAndReadBack<ObjRecord>(written)->GetObjectType(),
              BiffStructure::OBJ_TYPE_PICTURE);

    // An OBJ whose FtCmo is cut short.
    EXPECT_EQ(TestSupport::FailedCheck([] {
                  // These six bytes end right behind the object type, so having the type alone is
                  // not enough for a record to be read.
                  TestSupport::ReadFromBytes<ObjRecord>(BiffRecord::TYPE_OBJ, Hex("15 00 12 00 08 00"));
              }),
              "m_header.nSize >= FT_CMO_SIZE");
}
