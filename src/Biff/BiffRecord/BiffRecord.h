#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "Biff/BiffRecord/BiffRecordHeader.h"
#include "Biff/RecordDestroyer.h"
#include "model/ByteView.h"
#include "model/MutableByteView.h"

namespace Ledgerkite {

class RecordMemory;
class Stream;

// One logical BIFF8 record. Data longer than MAX_DATA_SIZE is written as its
// first chunk under the record's own type followed by CONTINUE records, split at
// the continue offsets; the reader merges those continuations back into one
// record. Subclasses keep their fields in the data at fixed offsets.
class BiffRecord {
public:
    static constexpr uint32_t MAX_DATA_SIZE = 8224;

    static constexpr uint16_t TYPE_FORMULA = 0x0006;
    static constexpr uint16_t TYPE_EOF = 0x000A;
    static constexpr uint16_t TYPE_CALCCOUNT = 0x000C;
    static constexpr uint16_t TYPE_CALC_PRECISION = 0x000E;
    static constexpr uint16_t TYPE_REFMODE = 0x000F;
    static constexpr uint16_t TYPE_PROTECT = 0x0012;
    static constexpr uint16_t TYPE_PASSWORD = 0x0013;
    static constexpr uint16_t TYPE_EXTERN_SHEET = 0x0017;
    static constexpr uint16_t TYPE_WIN_PROTECT = 0x0019;
    static constexpr uint16_t TYPE_SELECTION = 0x001D;
    static constexpr uint16_t TYPE_DATE_1904 = 0x0022;
    static constexpr uint16_t TYPE_EXTERN_NAME = 0x0023;
    static constexpr uint16_t TYPE_FILEPASS = 0x002F;
    static constexpr uint16_t TYPE_FONT = 0x0031;
    static constexpr uint16_t TYPE_CONTINUE = 0x003C;
    static constexpr uint16_t TYPE_WINDOW1 = 0x003D;
    static constexpr uint16_t TYPE_BACKUP = 0x0040;
    static constexpr uint16_t TYPE_CODE_PAGE = 0x0042;
    static constexpr uint16_t TYPE_DEFCOLWIDTH = 0x0055;
    static constexpr uint16_t TYPE_WRITE_ACCESS = 0x005C;
    static constexpr uint16_t TYPE_OBJ = 0x005D;
    static constexpr uint16_t TYPE_COLINFO = 0x007D;
    static constexpr uint16_t TYPE_WSBOOL = 0x0081;
    static constexpr uint16_t TYPE_SHEET = 0x0085;
    static constexpr uint16_t TYPE_HIDE_OBJ = 0x008D;
    static constexpr uint16_t TYPE_PALETTE = 0x0092;
    static constexpr uint16_t TYPE_BUILT_IN_FN_GROUP_COUNT = 0x009C;
    static constexpr uint16_t TYPE_MULRK = 0x00BD;
    static constexpr uint16_t TYPE_MULBLANK = 0x00BE;
    static constexpr uint16_t TYPE_MMS = 0x00C1;
    static constexpr uint16_t TYPE_RSTRING = 0x00D6;
    static constexpr uint16_t TYPE_DBCELL = 0x00D7;
    static constexpr uint16_t TYPE_BOOK_BOOL = 0x00DA;
    static constexpr uint16_t TYPE_XF = 0x00E0;
    static constexpr uint16_t TYPE_INTERFACE_HDR = 0x00E1;
    static constexpr uint16_t TYPE_INTERFACE_END = 0x00E2;
    static constexpr uint16_t TYPE_MSO_DRAWING_GROUP = 0x00EB;
    static constexpr uint16_t TYPE_MSO_DRAWING = 0x00EC;
    static constexpr uint16_t TYPE_SST = 0x00FC;
    static constexpr uint16_t TYPE_LABELSST = 0x00FD;
    static constexpr uint16_t TYPE_EXT_SST = 0x00FF;
    static constexpr uint16_t TYPE_RR_TAB_ID = 0x013D;
    static constexpr uint16_t TYPE_DSF = 0x0161;
    static constexpr uint16_t TYPE_SUP_BOOK = 0x01AE;
    static constexpr uint16_t TYPE_PROT_4_REV = 0x01AF;
    static constexpr uint16_t TYPE_REFRESH_ALL = 0x01B7;
    static constexpr uint16_t TYPE_PROT_4_REV_PASS = 0x01BC;
    static constexpr uint16_t TYPE_EXCEL9_FILE = 0x01C0;
    static constexpr uint16_t TYPE_DIMENSION = 0x0200;
    static constexpr uint16_t TYPE_BLANK = 0x0201;
    static constexpr uint16_t TYPE_NUMBER = 0x0203;
    static constexpr uint16_t TYPE_LABEL = 0x0204;
    static constexpr uint16_t TYPE_BOOLERR = 0x0205;
    static constexpr uint16_t TYPE_STRING = 0x0207;
    static constexpr uint16_t TYPE_ROW = 0x0208;
    static constexpr uint16_t TYPE_WINDOW2 = 0x023E;
    static constexpr uint16_t TYPE_RK = 0x027E;
    static constexpr uint16_t TYPE_STYLE = 0x0293;
    static constexpr uint16_t TYPE_FORMAT = 0x041E;
    static constexpr uint16_t TYPE_BOF = 0x0809;
    static constexpr uint16_t TYPE_BOOK_EXT = 0x0863;
    static constexpr uint16_t TYPE_XF_CRC = 0x087C;
    static constexpr uint16_t TYPE_XF_EXT = 0x087D;
    static constexpr uint16_t TYPE_STYLE_EXT = 0x0892;

