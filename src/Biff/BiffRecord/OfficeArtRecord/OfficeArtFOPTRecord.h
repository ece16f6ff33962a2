#pragma once

#include <cstdint>

#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtRecord.h"

namespace Ledgerkite {

// A shape's property table: recInstance entries of 6 bytes (a uint16 with opid
// in bits 0-13, fBid in bit 14 and fComplex in bit 15, then the uint32 op),
// followed by the complex data of the complex properties in entry order.
class OfficeArtFOPTRecord : public OfficeArtRecord {
public:
    static constexpr uint32_t ENTRY_SIZE = 6;

    // The opids of the properties a picture's shape carries.
    static constexpr uint16_t PROPERTY_PROTECTION_BOOLEANS = 0x007F;
    // pib: the picture of a shape, as the 1-based index of its BLIP in the picture store.
    static constexpr uint16_t PROPERTY_PIB = 0x0104;
    static constexpr uint16_t PROPERTY_BLIP_BOOLEANS = 0x013F;
    static constexpr uint16_t PROPERTY_FILL_STYLE_BOOLEANS = 0x01BF;
    static constexpr uint16_t PROPERTY_LINE_STYLE_BOOLEANS = 0x01FF;
    static constexpr uint16_t PROPERTY_SHAPE_BOOLEANS = 0x033F;
    static constexpr uint16_t PROPERTY_WZ_NAME = 0x0380;
    static constexpr uint16_t PROPERTY_GROUP_SHAPE_BOOLEANS = 0x03BF;

    // An empty table.
    OfficeArtFOPTRecord();
    OfficeArtFOPTRecord(const OfficeArtRecordHeader* pHeader, const void* pData, uint32_t nDataSize);

    // Appends a property; a complex one also appends op bytes of pComplexData.
    void AddProperty(uint16_t opid, bool fBid, bool fComplex, uint32_t op, const void* pComplexData);
    // The 6-byte entry of the first property with that opid; empty when none
    // of the entries held has it.
    ByteView FindEntry(uint16_t opid) const;
    // The op of the first property with that opid, when it is a simple one;
    // false when none of the entries held has the opid or its entry is complex
    // (its op then counts its complex data).
    bool FindSimpleValue(uint16_t opid, uint32_t* pValue) const;
};

}  // namespace Ledgerkite
