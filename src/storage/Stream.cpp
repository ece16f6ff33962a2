/*
 * Keeps a decoded copy of one entry stored in a sector, together with the chain of sectors that
 * carries the stream's bytes. Setters change the copy and write it back at once. The size decides
 * whether the chain uses short or ordinary sectors, and SetSize moves the data to a new chain when
 * that choice changes. The constructor makes an empty chain, so existing data can be read only
 * after LoadSectorChain. Read, Write and Seek share the chain's offset, and Write enlarges the
 * stream before it copies.
 */
#include "storage/Stream.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#include <utf8.h>

#include "model/ByteView.h"
#include "model/MutableByteView.h"
#include "model/ReportAssertFailure.h"
#include "model/Utf16Text.h"
#include "storage/CompoundFile.h"
#include "storage/Sector.h"
#include "storage/SectorAllocationTable.h"
#include "storage/SectorChain.h"

namespace Ledgerkite {

// Decodes field by field at fixed byte offsets, so padding in the struct does not matter. Write
// uses the same offsets, and a change to one must be made in the other.
void Stream::DataStruct::Read(const uint8_t* pEntry)
{
    const ByteView view(pEntry, ENTRY_SIZE);
    for (uint32_t i = 0; i < NUM_NAME_UNIT; ++i)
        sName[i] = view.GetUint16(2 * i);
    nNameLength = view.GetUint16(64);
    nType = view.GetUint8(66);
    nColor = view.GetUint8(67);
    nLeftSiblingId = view.GetInt32(68);
    nRightSiblingId = view.GetInt32(72);
    nChildId = view.GetInt32(76);
    std::memcpy(aClassId, view.GetSubView(80, sizeof(aClassId)).GetData(), sizeof(aClassId));
    nStateBits = view.GetUint32(96);
    nCreationTime = view.GetUint64(100);
    nModificationTime = view.GetUint64(108);
    nStartSectorId = view.GetInt32(START_SECTOR_OFFSET);
    nSize = view.GetUint32(START_SECTOR_OFFSET + 4);
    nSizeHigh = view.GetUint32(124);
}

void Stream::DataStruct::Write(uint8_t* pEntry) const
{
    const MutableByteView view(pEntry, ENTRY_SIZE);
    for (uint32_t i = 0; i < NUM_NAME_UNIT; ++i)
        view.SetUint16(2 * i, sName[i]);
    view.SetUint16(64, nNameLength);
    view.SetUint8(66, nType);
    view.SetUint8(67, nColor);
    view.SetUint32(68, uint32_t(nLeftSiblingId));
    view.SetUint32(72, uint32_t(nRightSiblingId));
    view.SetUint32(76, uint32_t(nChildId));
    view.SetBytes(80, aClassId, sizeof(aClassId));
    view.SetUint32(96, nStateBits);
    view.SetUint64(100, nCreationTime);
    view.SetUint64(108, nModificationTime);
    view.SetUint32(START_SECTOR_OFFSET, uint32_t(nStartSectorId));
    view.SetUint32(START_SECTOR_OFFSET + 4, nSize);
    view.SetUint32(124, nSizeHigh);
}

Stream::Stream(int32_t nStreamId, uint32_t nShortStreamCutoff, Sector* pSector, uint32_t nOffset,
               CompoundFile* pCompoundFile)
    : m_nStreamId(nStreamId),
      m_nShortStreamCutoff(nShortStreamCutoff),
      m_pSector(pSector),
      m_nEntryOffset(nOffset),
      m_pSectorChain(nullptr),
      m_pCompoundFile(pCompoundFile)
{
    uint8_t aEntry[ENTRY_SIZE];
    pSector->GetData(nOffset, ENTRY_SIZE, aEntry);
    m_dataStruct.Read(aEntry);
    // Stream 0 is taken as the root whatever type its entry holds. This must come before the chain
    // is created, because IsShort looks at the type to choose the sector size.
    if (nStreamId == 0)
        m_dataStruct.nType = TYPE_ROOT_STORAGE;
    if (pCompoundFile != nullptr && m_dataStruct.nType != TYPE_EMPTY)
        m_pSectorChain = CreateSectorChain(m_dataStruct.nSize);
}

Stream::~Stream()
{
    delete m_pSectorChain;
}

void Stream::WriteBack()
{
    uint8_t aEntry[ENTRY_SIZE];
    m_dataStruct.Write(aEntry);
    m_pSector->SetData(m_nEntryOffset, ENTRY_SIZE, aEntry);
}

// Writes just the start sector and the size, the two adjacent fields SetSize changes, and leaves
// the rest of the entry in the sector untouched.
void Stream::WriteBackAllocation()
{
    uint8_t aFields[8];
    const MutableByteView view(aFields, sizeof(aFields));
    view.SetUint32(0, uint32_t(m_dataStruct.nStartSectorId));
    view.SetUint32(4, m_dataStruct.nSize);
    m_pSector->SetData(m_nEntryOffset + START_SECTOR_OFFSET, sizeof(aFields), aFields);
}

void Stream::SetColor(uint8_t nColor)
{
    m_dataStruct.nColor = nColor;
    WriteBack();
}

void Stream::SetLeftSiblingId(int32_t nId)
{
    m_dataStruct.nLeftSiblingId = nId;
    WriteBack();
}

void Stream::SetRightSiblingId(int32_t nId)
{
    m_dataStruct.nRightSiblingId = nId;
    WriteBack();
}

void Stream::SetChildId(int32_t nId)
{
    m_dataStruct.nChildId = nId;
    WriteBack();
}

// The cutoff itself is not short: with a cutoff of 4096, a stream of 4095 bytes uses short sectors
// and one of 4096 does not. The root uses ordinary sectors at any size.
bool Stream::IsShort(uint32_t nSize) const
{
    return m_dataStruct.nType != TYPE_ROOT_STORAGE && nSize < m_nShortStreamCutoff;
}

uint32_t Stream::GetSectorSizeFor(uint32_t nSize) const
{
    return m_pCompoundFile->GetSectorSize(IsShort(nSize));
}

SectorChain* Stream::CreateSectorChain(uint32_t nSize) const
{
    return new SectorChain(GetSectorSizeFor(nSize));
}

bool Stream::CheckSectorChain() const
{
    LK_ASSERT(m_pSectorChain);
    return m_pSectorChain != nullptr;
}

void Stream::LoadSectorChain()
{
    // The short flag comes from the same stored size that chose the chain's sector size, so the
    // two agree.
    if (CheckSectorChain())
        m_pCompoundFile->LoadSectorChain(m_pSectorChain, m_dataStruct.nStartSectorId,
                                         IsShort(m_dataStruct.nSize));
}

void Stream::SetType(int eType, uint32_t nSize)
{
    LK_ASSERT(m_dataStruct.nType == TYPE_EMPTY);
    LK_ASSERT(eType != TYPE_ROOT_STORAGE);
    // The type must be set before SetSize, which refuses an empty entry. SetSize does not store
    // the type, hence the full WriteBack at the end.
    m_dataStruct.nType = uint8_t(eType);
    delete m_pSectorChain;
    m_pSectorChain = CreateSectorChain(m_dataStruct.nSize);
    SetSize(nSize);
    WriteBack();
}

void Stream::GrowSectorChain(SectorChain* pSectorChain, uint32_t nNumSector)
{
    // Only adds sectors, and leaves the chain shorter than asked when the container cannot supply
    // one.
    while (pSectorChain->GetNumSector() < nNumSector) {
        if (!m_pCompoundFile->AppendSectorToChain(pSectorChain))
            return;
    }
}

bool Stream::SetSize(uint32_t nSize)
{
    if (m_dataStruct.nType == TYPE_EMPTY)
        return false;
    const uint32_t nSectorSize = GetSectorSizeFor(nSize);
    // nSize / S + 1 sectors must still have a byte count that fits in 32 bits.
    if (!LK_CHECK(nSize / nSectorSize < UINT32_MAX / nSectorSize))
        return false;
    const uint32_t nOldSize = m_dataStruct.nSize;
    // The new size is stored before any move because MoveToSectorChain takes it from here; the old
    // one is passed separately.
    m_dataStruct.nSize = nSize;
    if (m_pSectorChain == nullptr)
        m_pSectorChain = new SectorChain(nSectorSize);
    // One sector more than the whole ones: with 512-byte sectors, sizes 0 to 511 need one and 512
    // needs two. Even an empty stream thus asks for a start sector. A smaller size within the same
    // kind of sector keeps the sectors it has.
    const uint32_t nNumSector = nSize / nSectorSize + 1;
    if (m_pSectorChain->GetSectorSize() == nSectorSize) {
        GrowSectorChain(m_pSectorChain, nNumSector);
    } else {
        // Owned here until it replaces the old chain: growing it may fail a
        // check in a loaded container whose table names sectors the file lacks.
        std::unique_ptr<SectorChain> pNewChain(new SectorChain(nSectorSize));
        GrowSectorChain(pNewChain.get(), nNumSector);
        MoveToSectorChain(std::move(pNewChain), nOldSize);
    }
    // A move replaces the first sector, so the start id is taken again from whichever chain is now
    // in place.
    if (m_pSectorChain->GetNumSector() != 0)
        m_dataStruct.nStartSectorId = m_pSectorChain->GetSector(0)->GetSectorId();
    WriteBackAllocation();
    return true;
}

// Copies the bytes both sizes have in common: 1000 when growing from 1000 to 5000, and also when
// shrinking from 5000 to 1000. The position carries over, cut to the new chain's end if it lies
// beyond.
void Stream::MoveToSectorChain(std::unique_ptr<SectorChain> pNewChain, uint32_t nOldSize)
{
    SectorChain* pOldChain = m_pSectorChain;
    // One side of a move is always below the cutoff, so this stays small.
    std::vector<uint8_t> buffer(std::min(nOldSize, m_dataStruct.nSize));
    pOldChain->GetData(0, uint32_t(buffer.size()), buffer.data());
    pNewChain->SetData(0, uint32_t(buffer.size()), buffer.data());
    pNewChain->Seek(std::min(pOldChain->GetOffset(), pNewChain->GetDataSize()));

    // Short and ordinary sectors have separate tables, so the old chain's kind picks the table.
    // Its entries are freed while the chain still exists to give the sector ids.
    SectorAllocationTable* pOldTable =
        m_pCompoundFile->GetSectorAllocationTable(m_pCompoundFile->IsShortSectorChain(pOldChain));
    for (uint32_t i = 0; i < pOldChain->GetNumSector(); ++i)
        pOldTable->SetEntry(pOldChain->GetSector(i)->GetSectorId(), SectorAllocationTable::FREE_SECTOR);
    delete pOldChain;
    m_pSectorChain = pNewChain.release();
}

void Stream::Read(uint32_t nSize, void* pDestination)
{
    if (CheckSectorChain())
        m_pSectorChain->Read(nSize, pDestination);
}

// Leaves the offset where it is, and tests the range itself so that looking past the end gives a
// plain false instead of a failed check in the chain.
bool Stream::Peek(uint32_t nSize, void* pDestination) const
{
    if (!CheckSectorChain())
        return false;
    // A damaged file's sectors may end before the size its entry gives: only
    // what they hold can be looked at.
    const uint32_t nReadableSize = std::min(m_dataStruct.nSize, m_pSectorChain->GetDataSize());
    const uint32_t nOffset = m_pSectorChain->GetOffset();
    if (nOffset > nReadableSize || nSize > nReadableSize - nOffset)
        return false;
    return m_pSectorChain->GetData(nOffset, nSize, pDestination);
}

void Stream::Write(uint32_t nSize, const void* pSource)
{
    if (!CheckSectorChain())
        return;
    const uint32_t nOffset = m_pSectorChain->GetOffset();
    LK_ASSERT(nSize <= UINT32_MAX - nOffset);
    // The size has to grow first, since the chain refuses a range past its end. With a cutoff of
    // 4096, writing 10 bytes at 4090 raises the size to 4100 and may replace the chain, so the
    // write below goes through the member again; the move has kept the offset.
    if (nOffset + nSize > m_dataStruct.nSize)
        SetSize(nOffset + nSize);
    m_pSectorChain->Write(nSize, pSource);
}

void Stream::Seek(uint32_t nOffset)
{
    if (CheckSectorChain())
        m_pSectorChain->Seek(nOffset);
}

uint32_t Stream::GetOffset() const
{
    return CheckSectorChain() ? m_pSectorChain->GetOffset() : 0;
}

uint32_t Stream::GetNumNameUnit() const
{
    // The stored length is in bytes and counts the terminator: for "Data" it is 10, which gives 5
    // units, and the search stops at the zero in unit 4. The limit keeps an oversized length
    // inside the array.
    const uint32_t nNumUnit = std::min<uint32_t>(m_dataStruct.nNameLength / 2, NUM_NAME_UNIT);
    return uint32_t(std::find(m_dataStruct.sName, m_dataStruct.sName + nNumUnit, 0) - m_dataStruct.sName);
}

const char* Stream::GetName()
{
    // The text is held in a member so that the returned pointer outlives the call; the next
    // GetName may invalidate it.
    m_sNameCache = Utf16ToUtf8(std::u16string(m_dataStruct.sName, m_dataStruct.sName + GetNumNameUnit()));
    return m_sNameCache.c_str();
}

bool Stream::HasName(const std::u16string& sName) const
{
    const uint32_t nNumUnit = GetNumNameUnit();
    // Sizes are compared first so that the units are read only within the name. The match is
    // exact, upper and lower case included.
    return sName.size() == nNumUnit && std::equal(sName.begin(), sName.end(), m_dataStruct.sName);
}

void Stream::SetName(const char* szName)
{
    const size_t nStrLen = std::strlen(szName);
    // UTF-16 never needs more units than UTF-8 needs bytes, so this byte limit bounds the unit
    // count as well.
    if (!LK_CHECK(nStrLen < MAX_NAME_LENGTH))
        return;
    std::u16string sUnits;
    // Conversion goes to a temporary because invalid UTF-8 makes it throw; the old name is then
    // still intact.
    utf8::utf8to16(szName, szName + nStrLen, std::back_inserter(sUnits));
    std::copy(sUnits.begin(), sUnits.end(), m_dataStruct.sName);
    m_dataStruct.sName[sUnits.size()] = 0;
    m_dataStruct.nNameLength = uint16_t((sUnits.size() + 1) * 2);
    WriteBack();
}

}  // namespace Ledgerkite