    // Chart records keep the record names of the file format.
    static constexpr uint16_t TYPE_Units = 0x1001;
    static constexpr uint16_t TYPE_Chart = 0x1002;
    static constexpr uint16_t TYPE_Series = 0x1003;
    static constexpr uint16_t TYPE_DataFormat = 0x1006;
    static constexpr uint16_t TYPE_LineFormat = 0x1007;
    static constexpr uint16_t TYPE_MarkerFormat = 0x1009;
    static constexpr uint16_t TYPE_AreaFormat = 0x100A;
    static constexpr uint16_t TYPE_ChartFormat = 0x1014;
    static constexpr uint16_t TYPE_Legend = 0x1015;
    static constexpr uint16_t TYPE_Line = 0x1018;
    static constexpr uint16_t TYPE_Axis = 0x101D;
    static constexpr uint16_t TYPE_Tick = 0x101E;
    static constexpr uint16_t TYPE_ValueRange = 0x101F;
    static constexpr uint16_t TYPE_CatSerRange = 0x1020;
    static constexpr uint16_t TYPE_AxisLine = 0x1021;
    static constexpr uint16_t TYPE_Text = 0x1025;
    static constexpr uint16_t TYPE_FontX = 0x1026;
    static constexpr uint16_t TYPE_ObjectLink = 0x1027;
    static constexpr uint16_t TYPE_Frame = 0x1032;
    static constexpr uint16_t TYPE_Begin = 0x1033;
    static constexpr uint16_t TYPE_End = 0x1034;
    static constexpr uint16_t TYPE_PlotArea = 0x1035;
    static constexpr uint16_t TYPE_AxisParent = 0x1041;
    static constexpr uint16_t TYPE_ShtProps = 0x1044;
    static constexpr uint16_t TYPE_SerToCrt = 0x1045;
    static constexpr uint16_t TYPE_AxesUsed = 0x1046;
    static constexpr uint16_t TYPE_Pos = 0x104F;
    static constexpr uint16_t TYPE_BRAI = 0x1051;
    static constexpr uint16_t TYPE_AxcExt = 0x1062;

    // For writing: nSize zero bytes of data, no continuations.
    BiffRecord(uint16_t nType, uint32_t nSize);
    // For reading: the caller has read the header; this reads the data and
    // merges the CONTINUE records that follow (and, for MSODRAWINGGROUP, the
    // MSODRAWINGGROUP records too). Data reaching past the stream's size fails a check.
    BiffRecord(const BiffRecordHeader& header, Stream* pStream);
    virtual ~BiffRecord();

    // Reads the record at the stream's position with the reader of its
    // type's class (a plain BiffRecord for a type without one), made in the
    // memory of the list that is to own it, and leaves the stream at the next
    // record it did not absorb.
    static OwnedRecord<BiffRecord> CreateFromStream(Stream* pStream, RecordMemory& memory);

    BiffRecord(const BiffRecord&) = delete;
    BiffRecord& operator=(const BiffRecord&) = delete;

