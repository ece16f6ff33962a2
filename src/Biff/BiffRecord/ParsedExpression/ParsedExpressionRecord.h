#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/ByteView.h"
#include "model/MutableByteView.h"

namespace Ledgerkite {

struct Coordinate;
class Token;
class WorkbookGlobals;

// One ptg of a BIFF8 parsed expression (Rgce), holding its own bytes from the
// ptg code on. A plain ParsedExpressionRecord is a ptg this reader does not
// read: it has no bytes, and reading a formula stops at it.
class ParsedExpressionRecord {
public:
    static constexpr int32_t TYPE_UNKNOWN = 29;

    // The record of the ptg at pData, nDataSize bytes being available from
    // there. A ptg cut off by the end of those bytes fails a check.
    static std::unique_ptr<ParsedExpressionRecord> CreateFromData(const uint8_t* pData, uint16_t nDataSize);

    ParsedExpressionRecord();
    virtual ~ParsedExpressionRecord();

    ParsedExpressionRecord(const ParsedExpressionRecord&) = delete;
    ParsedExpressionRecord& operator=(const ParsedExpressionRecord&) = delete;

    // The token the ptg stands for, or NULL when it stands for none.
    virtual std::unique_ptr<Token> GetToken(WorkbookGlobals* pGlobals) const;

    int32_t GetType() const { return m_nType; }
    uint16_t GetSize() const { return static_cast<uint16_t>(m_data.size()); }
    const uint8_t* GetData() const { return m_data.data(); }

protected:
    // A record of nSize zero bytes, to be filled by the writer constructor.
    ParsedExpressionRecord(int32_t nType, uint16_t nSize);
    // A record of the first nSize of the nDataSize bytes at pData.
    ParsedExpressionRecord(int32_t nType, const uint8_t* pData, uint16_t nDataSize, uint16_t nSize);

    ByteView GetView() const { return ByteView(m_data.data(), m_data.size()); }
    MutableByteView GetMutableView() { return MutableByteView(m_data.data(), m_data.size()); }

    // A cell reference is stored as a row and a column word at two offsets.
    Coordinate ReadCoordinate(size_t nRowOffset, size_t nColumnOffset) const;
    void WriteCoordinate(size_t nRowOffset, size_t nColumnOffset, const Coordinate& coordinate);

private:
    int32_t m_nType;
    std::vector<uint8_t> m_data;
};

}  // namespace Ledgerkite
