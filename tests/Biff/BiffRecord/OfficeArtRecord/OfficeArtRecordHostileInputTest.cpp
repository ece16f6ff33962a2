/*
 * Feeds damaged, deeply nested, very large and randomly altered record trees to the OfficeArt
 * factory and checks that each is refused, cut down or parsed as expected. Small builders assemble
 * the bytes, with lengths that may be false on purpose, and Walk then touches whatever the
 * resulting tree exposes. A parse ends in no record, in a tree, or in a failed check that throws;
 * after a throw the tests parse the same bytes again with failed checks merely counted, and walk
 * that tree as well.
 */
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtBlipRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtClientAnchorSheetRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtContainerRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFBSERecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFOPTRecord.h"
#include "CarryOnAfterFailedChecks.h"
#include "CheckFailures.h"
#include "TestSupport.h"

using namespace Ledgerkite;
using TestSupport::Hex;

namespace {

// The length written is independent of the data, so a header can claim more than follows it. It
// goes out lowest byte first: 24 becomes 18 00 00 00. The string supplies the first four header
// bytes, which makes the header 8 bytes long.
std::vector<uint8_t> Record(const std::string& sHeaderWordAndType, uint32_t recLen,
                            const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> bytes = Hex(sHeaderWordAndType);
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<uint8_t>(recLen >> (8 * i)));
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

// States the true length, for the records of a case that are meant to be whole.
std::vector<uint8_t> Record(const std::string& sHeaderWordAndType, const std::vector<uint8_t>& data)
{
    return Record(sHeaderWordAndType, static_cast<uint32_t>(data.size()), data);
}

std::vector<uint8_t> Join(const std::vector<std::vector<uint8_t>>& pieces)
{
    std::vector<uint8_t> bytes;
    for (const std::vector<uint8_t>& piece : pieces)
        bytes.insert(bytes.end(), piece.begin(), piece.end());
    return bytes;
}

// nLevels records, each holding nPrefix zero bytes and then the next.
std::vector<uint8_t> Nested(const std::string& sHeaderWordAndType, int nLevels,
                            const std::vector<uint8_t>& innermost, size_t nPrefix = 0)
{
    // Builds from the inside out, so each turn wraps all the bytes made so far and states their
    // true length. With no prefix each level adds 8 bytes: 1000 levels around an empty 8-byte atom
    // come to 8008.
    std::vector<uint8_t> bytes = innermost;
    for (int i = 0; i < nLevels; ++i)
        bytes = Record(sHeaderWordAndType, Join({std::vector<uint8_t>(nPrefix, 0), bytes}));
    return bytes;
}

// Each string is the version and instance word followed by the type, both lowest byte first, so SP
// is word 0x000F and type 0xF004. A low nibble of F in the first word marks a container; the
// strings that start otherwise are atoms.
const std::string SP = "0F 00 04 F0";
const std::string DG = "0F 00 02 F0";
const std::string FBSE = "62 00 07 F0";
const std::string PNG_TWO_UIDS = "10 6E 1E F0";
const std::string ANCHOR = "00 00 10 F0";
const std::string CLIENT_DATA = "00 00 11 F0";

// Reads every byte that any accessor of the tree can reach, so that the
// sanitizer build sees each of them, and returns the number of records.
uint32_t Walk(const OfficeArtRecord& record, uint32_t nDepth, uint32_t* pMaxDepth)
{
    *pMaxDepth = std::max(*pMaxDepth, nDepth);
    // The record counts itself, so a shape with one childless atom gives 2. The root is walked at
    // depth 0.
    uint32_t nCount = 1;
    // Being volatile keeps the compiler from dropping the reads, whose sum nobody uses.
    volatile uint32_t nSum = 0;
    const ByteView data = record.GetDataView();
    for (size_t i = 0; i < data.GetSize(); ++i)
        nSum = nSum + data.GetUint8(i);
    if (auto pAnchor = dynamic_cast<const OfficeArtClientAnchorSheetRecord*>(&record))
        nSum = nSum + pAnchor->GetColL() + pAnchor->GetDxL() + pAnchor->GetRwT() + pAnchor->GetDyT() +
               pAnchor->GetColR() + pAnchor->GetDxR() + pAnchor->GetRwB() + pAnchor->GetDyB();
    if (auto pFopt = dynamic_cast<const OfficeArtFOPTRecord*>(&record)) {
        // Asks for ids that the table may not hold, so the search also runs to the table's end. An
        // entry found has its value behind the 2-byte id word.
        for (uint16_t opid = 0; opid < 0x400; ++opid)
            if (const ByteView entry = pFopt->FindEntry(opid); entry.GetSize() != 0)
                nSum = nSum + entry.GetUint32(2);
    }
    if (auto pBlip = dynamic_cast<const OfficeArtBlipRecord*>(&record)) {
        for (uint32_t i = 0; i < pBlip->GetImageDataSize(); ++i)
            nSum = nSum + pBlip->GetImageData()[i];
    }
    // An embedded BLIP is not a container child, so it would be missed by the loop below. It
    // counts as one record, one level deeper.
    if (auto pFbse = dynamic_cast<const OfficeArtFBSERecord*>(&record)) {
        if (pFbse->GetBlipRecord() != nullptr)
            nCount += Walk(*pFbse->GetBlipRecord(), nDepth + 1, pMaxDepth);
    }
    if (record.IsContainer()) {
        const auto& container = static_cast<const OfficeArtContainerRecord&>(record);
        // The child count never exceeds 0xFFFF, so this 16-bit index reaches it and the loop ends.
        for (uint16_t i = 0; i < container.GetNumOfficeArtRecord(); ++i)
            nCount += Walk(*container.GetOfficeArtRecord(i), nDepth + 1, pMaxDepth);
        // The result is of no interest. Searching for a type that the hand-built trees do not
        // contain makes the search pass over the whole subtree.
        container.FindOfficeArtRecord(0xFFFF);
    }
    return nCount;
}

}  // namespace

