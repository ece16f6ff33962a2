/*
 * Keeps the header as one 512-byte array with no decoded copies, so a value set through an
 * accessor shows at once in the raw bytes and in the next read. The inline accessors build a
 * short-lived view over that array and name the field's byte offset. Setting one field leaves the
 * others alone, so code that starts or grows a table has to update its first sector id and its
 * size separately.
 */
#pragma once

#include <cstdint>

#include "model/ByteView.h"
#include "model/MutableByteView.h"

namespace Ledgerkite {

// The 512-byte header of a compound file, held byte for byte as the file has
// it; every field is read and written at its fixed little-endian offset.
class CompoundFileHeader {
public:
    static constexpr uint32_t SIZE = 512;
    // The words that fit after the fixed fields: (512 - 76) / 4 = 109.
    static constexpr uint32_t NUM_HEADER_MASTER_ENTRY = 109;
    static constexpr uint8_t SIGNATURE[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

    CompoundFileHeader();

    // Zero bytes throughout.
    void Clear();

    // Writing through this pointer changes what the getters return; the buffer holds exactly SIZE
    // bytes.
    uint8_t* GetData() { return m_aData; }
    const uint8_t* GetData() const { return m_aData; }

    bool HasSignature() const;
    void SetSignature();

    uint16_t GetMinorVersion() const { return View().GetUint16(24); }
    void SetMinorVersion(uint16_t nValue) { MutableView().SetUint16(24, nValue); }
    uint16_t GetMajorVersion() const { return View().GetUint16(26); }
    void SetMajorVersion(uint16_t nValue) { MutableView().SetUint16(26, nValue); }
    uint16_t GetByteOrder() const { return View().GetUint16(28); }
    void SetByteOrder(uint16_t nValue) { MutableView().SetUint16(28, nValue); }
    // A power of two rather than a byte count: 9 means 512-byte sectors, and a short sector shift
    // of 6 means 64-byte ones.
    uint16_t GetSectorShift() const { return View().GetUint16(30); }
    void SetSectorShift(uint16_t nValue) { MutableView().SetUint16(30, nValue); }
    uint16_t GetShortSectorShift() const { return View().GetUint16(32); }
    void SetShortSectorShift(uint16_t nValue) { MutableView().SetUint16(32, nValue); }
    uint32_t GetSectorAllocationTableSize() const { return View().GetUint32(44); }
    void SetSectorAllocationTableSize(uint32_t nValue) { MutableView().SetUint32(44, nValue); }
    // Sector ids are read as signed so that chain markers come out negative; the setter's cast
    // keeps the bit pattern, -1 being stored as FF FF FF FF.
    int32_t GetFirstDirectorySectorId() const { return View().GetInt32(48); }
    void SetFirstDirectorySectorId(int32_t nValue) { MutableView().SetUint32(48, uint32_t(nValue)); }
    uint32_t GetShortStreamCutoff() const { return View().GetUint32(56); }
    void SetShortStreamCutoff(uint32_t nValue) { MutableView().SetUint32(56, nValue); }
    int32_t GetFirstShortSectorAllocationTableSectorId() const { return View().GetInt32(60); }
    void SetFirstShortSectorAllocationTableSectorId(int32_t nValue)
    {
        MutableView().SetUint32(60, uint32_t(nValue));
    }
    uint32_t GetShortSectorAllocationTableSize() const { return View().GetUint32(64); }
    void SetShortSectorAllocationTableSize(uint32_t nValue) { MutableView().SetUint32(64, nValue); }
    int32_t GetFirstMasterSectorAllocationTableSectorId() const { return View().GetInt32(68); }
    void SetFirstMasterSectorAllocationTableSectorId(int32_t nValue)
    {
        MutableView().SetUint32(68, uint32_t(nValue));
    }
    uint32_t GetMasterSectorAllocationTableSize() const { return View().GetUint32(72); }
    void SetMasterSectorAllocationTableSize(uint32_t nValue) { MutableView().SetUint32(72, nValue); }

    // Word nIndex (0 to 108) of the header's part of the master table.
    int32_t GetMasterSectorAllocationTableWord(uint32_t nIndex) const;
    void SetMasterSectorAllocationTableWord(uint32_t nIndex, int32_t nValue);

private:
    // Word nIndex starts at byte 76 + 4 * nIndex, so word 108 takes bytes 508 to 511, the last of
    // the header.
    static constexpr uint32_t MASTER_TABLE_OFFSET = 76;

    ByteView View() const { return ByteView(m_aData, SIZE); }
    MutableByteView MutableView() { return MutableByteView(m_aData, SIZE); }

    uint8_t m_aData[SIZE];
};

}  // namespace Ledgerkite
