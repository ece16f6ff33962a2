/*
 * Fills a record list with the globals substream of a save, in the order Write lays down. The
 * styles are passed over three times, as fonts, as cell formats and as exact colours, and are tied
 * together by index alone. Two steps depend on byte positions: the string index takes the list's
 * size just before the strings are added, and the sheet records get their positions last, once the
 * EOF has fixed the substream's length. The worksheets must therefore know their stream sizes, and
 * have filled the string, range and picture tables, before Write runs.
 */
#include "Biff/WorkbookGlobalsWriter.h"

#include <limits>
#include <string>

#include "Biff/BiffRecord/Backup.h"
#include "Biff/BiffRecord/BiffRecord.h"
#include "Biff/BiffRecord/BofRecord.h"
#include "Biff/BiffRecord/BookBool.h"
#include "Biff/BiffRecord/BookExtRecord.h"
#include "Biff/BiffRecord/BuiltInFnGroupCount.h"
#include "Biff/BiffRecord/CalcPrecision.h"
#include "Biff/BiffRecord/CodePage.h"
#include "Biff/BiffRecord/DSF.h"
#include "Biff/BiffRecord/Date1904.h"
#include "Biff/BiffRecord/Excel9File.h"
#include "Biff/BiffRecord/ExtSstRecord.h"
#include "Biff/BiffRecord/ExternSheetRecord.h"
#include "Biff/BiffRecord/Font.h"
#include "Biff/BiffRecord/Format.h"
#include "Biff/BiffRecord/HideObj.h"
#include "Biff/BiffRecord/InterfaceEnd.h"
#include "Biff/BiffRecord/InterfaceHdr.h"
#include "Biff/BiffRecord/Mms.h"
#include "Biff/BiffRecord/MsoDrawingGroupRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFBSERecord.h"
#include "Biff/BiffRecord/Password.h"
#include "Biff/BiffRecord/Prot4Rev.h"
#include "Biff/BiffRecord/Prot4RevPass.h"
#include "Biff/BiffRecord/Protect.h"
#include "Biff/BiffRecord/RRTabId.h"
#include "Biff/BiffRecord/RefreshAll.h"
#include "Biff/BiffRecord/SheetRecord.h"
#include "Biff/BiffRecord/SstRecord.h"
#include "Biff/BiffRecord/SupBookRecord.h"
#include "Biff/BiffRecord/WinProtect.h"
#include "Biff/BiffRecord/Window1.h"
#include "Biff/BiffRecord/WriteAccess.h"
#include "Biff/BiffRecord/XF.h"
#include "Biff/BiffRecord/XFCRC.h"
#include "Biff/BiffRecord/XFExt.h"
#include "Biff/BiffRecordList.h"
#include "Biff/BiffWorkbookGlobals.h"
#include "Biff/BiffWorksheet.h"
#include "Biff/DefaultPalette.h"
#include "Biff/FileUnits.h"
#include "model/Color.h"
#include "model/ReportAssertFailure.h"
#include "model/Style.h"
#include "model/WorkbookGlobals.h"