TEST(OfficeArtRecordHostileInput, DamagedRecordsAreRefusedWithoutReadingPastTheirBytes)
{
    // 18 bytes are the full size of an anchor's data, so this anchor is whole.
    const std::vector<uint8_t> anchorData(18, 1);
    // Two 16-byte identifiers and one more byte make 33, and 3 bytes of image follow.
    const std::vector<uint8_t> blipData(33 + 3, 7);
    const std::vector<uint8_t> fbseFixed(36, 0);
    // The instance claims 3 entries, but the 4 bytes hold only one. The type and the length are
    // right, so nothing but the entry count is wrong.
    const std::vector<uint8_t> badFrit = Record("30 00 18 F1", Hex("01 02 03 04"));

    // NO_RECORD means that the factory returns null, RECORD that it returns a tree, and
    // FAILED_CHECK that it throws std::runtime_error.
    enum Outcome { NO_RECORD, RECORD, FAILED_CHECK };
    // A drawing may state more bytes than it has, while a shape or atom may not. In the wrapping
    // case the inner drawing's 0xFFFFFFF8 plus its 8-byte header is 0 in 32 bits; it still takes
    // the client data behind it as its own child, which gives 3 records. A child that cannot be
    // made ends its parent's parse, so the client data behind the 2-byte anchor is not counted and
    // the shape stands alone as 1 record.
    const struct {
        const char* szName;
        std::vector<uint8_t> bytes;
        Outcome eOutcome;
        uint32_t nRecords;  // records in the tree made, when one is
    } CASES[] = {
        {"header cut short", Hex("0F 00 04 F0 00 00 00"), NO_RECORD, 0},
        {"atom longer than its bytes", Record(CLIENT_DATA, 5, Hex("01 02 03")), NO_RECORD, 0},
        {"shape longer than its bytes", Record(SP, 0xFFFFFFFF, Record(CLIENT_DATA, {})), NO_RECORD, 0},
        {"drawing longer than its bytes keeps what is there",
         Record(DG, 0xFFFFFFFF, Join({Record(CLIENT_DATA, {}), Record(CLIENT_DATA, {})})), RECORD, 3},
        {"child whose size wraps 32 bits ends the parse",
         Record(DG, 0xFFFFFFF0, Join({Record(DG, 0xFFFFFFF8, {}), Record(CLIENT_DATA, {})})), RECORD, 3},
        {"child running past its parent is not made",
         Record(SP, Join({Record(SP, 24, Record(CLIENT_DATA, {})), Record(CLIENT_DATA, {})})), RECORD, 1},
        {"shape cut inside a child keeps the children before it",
         Record(SP, Join({Record(CLIENT_DATA, {}), Record(ANCHOR, 18, Hex("02 00 01 00"))})), RECORD, 2},
        {"anchor shorter than its fields is not made", Record(ANCHOR, Hex("02 00 01 00")), NO_RECORD, 0},
        {"anchor inside a shape, shorter than its fields",
         Record(SP, Join({Record(ANCHOR, Hex("02 00")), Record(CLIENT_DATA, {})})), RECORD, 1},
        {"BLIP shorter than its identifiers", Record(PNG_TWO_UIDS, std::vector<uint8_t>(20, 0)), NO_RECORD,
         0},
        {"BLIP of exactly its identifiers", Record(PNG_TWO_UIDS, std::vector<uint8_t>(33, 0)), RECORD, 1},
        {"FBSE shorter than its fixed fields", Record(FBSE, std::vector<uint8_t>(20, 0)), RECORD, 1},
        {"FBSE whose name runs past its bytes",
         Record(FBSE,
                Join({Hex("06 06 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 FF 00 00 00 00 00 00 00 "
                          "00 00 00 00 00 00 00 FF 00 00")})),
         RECORD, 1},
        {"FBSE embedding something other than a BLIP",
         Record(FBSE, Join({fbseFixed, Record(CLIENT_DATA, {})})), RECORD, 1},
        {"FBSE embedding a BLIP", Record(FBSE, Join({fbseFixed, Record(PNG_TWO_UIDS, blipData)})), RECORD, 2},
        {"FBSE embedding an FBSE embedding an FBSE ...", Nested(FBSE, 200, {}, 36), RECORD, 1},
        {"property table counting more entries than it holds",
         Record("03 FF 0B F0", Hex("04 41 01 00 00 00 BF 00")), RECORD, 1},
        {"container with a wrong version", Record("00 00 04 F0", Record(CLIENT_DATA, {})), FAILED_CHECK, 0},
        {"FRIT counting more entries than it holds", badFrit, FAILED_CHECK, 0},
        // The sanitizer build reports the records made before the failed check if they are not freed.
        {"damaged record behind whole ones",
         Record(DG, Join({Record(SP, Join({Record(CLIENT_DATA, {}), Record(ANCHOR, anchorData)})),
                          Record(SP, Join({Record(CLIENT_DATA, {}), badFrit}))})),
         FAILED_CHECK, 0},
        {"container with a wrong version behind whole records",
         Record(SP, Join({Record(CLIENT_DATA, {}), Record("00 00 04 F0", {})})), FAILED_CHECK, 0},
    };
    for (const auto& testCase : CASES) {
        SCOPED_TRACE(testCase.szName);
        std::unique_ptr<OfficeArtRecord> pRecord;
        try {
            // When the factory throws, reset is never reached and pRecord stays null, so the parse
            // in the handler starts afresh.
            pRecord.reset(OfficeArtRecord::CreateFromData(testCase.bytes.data(),
                                                          static_cast<uint32_t>(testCase.bytes.size())));
        } catch (const std::runtime_error&) {
            // Only cases listed as FAILED_CHECK may throw, and the check behind the handler covers
            // the reverse: a case listed so that did not throw.
            EXPECT_EQ(testCase.eOutcome, FAILED_CHECK);
            // A handler that carries on gets records whose every byte can be read.
            TestSupport::CarryOnAfterFailedChecks carryOn;
            // carryOn has to exist before this parse, or the same check would throw again out of
            // the handler. It is also declared ahead of the record, so it outlives it.
            const std::unique_ptr<OfficeArtRecord> pCarriedOn(OfficeArtRecord::CreateFromData(
                testCase.bytes.data(), static_cast<uint32_t>(testCase.bytes.size())));
            ASSERT_NE(pCarriedOn, nullptr);
            uint32_t nMaxDepth = 0;
            Walk(*pCarriedOn, 0, &nMaxDepth);
            // Shows that the second parse did meet the failed check and went on past it.
            EXPECT_GT(carryOn.GetFailedChecks(), 0);
            continue;
        }
        EXPECT_NE(testCase.eOutcome, FAILED_CHECK);
        EXPECT_EQ(pRecord != nullptr, testCase.eOutcome == RECORD);
        if (pRecord != nullptr) {
            uint32_t nMaxDepth = 0;
            // The exact count matters: a child wrongly kept behind a damaged one, or a good one
            // lost in front of it, changes it.
            EXPECT_EQ(Walk(*pRecord, 0, &nMaxDepth), testCase.nRecords);
        }
    }
}

