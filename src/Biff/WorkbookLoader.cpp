#include "Biff/WorkbookLoader.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "Biff/BiffRecord/BiffRecord.h"
#include "Biff/BiffRecord/BiffRecordHeader.h"
#include "Biff/BiffRecord/BofRecord.h"
#include "Biff/BiffWorkbookGlobals.h"
#include "Biff/BiffWorksheet.h"
#include "Biff/RecordMemory.h"
#include "Biff/SubstreamWalk.h"
#include "Biff/WorkbookStreamName.h"
#include "Biff/WorksheetNaming.h"
#include "model/ReportAssertFailure.h"
#include "model/Workbook.h"
#include "model/WorkbookImplementation.h"
#include "storage/Stream.h"

namespace Ledgerkite {

namespace {

// Padding is looked for in pieces of this size.
const uint32_t PADDING_PIECE_SIZE = 4096;
// What a failed check reports for a record out of its place in the stream: a
// top-level record that opens no substream, a sheet in front of the globals.
const char* const RECORD_OUT_OF_PLACE = "false";

}  // namespace

WorkbookLoader::WorkbookLoader(Workbook* pWorkbook)
    : m_pWorkbook(pWorkbook),
      m_compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                     CompoundFile::SHORT_STREAM_CUTOFF)
{
}

bool WorkbookLoader::Load(const char* szPath)
{
    if (!OpenWorkbookStream(szPath))
        return false;
    if (!ReadSubstreams())
        return false;
    NameWorksheets();
    EnsureWorksheet();
    return true;
}

bool WorkbookLoader::OpenWorkbookStream(const char* szPath)
{
    if (!m_compoundFile.Load(szPath))
        return false;
    m_pStream = m_compoundFile.GetStream(WORKBOOK_STREAM_NAME);
    if (m_pStream == nullptr)
        return false;
    m_pStream->Seek(0);
    return true;
}

bool WorkbookLoader::ReadSubstreams()
{
    while (m_pStream->GetOffset() < m_pStream->GetSize() && !SkipPadding()) {
        // Every record at this level opens a substream, so it is made in the
        // memory of the list that is to hold that substream.
        OpenedSubstream opened{std::make_unique<RecordMemory>(), nullptr};
        const uint32_t nRecordPosition = m_pStream->GetOffset();
        OwnedRecord<BiffRecord> pBiffRecord = BiffRecord::CreateFromStream(m_pStream, *opened.pMemory);
        // Past a failed check a header that cannot be read leaves the stream where it was.
        if (!LK_CHECK(m_pStream->GetOffset() > nRecordPosition))
            return false;
        if (!LK_CHECK_TEXT(pBiffRecord->GetType() == BiffRecord::TYPE_BOF, RECORD_OUT_OF_PLACE))
            return false;
        opened.pBofRecord =
            OwnedRecord<BofRecord>(static_cast<BofRecord*>(pBiffRecord.release()), pBiffRecord.get_deleter());
        if (!ReadSubstream(std::move(opened), nRecordPosition))
            return false;
    }
    // A stream without globals has nothing the worksheets could refer to.
    return m_pGlobals != nullptr;
}

bool WorkbookLoader::SkipPadding()
{
    // A record header of zeros is never a BOF: either padding begins or the
    // record fails as any other one outside a substream.
    const uint32_t nOffset = m_pStream->GetOffset();
    std::vector<uint8_t> piece;
    for (uint32_t nLeft = GetStreamBytesLeft(m_pStream); nLeft != 0;) {
        const uint32_t nPieceSize = piece.empty() ? std::min(nLeft, BiffRecordHeader::SIZE_ON_DISK)
                                                  : std::min(nLeft, PADDING_PIECE_SIZE);
        piece.assign(nPieceSize, 0);
        const uint32_t nPieceOffset = m_pStream->GetOffset();
        m_pStream->Read(nPieceSize, piece.data());
        // Past a failed check a stream whose sectors end before its size
        // reads nothing more: what is left cannot be looked at.
        if (!LK_CHECK(m_pStream->GetOffset() == nPieceOffset + nPieceSize))
            return true;
        nLeft -= nPieceSize;
        if (std::any_of(piece.begin(), piece.end(), [](uint8_t nByte) { return nByte != 0; })) {
            m_pStream->Seek(nOffset);
            return false;
        }
    }
    return true;
}