    uint16_t GetType() const { return m_header.nType; }
    uint32_t GetDataSize() const { return m_header.nSize; }
    uint8_t* GetData() { return GetDataPointer(); }
    const uint8_t* GetData() const { return GetDataPointer(); }
    ByteView GetDataView() const { return ByteView(GetData(), m_header.nSize); }
    MutableByteView GetMutableDataView() { return MutableByteView(GetData(), m_header.nSize); }

    // Keeps the first min(old, new) bytes, zero-fills the rest; continuations untouched.
    void ResizeData(uint32_t nSize);

    // Bytes that Write puts into the stream: a header per physical record plus the data.
    uint32_t GetTotalSize() const;

    const std::vector<uint32_t>& GetContinueOffsetVector() const;

    // Appends another record's data as a further chunk; the caller keeps pBiffRecord.
    void AppendContinue(const BiffRecord* pBiffRecord);

    virtual void Write(Stream* pStream);
    // Appends to pBuffer the very bytes Write puts into a stream: BiffRecordList
    // lays out many records in one buffer so that the stream sees few large writes.
    void AppendTo(std::vector<uint8_t>* pBuffer) const;

protected:
    // Replaces the data and the continuations at once; the offsets must ascend
    // and lie within the data.
    void SetData(std::vector<uint8_t> data, std::vector<uint32_t> nContinueOffsetVector);
    // Splits the data as it stands at these offsets (ascending, within the data).
    void SetContinueOffsetVector(std::vector<uint32_t> nContinueOffsetVector);

    BiffRecordHeader m_header;

private:
    // Every worksheet's records stay alive until its stream is written, so a
    // cell record must cost little: data this short (every cell record but
    // FORMULA) lives in the record itself, longer data in one exact heap block,
    // and only a record with continuations pays for an offset table.
    static constexpr uint32_t INLINE_DATA_SIZE = 15;

    enum class Storage : uint8_t { INLINE, HEAP, CONTINUED };

    // Data that has continuations: its block grows geometrically, so merging
    // many chunks stays linear.
    struct ContinuedData {
        std::unique_ptr<uint8_t[]> pData;
        uint32_t nCapacity = 0;
        // Data offsets at which the second, third, ... chunk begin, ascending.
        std::vector<uint32_t> nOffsetVector;
    };

    Storage GetStorage() const { return static_cast<Storage>(m_aStorage[INLINE_DATA_SIZE]); }
    void SetStorage(Storage eStorage) { m_aStorage[INLINE_DATA_SIZE] = static_cast<uint8_t>(eStorage); }
    // The block a HEAP or CONTINUED record points at.
    void* GetPointer() const
    {
        void* pPointer;
        std::memcpy(&pPointer, m_aStorage, sizeof(pPointer));
        return pPointer;
    }
    void SetPointer(void* pPointer) { std::memcpy(m_aStorage, &pPointer, sizeof(pPointer)); }
    ContinuedData* GetContinuedData() const { return static_cast<ContinuedData*>(GetPointer()); }
    uint8_t* GetDataPointer() const
    {
        switch (GetStorage()) {
        case Storage::HEAP:
            return static_cast<uint8_t*>(GetPointer());
        case Storage::CONTINUED:
            return GetContinuedData()->pData.get();
        default:
            return const_cast<uint8_t*>(m_aStorage);
        }
    }
    // Frees any block and leaves empty inline data.
    void ReleaseStorage();
    // Moves the data into a ContinuedData with room for at least nCapacity bytes.
    ContinuedData* MakeContinued(uint32_t nCapacity);

    bool AbsorbsAsContinuation(uint16_t nNextType) const;
    // Starts a new chunk at the end of the data and returns where its bytes go.
    uint8_t* GrowForChunk(uint32_t nChunkSize);
    // Appends the physical records to pBuffer; with a stream, writes each one
    // out as soon as it is laid out, so that a chunk refused part way leaves
    // the chunks before it written.
    void LayOut(std::vector<uint8_t>* pBuffer, Stream* pStream) const;
    void AppendPhysicalRecord(std::vector<uint8_t>* pBuffer, Stream* pStream, uint16_t nType,
                              uint32_t nOffset, uint32_t nChunkSize) const;

    // INLINE: the data in the first bytes. HEAP: a pointer to an exact block
    // of new[]. CONTINUED: a pointer to a ContinuedData. The last byte says which.
    alignas(void*) uint8_t m_aStorage[INLINE_DATA_SIZE + 1];
};

}  // namespace Ledgerkite