TEST(OfficeArtRecordHostileInput, NestingIsCutAtTheDepthLimit)
{
    // Uncut, the shapes would reach depth 1000 with the client data and the drawings depth 999.
    // The limit keeps the nesting in the data from deciding how deep the parser goes.
    const struct {
        const char* szName;
        std::vector<uint8_t> bytes;
    } CASES[] = {
        {"nested shapes", Nested(SP, 1000, Record(CLIENT_DATA, {}))},
        {"nested drawings, each longer than its bytes", Nested(DG, 1000, {})},
    };
    for (const auto& testCase : CASES) {
        SCOPED_TRACE(testCase.szName);
        const std::unique_ptr<OfficeArtRecord> pRecord(OfficeArtRecord::CreateFromData(
            testCase.bytes.data(), static_cast<uint32_t>(testCase.bytes.size())));
        ASSERT_NE(pRecord, nullptr);
        uint32_t nMaxDepth = 0;
        Walk(*pRecord, 0, &nMaxDepth);
        // Equality catches a cut made too early as well as one made too late.
        EXPECT_EQ(nMaxDepth, OfficeArtRecord::MAX_DEPTH);
    }
}

TEST(OfficeArtRecordHostileInput, ManyShapesParseInTimeLinearInTheirBytes)
{
    // Were every child to copy the bytes to the end of its parent, these
    // 60 000 shapes would copy about 29 GB.
    const uint16_t nShapes = 60000;
    // A shape is 16 bytes, its own header and that of an empty atom, so the drawing holds 960 000
    // bytes. Copying to the parent's end would take half of that on average for each of the 60 000
    // shapes, which is where the 29 GB come from.
    const std::vector<uint8_t> shape = Record(SP, Record(CLIENT_DATA, {}));
    std::vector<uint8_t> shapes;
    shapes.reserve(nShapes * shape.size());
    for (uint32_t i = 0; i < nShapes; ++i)
        shapes.insert(shapes.end(), shape.begin(), shape.end());
    const std::vector<uint8_t> drawing = Record(DG, shapes);

    const std::unique_ptr<OfficeArtRecord> pRecord(
        OfficeArtRecord::CreateFromData(drawing.data(), static_cast<uint32_t>(drawing.size())));
    ASSERT_NE(pRecord, nullptr);
    const auto& container = static_cast<const OfficeArtContainerRecord&>(*pRecord);
    EXPECT_EQ(container.GetNumOfficeArtRecord(), nShapes);
    // With no anchor present the search has to visit all the shapes and their children. No time is
    // measured, so quadratic work would show only as a slow test.
    EXPECT_EQ(container.FindOfficeArtRecord(OfficeArtRecord::TYPE_OFFICE_ART_CLIENT_ANCHOR_SHEET), nullptr);
}