bool WorkbookLoader::ReadSubstream(OpenedSubstream opened, uint32_t nBofPosition)
{
    const uint16_t nBofType = opened.pBofRecord->GetBofType();
    if (nBofType == BofRecord::BOF_TYPE_WORKBOOK_GLOBALS) {
        ReadGlobals(std::move(opened));
        return true;
    }
    if (nBofType == BofRecord::BOF_TYPE_WORKSHEET) {
        // A worksheet needs the globals in front of it; such a stream is refused whole.
        if (m_pGlobals == nullptr)
            return false;
        ReadWorksheet(std::move(opened), nBofPosition);
        return true;
    }
    // Chart sheets, macro sheets and the like have no place in the model and
    // are left out. Like every sheet they follow the globals: in front of
    // them such a BOF is damage.
    if (!LK_CHECK_TEXT(m_pGlobals != nullptr, RECORD_OUT_OF_PLACE))
        return false;
    return SkipSubstream();
}

void WorkbookLoader::ReadGlobals(OpenedSubstream opened)
{
    // Loaded cells name the styles of the first globals: a second one would
    // replace them under the worksheets already read.
    if (!LK_CHECK_TEXT(m_pGlobals == nullptr, "second workbook-globals substream"))
        return;
    m_pGlobals = new BiffWorkbookGlobals(std::move(opened), m_pStream);
    m_pWorkbook->GetImplementation()->SetWorkbookGlobals(m_pGlobals);
}

void WorkbookLoader::ReadWorksheet(OpenedSubstream opened, uint32_t nBofPosition)
{
    WorkbookImplementation* pWorkbook = m_pWorkbook->GetImplementation();
    const size_t nNumWorksheet = pWorkbook->GetWorksheetVector().size();
    if (!LK_CHECK(nNumWorksheet < WorkbookImplementation::MAX_NUM_WORKSHEET))
        return;
    std::unique_ptr<BiffWorksheet> pWorksheet(
        new BiffWorksheet(m_pWorkbook, m_pGlobals, std::move(opened), m_pStream));
    if (!pWorkbook->AppendWorksheet(pWorksheet.get()))
        return;
    pWorksheet.release();
    m_nWorksheetBofPositionVector.push_back(nBofPosition);
}

bool WorkbookLoader::SkipSubstream()
{
    // Only the record headers are read: the records of a sheet that is left
    // out are never decoded, so nothing in them can fail the load.
    SubstreamWalk walk;
    walk.Step(BiffRecord::TYPE_BOF);
    while (!walk.IsAtEnd()) {
        if (!LK_CHECK(GetStreamBytesLeft(m_pStream) >= BiffRecordHeader::SIZE_ON_DISK))
            return false;
        const uint32_t nRecordPosition = m_pStream->GetOffset();
        const BiffRecordHeader header = BiffRecordHeader::Read(m_pStream);
        if (!LK_CHECK(header.nSize <= GetStreamBytesLeft(m_pStream)))
            return false;
        m_pStream->Seek(m_pStream->GetOffset() + header.nSize);
        // Past a failed check a stream whose sectors end before its size reads
        // nothing; the same header must not be read again and again.
        if (!LK_CHECK(m_pStream->GetOffset() > nRecordPosition))
            return false;
        walk.Step(header.nType);
    }
    return true;
}

void WorkbookLoader::NameWorksheets()
{
    WorksheetNaming(m_pGlobals->GetBoundSheets())
        .NameWorksheets(m_pWorkbook->GetImplementation(), m_nWorksheetBofPositionVector);
}

void WorkbookLoader::EnsureWorksheet()
{
    if (m_pWorkbook->GetNumWorksheet() == 0)
        m_pWorkbook->CreateWorksheet();
}

}  // namespace Ledgerkite
