/*
 * Checks that a worksheet drawing split over two MSODRAWING records reads back with the right
 * anchor and picture number from each, and that partial or damaged drawing data yields neither.
 * The helpers build a tree of two picture shapes; the split test writes it as two records and
 * compares first the joined bytes, then the parsed results. The remaining tests expect a null
 * anchor and an empty pib entry. Containers own the records added to them, so the second shape's
 * pointer is good only while the drawing lives.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/MsoDrawingRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtClientAnchorSheetRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtClientDataRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtDgContainerRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFDGRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFOPTRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFSPGRRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFSPRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtSpContainerRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtSpgrContainerRecord.h"
#include "Biff/RecordStream.h"
#include "TestSupport.h"

using namespace Ledgerkite;
using TestSupport::Hex;

namespace {

// The caller owns the shape until it adds it to a container. Only the shape id, the pib value and
// the columns vary: index 1, BLIP 2 and column 9 give id 1026, pib 2 and an anchor from column 9
// to 12. ExpectAnchor repeats the fixed anchor fields, so the two must change together.
OfficeArtSpContainerRecord* MakePictureShape(uint32_t nIndex, uint32_t nBlipId, uint16_t colL)
{
    auto pShape = new OfficeArtSpContainerRecord();
    pShape->AddOfficeArtRecord(new OfficeArtFSPRecord(75, 1025 + nIndex, false, false, true, true));
    auto pFopt = new OfficeArtFOPTRecord();
    pFopt->AddProperty(0x007F, false, false, 0x01FB0080, nullptr);
    pFopt->AddProperty(0x0104, true, false, nBlipId, nullptr);
    // The nine characters take 18 bytes; the last two of the 20 are zero-filled by the initialiser
    // and end the string, and sizeof(name) counts them in.
    const uint8_t name[20] = {'P', 0, 'i', 0, 'c', 0, 't', 0, 'u', 0, 'r', 0, 'e', 0, ' ', 0, '1', 0};
    pFopt->AddProperty(0x0380, true, true, sizeof(name), name);
    pShape->AddOfficeArtRecord(pFopt);
    pShape->AddOfficeArtRecord(new OfficeArtClientAnchorSheetRecord(colL, 0, 1, 0, colL + 3, 128, 5, 256));
    pShape->AddOfficeArtRecord(new OfficeArtClientDataRecord());
    return pShape;
}

// A worksheet's drawing of two pictures, built as the worksheet writer
// builds it; *pFirstPart is the length of the drawing up to the end of the
// first picture's shape.
std::unique_ptr<OfficeArtDgContainerRecord> MakeDrawing(OfficeArtSpContainerRecord** ppSecondShape,
                                                        uint32_t* pFirstPart)
{
    auto pDrawing = std::make_unique<OfficeArtDgContainerRecord>();
    pDrawing->AddOfficeArtRecord(new OfficeArtFDGRecord());
    auto pGroup = new OfficeArtSpgrContainerRecord();
    auto pGroupShape = new OfficeArtSpContainerRecord();
    pGroupShape->AddOfficeArtRecord(new OfficeArtFSPGRRecord());
    pGroupShape->AddOfficeArtRecord(new OfficeArtFSPRecord(0, 1024, true, true, false, false));
    pGroup->AddOfficeArtRecord(pGroupShape);
    // The first part has to be measured once this picture is in the group, but before the second
    // picture joins it and before the group joins the drawing. Until then the drawing's size
    // covers only its own header and the FDG, so adding the two sizes counts nothing twice.
    pGroup->AddOfficeArtRecord(MakePictureShape(0, 1, 2));
    *pFirstPart = static_cast<uint32_t>(pGroup->GetWriteSize() + pDrawing->GetWriteSize());
    *ppSecondShape = MakePictureShape(1, 2, 9);
    pGroup->AddOfficeArtRecord(*ppSecondShape);
    pDrawing->AddOfficeArtRecord(pGroup);
    return pDrawing;
}

// A null anchor ends only this function, not the calling test, which goes on to its next check.
void ExpectAnchor(const SheetAnchor* pAnchor, uint16_t colL)
{
    ASSERT_NE(pAnchor, nullptr);
    const SheetAnchor expected = {colL, 0, 1, 0, static_cast<uint16_t>(colL + 3), 128, 5, 256};
    EXPECT_EQ(std::vector<uint16_t>(&pAnchor->colL, &pAnchor->colL + 8),
              std::vector<uint16_t>(&expected.colL, &expected.colL + 8));
}

// The entry of pib in the record's property table; empty when there is none.
ByteView FindPib(const MsoDrawingRecord& record)
{
    // A record without a table and a table without pib both come out as a view of size 0, so
    // callers need just one test.
    const OfficeArtFOPTRecord* pTable = record.GetPropertyTable();
    return pTable == nullptr ? ByteView() : pTable->FindEntry(0x0104);
}

uint32_t BlipIdOf(const MsoDrawingRecord& record)
{
    // An entry is a 16-bit id word and then a 32-bit value, hence the offsets 0 and 2. The word
    // 0x4104 is property 0x0104 plus the bit for the first flag passed to AddProperty. With no
    // entry the check fails and 0 is returned, as there is no value to read.
    const ByteView entry = FindPib(record);
    EXPECT_EQ(entry.GetSize(), OfficeArtFOPTRecord::ENTRY_SIZE);
    if (entry.GetSize() == 0)
        return 0;
    EXPECT_EQ(entry.GetUint16(0), 0x4104);
    return entry.GetUint32(2);
}

}  // namespace

TEST(MsoDrawingRecord, SplitDrawingReadsBackPieceByPiece)
{
    OfficeArtSpContainerRecord* pSecondShape = nullptr;
    uint32_t nFirstPart = 0;
    const std::unique_ptr<OfficeArtDgContainerRecord> pDrawing = MakeDrawing(&pSecondShape, &nFirstPart);

    // The first record takes only the leading nFirstPart bytes, while the drawing's header still
    // states the length of the whole. The second holds a bare shape with no drawing around it.
    MsoDrawingRecord first(pDrawing.get(), nFirstPart);
    MsoDrawingRecord second(pSecondShape);
    EXPECT_EQ(first.GetDataSize(), nFirstPart);
    EXPECT_EQ(uint64_t{first.GetDataSize()} + second.GetDataSize(), pDrawing->GetWriteSize());
    EXPECT_EQ(first.GetAnchor(), nullptr);  // records built for writing keep bytes only

    // Joined, the two records hold the whole drawing.
    std::vector<uint8_t> whole(pDrawing->GetWriteSize());
    pDrawing->Write(whole.data());
    std::vector<uint8_t> joined(first.GetData(), first.GetData() + first.GetDataSize());
    joined.insert(joined.end(), second.GetData(), second.GetData() + second.GetDataSize());
    EXPECT_EQ(joined, whole);

    // The anchor and pib can only be checked after a round trip. The two shapes differ in column
    // (2 and 9) and BLIP (1 and 2), so a mix-up between the records would show.
    const std::unique_ptr<MsoDrawingRecord> pFirst = TestSupport::WriteAndReadBack<MsoDrawingRecord>(first);
    ExpectAnchor(pFirst->GetAnchor(), 2);
    EXPECT_EQ(BlipIdOf(*pFirst), 1u);
    const std::unique_ptr<MsoDrawingRecord> pSecond = TestSupport::WriteAndReadBack<MsoDrawingRecord>(second);
    ExpectAnchor(pSecond->GetAnchor(), 9);
    EXPECT_EQ(BlipIdOf(*pSecond), 2u);
}

TEST(MsoDrawingRecord, GroupShapeAloneHasNoAnchor)
{
    // Neither an anchor nor a property table is added here, so both lookups have to come back
    // empty from a well-formed shape.
    auto pGroupShape = std::make_unique<OfficeArtSpContainerRecord>();
    pGroupShape->AddOfficeArtRecord(new OfficeArtFSPGRRecord());
    pGroupShape->AddOfficeArtRecord(new OfficeArtFSPRecord(0, 1024, true, true, false, false));
    MsoDrawingRecord written(pGroupShape.get());
    const std::unique_ptr<MsoDrawingRecord> pRead = TestSupport::WriteAndReadBack<MsoDrawingRecord>(written);
    EXPECT_EQ(pRead->GetAnchor(), nullptr);
    EXPECT_EQ(FindPib(*pRead).GetSize(), 0u);
}

TEST(MsoDrawingRecord, DataWithoutADrawingOrShapeGivesNoAnchorAndNoProperty)
{
    // The lone property table holds a complete pib entry of value 1, so finding nothing shows that
    // a table does not count outside a drawing or shape. The overlong shape states 0x40 bytes
    // where 8 follow.
    const char* const CASES[] = {
        "",                                                             // no data
        "0F 00 04 F0 00",                                               // less than a header
        "0F 00 04 F0 40 00 00 00 00 00 11 F0 00 00 00 00",              // a shape that runs past the data
        "13 00 0B F0 06 00 00 00 04 41 01 00 00 00",                    // a property table on its own
        "0F 00 04 F0 0C 00 00 00 00 00 10 F0 04 00 00 00 02 00 01 00",  // an anchor cut short
    };
    for (const char* szData : CASES) {
        SCOPED_TRACE(szData);
        const std::unique_ptr<MsoDrawingRecord> pRead =
            TestSupport::ReadFromBytes<MsoDrawingRecord>(BiffRecord::TYPE_MSO_DRAWING, Hex(szData));
        EXPECT_EQ(pRead->GetAnchor(), nullptr);
        EXPECT_EQ(FindPib(*pRead).GetSize(), 0u);
    }
}
