#pragma once

#include <cstdint>

namespace Ledgerkite {

// A walk over the records of one substream, from the BOF that opens it to the
// EOF that closes it, by BOF depth: every BOF inside (an embedded chart's)
// opens a nested substream, walked through whole up to its own EOF. Every walk
// over a substream's records, in the stream or in a record list, keeps its
// place with one of these.
class SubstreamWalk {
public:
    // Takes the type of the next record; the first is the opening BOF.
    void Step(uint16_t nType);
    // Whether the EOF that closes the opening BOF has been taken.
    bool IsAtEnd() const { return m_nDepth == 0; }
    // Whether the record last taken is one of the substream's own: no BOF or
    // EOF, and not inside a nested substream.
    bool IsOwnRecord() const { return m_bOwnRecord; }

private:
    uint32_t m_nDepth = 0;
    bool m_bOwnRecord = false;
};

}  // namespace Ledgerkite
