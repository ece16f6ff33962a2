/*
 * Declares the cell record for a plain double, with DataStruct giving both the data size and the
 * number's offset.
 */
#pragma once

#include "Biff/BiffRecord/CellRecord.h"

namespace Ledgerkite {

// NUMBER: a cell holding a floating-point number.
class NumberRecord : public CellRecord {
public:
    NumberRecord(uint16_t nColumn, uint16_t nRow, uint16_t nXfIndex, double fValue);
    NumberRecord(const BiffRecordHeader& header, Stream* pStream);

    double GetValue() const;

private:
#pragma pack(push, 1)
    // Packing keeps padding out, since sizeof and offsetof decide the stored layout.
    struct DataStruct {
        CellHeader header;
        double num;
    };
#pragma pack(pop)
};

}  // namespace Ledgerkite
