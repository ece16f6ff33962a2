#pragma once

#include <cstdint>
#include <string>

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// FONT: one font: height, style bits, colour index, weight, underline and name.
class Font : public BiffRecord {
public:
    // nColourIndex must be a palette index (8-63), the tool-tip text colour (81)
    // or the automatic font colour (0x7FFF). The name is stored with 16-bit
    // characters; one longer than 255 UTF-16 code units is cut on a code-point boundary.
    Font(std::string sName, uint16_t dyHeight, uint16_t nColourIndex, bool bBold, bool bItalic,
         int32_t nUnderline, bool bGrbitBit0, uint8_t nUnusedByte);
    // A record too short for its fixed fields or its name fails a check.
    Font(const BiffRecordHeader& header, Stream* pStream);

    std::string GetName() const;
    // Pixels: the height in twentieths of a point divided by 15, at most 255
    // (the largest font size of the model).
    int32_t GetSize() const;
    bool GetBold() const;
    bool GetItalic() const;
    // One of the Style::UNDERLINE_ kinds.
    int32_t GetUnderline() const;
    uint16_t GetColourIndex() const;

private:
    static constexpr uint32_t OFFSET_NAME = 14;
};

}  // namespace Ledgerkite
