#pragma once

namespace Ledgerkite {

class BiffRecord;
class OfficeArtRecord;

// Makes the data of pBiffRecord the serialised OfficeArt record with all its
// children, for the drawing records that carry OfficeArt trees. A tree too
// large for a record's 32-bit size fails a check and leaves the data as it was.
void StoreOfficeArtRecord(const OfficeArtRecord* pOfficeArtRecord, BiffRecord* pBiffRecord);

}  // namespace Ledgerkite
