#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Ledgerkite {

class CompoundFile;
class Sector;
class SectorChain;

// One 128-byte directory entry together with the sector chain holding its
// data: a named byte stream with a running position that grows as it is
// written. Below the short-stream cutoff its data lie in short sectors.
class Stream {
public:
    static constexpr int TYPE_EMPTY = 0;
    static constexpr int TYPE_STREAM = 2;
    static constexpr int TYPE_ROOT_STORAGE = 5;
    // SetName takes names of fewer UTF-8 bytes than this: their UTF-16 units
    // and the closing NUL then always fit the entry's NUM_NAME_UNIT units.
    static constexpr uint32_t MAX_NAME_LENGTH = 32;
    static constexpr uint32_t ENTRY_SIZE = 128;
    static constexpr uint32_t NUM_NAME_UNIT = 32;

    // The directory entry as the file lays it out, decoded field by field.
    struct DataStruct {
        uint16_t sName[NUM_NAME_UNIT];
        uint16_t nNameLength;
        uint8_t nType;
        uint8_t nColor;
        int32_t nLeftSiblingId;
        int32_t nRightSiblingId;
        int32_t nChildId;
        uint8_t aClassId[16];
        uint32_t nStateBits;
        uint64_t nCreationTime;
        uint64_t nModificationTime;
        int32_t nStartSectorId;
        uint32_t nSize;
        uint32_t nSizeHigh;

        void Read(const uint8_t* pEntry);
        void Write(uint8_t* pEntry) const;
    };

    Stream(int32_t nStreamId, uint32_t nShortStreamCutoff, Sector* pSector, uint32_t nOffset,
           CompoundFile* pCompoundFile);
    ~Stream();
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    int32_t GetStreamId() const { return m_nStreamId; }
    int GetType() const { return m_dataStruct.nType; }
    uint32_t GetSize() const { return m_dataStruct.nSize; }
    SectorChain* GetSectorChain() const { return m_pSectorChain; }
    uint16_t GetNameLength() const { return m_dataStruct.nNameLength; }
    const uint16_t* GetNameData() const { return m_dataStruct.sName; }
    uint8_t GetColor() const { return m_dataStruct.nColor; }
    int32_t GetLeftSiblingId() const { return m_dataStruct.nLeftSiblingId; }
    int32_t GetRightSiblingId() const { return m_dataStruct.nRightSiblingId; }
    int32_t GetChildId() const { return m_dataStruct.nChildId; }
    int32_t GetStartSectorId() const { return m_dataStruct.nStartSectorId; }

    void SetColor(uint8_t nColor);
    void SetLeftSiblingId(int32_t nId);
    void SetRightSiblingId(int32_t nId);
    void SetChildId(int32_t nId);

    // Fills the data chain from the file's allocation table (loading).
    void LoadSectorChain();
    // Turns a free entry into an object of type eType holding nSize bytes.
    void SetType(int eType, uint32_t nSize);
    // Gives the stream nSize bytes; false for a free entry.
    bool SetSize(uint32_t nSize);

    void Read(uint32_t nSize, void* pDestination);
    // Copies the next nSize bytes without moving past them; false, with
    // nothing copied, when the stream or the sectors that hold it have fewer.
    bool Peek(uint32_t nSize, void* pDestination) const;
    void Write(uint32_t nSize, const void* pSource);
    void Seek(uint32_t nOffset);
    uint32_t GetOffset() const;

    // The name as UTF-8; valid until the next call or the end of the stream.
    const char* GetName();
    void SetName(const char* szName);
    // True when the name is exactly these UTF-16 units; never converts the
    // stored name, so a damaged one simply does not match.
    bool HasName(const std::u16string& sName) const;

private:
    // The number of name units in use, up to but not including the NUL.
    uint32_t GetNumNameUnit() const;
    // Short sectors hold the data of every stream but the root below the cutoff.
    bool IsShort(uint32_t nSize) const;
    uint32_t GetSectorSizeFor(uint32_t nSize) const;
    SectorChain* CreateSectorChain(uint32_t nSize) const;
    void GrowSectorChain(SectorChain* pSectorChain, uint32_t nNumSector);
    // Moves the data to a chain of the other sector kind and frees the old sectors.
    void MoveToSectorChain(std::unique_ptr<SectorChain> pNewChain, uint32_t nOldSize);
    bool CheckSectorChain() const;
    void WriteBack();
    // Writes back only nStartSectorId and nSize, which follow each other in the
    // entry: growing a stream changes nothing else, and it happens on most writes.
    void WriteBackAllocation();

    static constexpr uint32_t START_SECTOR_OFFSET = 116;

    int32_t m_nStreamId;
    uint32_t m_nShortStreamCutoff;
    DataStruct m_dataStruct;
    Sector* m_pSector;
    uint32_t m_nEntryOffset;
    SectorChain* m_pSectorChain;
    std::string m_sNameCache;
    CompoundFile* m_pCompoundFile;
};

}  // namespace Ledgerkite