TEST(OfficeArtRecordHostileInput, AChildCountPastSixteenBitsStopsAtTheLargestCount)
{
    // 0x10001 children: a count that wrapped would say 1.
    const uint32_t nChildren = 0x10001;
    // An empty atom of a type without a class keeps the input small, at 8 bytes a child. The loop
    // counter must be wider than 16 bits to get to 0x10001.
    const std::vector<uint8_t> child = Record("00 00 22 F1", {});
    std::vector<uint8_t> children;
    children.reserve(nChildren * child.size());
    for (uint32_t i = 0; i < nChildren; ++i)
        children.insert(children.end(), child.begin(), child.end());
    const std::vector<uint8_t> drawing = Record(DG, children);

    const std::unique_ptr<OfficeArtRecord> pRecord(
        OfficeArtRecord::CreateFromData(drawing.data(), static_cast<uint32_t>(drawing.size())));
    ASSERT_NE(pRecord, nullptr);
    const auto& container = static_cast<const OfficeArtContainerRecord&>(*pRecord);
    // Of 65537 children the first 65535 are kept and the last two dropped, so 0xFFFE is the
    // highest valid index.
    EXPECT_EQ(container.GetNumOfficeArtRecord(), 0xFFFF);
    EXPECT_NE(container.GetOfficeArtRecord(0xFFFE), nullptr);
}

