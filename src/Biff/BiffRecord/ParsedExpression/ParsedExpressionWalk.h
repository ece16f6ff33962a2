#pragma once

#include <memory>

#include "model/ByteCursor.h"
#include "model/ByteView.h"

namespace Ledgerkite {

class ParsedExpressionRecord;

// Reads the ptgs of a parsed expression (rgce) one after another. The walk
// stops at the end of the bytes, or at a ptg that does not read: one this
// reader does not know, or one of no bytes after a check that carried on.
class ParsedExpressionWalk {
public:
    explicit ParsedExpressionWalk(ByteView rgce) : m_rgce(rgce), m_cursor(rgce) { }

    // The next ptg; NULL once the walk has stopped.
    std::unique_ptr<ParsedExpressionRecord> Next();
    // Whether the walk stopped at a ptg that does not read, before the end of the bytes.
    bool IsStoppedShort() const { return m_bStoppedShort; }

private:
    ByteView m_rgce;
    ByteCursor m_cursor;
    bool m_bStoppedShort = false;
};

}  // namespace Ledgerkite