namespace Ledgerkite {

namespace {

const uint16_t GENERAL_FORMAT_INDEX = 164;
const uint16_t STYLE_XF_FORMAT_INDEX = 43;
const uint32_t NUM_STYLE_XF = WorkbookGlobals::FIRST_CELL_XF_INDEX;
const uint8_t FONT_UNUSED_BYTE = 0xB5;
// Marks a missing colour. WriteFonts and WriteCellFormats replace it with a default index, so it
// does not reach a FONT or XF record.
const uint8_t NO_COLOUR = 254;

// The drawing group's fixed part: the DggContainer and BStore headers, the
// FDGG block, the FOPT of three properties and the split-menu colours.
const uint64_t DRAWING_GROUP_FIXED_SIZE = 98;

// The sign of a difference drops out: -20 and 20 both give 400. For differences up to 255 the sum
// of three squares is at most 195075, well within 32 bits.
uint32_t Square(int32_t nValue)
{
    return static_cast<uint32_t>(nValue * nValue);
}

}  // namespace

// The worksheet vector is kept by reference, so it must outlive the writer. The writer serves one
// Write: a second call would append to the XF and sheet record vectors of the first.
WorkbookGlobalsWriter::WorkbookGlobalsWriter(const WorkbookGlobals* pGlobals,
                                             const std::vector<Worksheet*>& worksheets, BiffRecordList* pList)
    : m_pGlobals(pGlobals), m_worksheets(worksheets), m_pList(pList)
{
}

bool WorkbookGlobalsWriter::Write()
{
    WriteBof();
    WritePreamble();
    WriteFonts();
    WriteFormat();
    WriteCellFormats();
    WriteCellFormatExtensions();
    WriteWorksheetNames();
    WriteExternalReferences();
    if (!WriteDrawingGroup())
        return false;
    // Nothing may be inserted in front of the strings after this step, because their position is
    // taken from what the list holds now.
    WriteSharedStrings();
    WriteBookExtension();
    WriteEof();
    // Runs after the EOF, since a record added later would shift the worksheets behind the
    // positions stored here.
    return SetWorksheetPositions();
}

// Adds up sizes without building a record, in 64 bits, so that a total beyond 32 bits reaches the
// check in WriteDrawingGroup unwrapped.
uint64_t WorkbookGlobalsWriter::GetDrawingGroupTotalSize(const WorkbookGlobals* pGlobals)
{
    const uint32_t nPictures = pGlobals->GetNumPictureEntry();
    if (nPictures == 0)
        return 0;
    uint64_t nDataSize = DRAWING_GROUP_FIXED_SIZE;
    for (uint32_t i = 0; i < nPictures; ++i)
        nDataSize += OfficeArtFBSERecord::GetWriteSizeOf(pGlobals->GetPictureEntry(i));
    // Rounded up, as a last chunk that is only partly filled still needs a header: one byte more
    // than a full chunk makes two chunks.
    const uint64_t nNumChunk = (nDataSize + BiffRecord::MAX_DATA_SIZE - 1) / BiffRecord::MAX_DATA_SIZE;
    return nDataSize + nNumChunk * BiffRecordHeader::SIZE_ON_DISK;
}

uint8_t WorkbookGlobalsWriter::GetPaletteIndex(const Color* pColor)
{
    if (pColor == nullptr)
        return NO_COLOUR;
    uint16_t nBest = 0;
    uint32_t nBestDistance = std::numeric_limits<uint32_t>::max();
    // Only the custom entries are searched, so a match does not lie below
    // NUM_DEFAULT_PALETTE_ENTRY; i is the offset behind that base, which the return adds again.
    for (uint16_t i = 0; i < BiffWorkbookGlobals::NUM_CUSTOM_PALETTE_ENTRY; ++i) {
        const Color entry = DefaultPalette::GetColour(BiffWorkbookGlobals::NUM_DEFAULT_PALETTE_ENTRY + i);
        // Squared distance orders the entries as the true distance would, without a root. Colour
        // (250, 10, 0) lies 25 + 100 + 0 = 125 from an entry (255, 0, 0).
        const uint32_t nDistance = Square(int32_t(pColor->GetRed()) - entry.GetRed()) +
                                   Square(int32_t(pColor->GetGreen()) - entry.GetGreen()) +
                                   Square(int32_t(pColor->GetBlue()) - entry.GetBlue());
        // With <= the last of several equal entries would win instead of the first.
        if (nDistance < nBestDistance) {
            nBest = i;
            nBestDistance = nDistance;
        }
    }
    return static_cast<uint8_t>(BiffWorkbookGlobals::NUM_DEFAULT_PALETTE_ENTRY + nBest);
}

void WorkbookGlobalsWriter::WriteBof()
{
    m_pList->AddNewRecord<BofRecord>(BofRecord::BOF_TYPE_WORKBOOK_GLOBALS);
}

// Settings every saved workbook carries; only RRTABID depends on the workbook.
void WorkbookGlobalsWriter::WritePreamble()
{
    m_pList->AddNewRecord<InterfaceHdr>();
    m_pList->AddNewRecord<Mms>();
    m_pList->AddNewRecord<InterfaceEnd>();
    m_pList->AddNewRecord<WriteAccess>();
    m_pList->AddNewRecord<CodePage>();
    m_pList->AddNewRecord<DSF>();
    m_pList->AddNewRecord<Excel9File>();
    m_pList->AddNewRecord<RRTabId>(static_cast<uint16_t>(m_worksheets.size()));
    m_pList->AddNewRecord<BuiltInFnGroupCount>();
    m_pList->AddNewRecord<WinProtect>();
    m_pList->AddNewRecord<Protect>();
    m_pList->AddNewRecord<Password>();
    m_pList->AddNewRecord<Prot4Rev>();
    m_pList->AddNewRecord<Prot4RevPass>();
    m_pList->AddNewRecord<Window1>();
    m_pList->AddNewRecord<Backup>();
    m_pList->AddNewRecord<HideObj>();
    m_pList->AddNewRecord<Date1904>();
    m_pList->AddNewRecord<CalcPrecision>();
    m_pList->AddNewRecord<RefreshAll>();
    m_pList->AddNewRecord<BookBool>();
}

// FONT 0 is the workbook's default font; FONT k + 1 is style k's.
void WorkbookGlobalsWriter::WriteFonts()
{
    m_pList->AddNewRecord<Font>("Calibri", 220, BiffWorkbookGlobals::PALETTE_INDEX_DEFAULT_FONT_AUTOMATIC,
                                false, false, Style::UNDERLINE_NONE, false, FONT_UNUSED_BYTE);
    for (uint16_t k = 0; k < m_pGlobals->GetNumStyle(); ++k) {
        const Style* pStyle = m_pGlobals->GetStyleByIndex(k);
        const uint8_t nColourIndex = GetPaletteIndex(pStyle->GetColor());
        m_pList->AddNewRecord<Font>(
            pStyle->GetFont(), FileUnits::ToFontHeight(pStyle->GetSize()),
            nColourIndex == NO_COLOUR ? BiffWorkbookGlobals::PALETTE_INDEX_DEFAULT_FONT_AUTOMATIC
                                      : nColourIndex,
            pStyle->GetBold(), pStyle->GetItalic(), pStyle->GetUnderline(), false, FONT_UNUSED_BYTE);
    }
}

void WorkbookGlobalsWriter::WriteFormat()
{
    m_pList->AddNewRecord<Format>(GENERAL_FORMAT_INDEX, "General");
}

// The 15 style XFs, then cell XF 15 + k for style k, then the checksum over
// all of them that lets readers trust the XFEXT records.
void WorkbookGlobalsWriter::WriteCellFormats()
{
    // These hold the places in front of the cell XFs. One more or one fewer would shift the XF
    // index of each style.
    for (uint32_t i = 0; i < NUM_STYLE_XF; ++i) {
        XF* pStyleXf = m_pList->AddNewRecord<XF>(0, STYLE_XF_FORMAT_INDEX, true, 0xFFF, true, false, true,
                                                 true, true, true, 0, 0, 0, 0, 0, 0, 0, 0, true, 0,
                                                 BiffWorkbookGlobals::PALETTE_INDEX_DEFAULT_FOREGROUND,
                                                 BiffWorkbookGlobals::PALETTE_INDEX_DEFAULT_BACKGROUND);
        m_pXfVector.push_back(pStyleXf);
    }
    for (uint16_t k = 0; k < m_pGlobals->GetNumStyle(); ++k) {
        const uint8_t nFillIndex = GetPaletteIndex(m_pGlobals->GetStyleByIndex(k)->GetBackgroundColor());
        XF* pCellXf = m_pList->AddNewRecord<XF>(
            static_cast<uint16_t>(k + 1),
            nFillIndex == NO_COLOUR ? BiffWorkbookGlobals::PALETTE_INDEX_DEFAULT_FOREGROUND : nFillIndex,
            true);
        // Kept in the order of the list: StyleReader checks the XFCRC against the XFs in the order
        // it reads them.
        m_pXfVector.push_back(pCellXf);
    }
    // Must follow the last XF. When the check fails on loading, StyleReader ignores the XFEXT
    // colours and the styles keep the palette's nearest ones.
    m_pList->AddNewRecord<XFCRC>(m_pXfVector);
}

// The exact colours; the palette indexes of FONT and XF are only the nearest.
void WorkbookGlobalsWriter::WriteCellFormatExtensions()
{
    for (uint16_t k = 0; k < m_pGlobals->GetNumStyle(); ++k) {
        const Style* pStyle = m_pGlobals->GetStyleByIndex(k);
        // The index ties the extension to its XF: style 2 goes with XF 17. The fill colour comes
        // first, then the text colour.
        m_pList->AddNewRecord<XFExt>(static_cast<uint16_t>(WorkbookGlobals::FIRST_CELL_XF_INDEX + k),
                                     pStyle->GetBackgroundColor(), pStyle->GetColor());
    }
}

// The positions are not known yet, so the records are remembered in worksheet order;
// SetWorksheetPositions relies on entry j belonging to worksheet j.
void WorkbookGlobalsWriter::WriteWorksheetNames()
{
    for (const Worksheet* pWorksheet : m_worksheets) {
        m_pSheetRecordVector.push_back(m_pList->AddNewRecord<SheetRecord>(pWorksheet->GetName()));
    }
}

// Only formulas with worksheet-qualified references need these tables.
void WorkbookGlobalsWriter::WriteExternalReferences()
{
    const uint32_t nRanges = m_pGlobals->GetNumWorksheetRange();
    if (nRanges == 0)
        return;
    std::vector<WorksheetRange> ranges;
    ranges.reserve(nRanges);
    // Formulas name a range by its index, so the order of the table must be kept.
    for (uint32_t i = 0; i < nRanges; ++i)
        ranges.push_back(m_pGlobals->GetWorksheetRange(static_cast<uint16_t>(i)));
    // Comes before EXTERNSHEET, whose entries refer to it.
    m_pList->AddNewRecord<SupBookRecord>(static_cast<uint16_t>(m_worksheets.size()));
    m_pList->AddNewRecord<ExternSheetRecord>(&ranges);
}

// The picture bytes are counted before the drawing group copies them, so a
// store too large for its size fields is refused before anything is built.
bool WorkbookGlobalsWriter::WriteDrawingGroup()
{
    const uint64_t nTotalSize = GetDrawingGroupTotalSize(m_pGlobals);
    // A size of 0 means no pictures: no record is written, and that counts as success.
    if (nTotalSize == 0)
        return true;
    if (!LK_CHECK(nTotalSize <= std::numeric_limits<uint32_t>::max()))
        return false;
    m_pList->AddNewRecord<MsoDrawingGroupRecord>(m_pGlobals);
    return true;
}

// EXTSST indexes the strings by stream position: the globals substream starts
// the stream, so the list's size is where SST begins.
void WorkbookGlobalsWriter::WriteSharedStrings()
{
    const uint32_t nStrings = m_pGlobals->GetNumSharedString();
    if (nStrings == 0)
        return;
    std::vector<std::string> strings;
    strings.reserve(nStrings);
    // Cells refer to a string by its index, so the strings are copied in index order, without
    // sorting or merging.
    for (uint32_t i = 0; i < nStrings; ++i)
        strings.emplace_back(m_pGlobals->GetSharedStringByIndex(i));
    // Read before the SST is added; afterwards the size would give the position behind it.
    const uint32_t nSstPosition = m_pList->GetSize();
    SstRecord* pSstRecord = m_pList->AddNewRecord<SstRecord>(std::move(strings));
    // Needs the finished SST record, because the local vector has been moved into it and no longer
    // holds the strings.
    m_pList->AddNewRecord<ExtSstRecord>(nSstPosition, pSstRecord);
}

void WorkbookGlobalsWriter::WriteBookExtension()
{
    m_pList->AddNewRecord<BookExtRecord>();
}

void WorkbookGlobalsWriter::WriteEof()
{
    // An EOF has no data, only its header.
    m_pList->AddNewRecord<BiffRecord>(BiffRecord::TYPE_EOF, 0);
}

// Starts at the end of the globals and adds up the worksheets' sizes. With globals of 1000 bytes
// and worksheets of 300 and 200, the positions are 1000 and 1300, and the end is 1500.
bool WorkbookGlobalsWriter::SetWorksheetPositions()
{
    uint64_t nPosition = m_pList->GetSize();
    for (size_t j = 0; j < m_worksheets.size(); ++j) {
        // Checked in 64 bits before the cast, which would otherwise cut a large position down to a
        // wrong one.
        if (!LK_CHECK(nPosition <= std::numeric_limits<uint32_t>::max()))
            return false;
        m_pSheetRecordVector[j]->SetStreamPosition(static_cast<uint32_t>(nPosition));
        // The cast is not checked at run time: the worksheets handed to the writer must be
        // BiffWorksheet objects.
        nPosition += static_cast<const BiffWorksheet*>(m_worksheets[j])->GetStreamSize();
    }
    // The loop checks only where worksheets begin; this covers the end of the last one.
    return LK_CHECK(nPosition <= std::numeric_limits<uint32_t>::max());
}

}  // namespace Ledgerkite