TEST(OfficeArtRecordHostileInput, RandomDamageToRealTreesIsRefusedWithoutReadingPastTheBytes)
{
    const std::vector<uint8_t> uid(16, 0x5A);
    // 16 identifier bytes, one more byte and 6 image bytes make 23, or 31 with the header. That is
    // the 1F in fbseFixed below, so the undamaged tree agrees with itself.
    const std::vector<uint8_t> blip = Record("00 6E 1E F0", Join({uid, Hex("FF 89 50 4E 47 0D 0A")}));
    // Adds up to the 36 fixed bytes. The name length in the last group is 0, so the BLIP follows
    // directly.
    const std::vector<uint8_t> fbseFixed =
        Join({Hex("06 06"), uid, Hex("FF 00 1F 00 00 00 01 00 00 00 00 00 00 00"), Hex("00 00 06 00")});
    const std::vector<uint8_t> drawingGroup =
        Record("0F 00 00 F0",
               Join({Record("00 00 06 F0", Hex("01 08 00 00 02 00 00 00 02 00 00 00 01 00 00 00 01 00 00 00 "
                                               "02 00 00 00")),
                     Record("1F 00 01 F0", Record(FBSE, Join({fbseFixed, blip}))),
                     Record("23 00 0B F0", Hex("BF 00 08 00 08 00 80 C3 04 00 00 00 50 00 69 00")),
                     Record("40 00 1E F1", Hex("0D 00 00 08 0C 00 00 08 17 00 00 08 F7 00 00 10"))}));
    // Record works out the lengths at each level, so the trees start out whole and any fault comes
    // from the damage below.
    const std::vector<uint8_t> pictureShape =
        Record(SP, Join({Record("B2 04 0A F0", Hex("01 04 00 00 00 0A 00 00")),
                         Record("13 00 0B F0", Hex("04 41 01 00 00 00")),
                         Record(ANCHOR, Hex("02 00 01 00 00 02 02 00 00 00 03 00 00 03 04 00 80 00")),
                         Record(CLIENT_DATA, {})}));
    const std::vector<uint8_t> groupShape =
        Record(SP, Join({Record("01 00 09 F0", std::vector<uint8_t>(16, 0)),
                         Record("02 00 0A F0", Hex("00 04 00 00 05 00 00 00"))}));
    const std::vector<uint8_t> drawing =
        Record(DG, Join({Record("10 00 08 F0", Hex("03 00 00 00 03 04 00 00")),
                         Record("0F 00 03 F0", Join({groupShape, pictureShape}))}));
    const std::vector<uint8_t>* const TREES[] = {&drawingGroup, &drawing};

    // A fixed seed and the engine's raw output, so every run damages the same bytes.
    std::mt19937 random(20261226);
    uint32_t nMade = 0, nRefused = 0, nFailedChecks = 0;
    // The runs alternate between the two trees, 2000 each, and each starts from a fresh copy so
    // that damage does not pile up.
    for (int nRun = 0; nRun < 4000; ++nRun) {
        std::vector<uint8_t> bytes = *TREES[nRun % 2];
        // Makes one to four changes. A cut at offset 0 leaves nothing, and the test for empty then
        // prevents a remainder by zero in the next offset.
        for (uint32_t nDamage = 1 + random() % 4; nDamage > 0 && !bytes.empty(); --nDamage) {
            const size_t nOffset = random() % bytes.size();
            // Offset, value and kind are drawn in separate statements, which fixes the order of
            // the draws and with it the damage for a given seed.
            const uint32_t nValue = static_cast<uint32_t>(random());
            switch (random() % 4) {
            case 0:  // a byte
                bytes[nOffset] = static_cast<uint8_t>(nValue);
                break;
            case 1:  // cut short
                bytes.resize(nOffset);
                break;
            case 2:  // a record type or a length, small or near 4 GB
                if (nOffset + 4 <= bytes.size()) {
                    // For example, a value of 6 gives 0xFFFFFFF9, 4 gives 0xF004 and 5 gives 5. An
                    // offset in the last three bytes leaves the data as it is, since the word
                    // would not fit.
                    const uint32_t nWord = nValue % 3 == 0   ? 0xFFFFFFFF - nValue % 16
                                           : nValue % 3 == 1 ? 0xF000 + nValue % 0x30
                                                             : nValue % 400;
                    MutableByteView(bytes.data(), bytes.size()).SetUint32(nOffset, nWord);
                }
                break;
            default:  // a record version
                // Flipping the low nibble turns a container's 0F into 00, which fails the version
                // check. The offset is random, so other bytes are hit too.
                bytes[nOffset] ^= 0x0F;
                break;
            }
        }
        // Captures the bytes by reference, so the call in the handler parses exactly the data that
        // failed.
        const auto parseAndWalk = [&bytes] {
            const std::unique_ptr<OfficeArtRecord> pRecord(
                OfficeArtRecord::CreateFromData(bytes.data(), static_cast<uint32_t>(bytes.size())));
            uint32_t nMaxDepth = 0;
            if (pRecord != nullptr)
                Walk(*pRecord, 0, &nMaxDepth);
            return pRecord != nullptr;
        };
        try {
            // The call runs before either counter is chosen, so a throw leaves both unchanged and
            // the run is counted once, as a failed check.
            ++(parseAndWalk() ? nMade : nRefused);
        } catch (const std::runtime_error&) {
            ++nFailedChecks;
            TestSupport::CarryOnAfterFailedChecks carryOn;
            parseAndWalk();
        }
    }
    // The damage reaches every outcome, so each path above has run.
    EXPECT_GT(nMade, 0u);
    EXPECT_GT(nRefused, 0u);
    EXPECT_GT(nFailedChecks, 0u);
}
