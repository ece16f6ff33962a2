"""The one walk over the records of a BIFF8 stream that the oracle scripts share.

A record is a 4-byte header (type, size, both 16-bit little-endian) and its
data. The walk reads nothing of ours: it goes by the headers alone.
"""
import collections
import struct

BOF = 0x0809
EOF = 0x000A
CONTINUE = 0x003C
BOUNDSHEET = 0x0085
SST = 0x00FC
EXTSST = 0x00FF
FORMULA = 0x0006

HEADER_SIZE = 4


class Record(collections.namedtuple("Record", "offset type size data")):
    """One physical record: where its header starts, its type, the size its
    header gives and its data (shorter than size when the stream ends first)."""

    @property
    def end(self):
        """Where the next record's header starts."""
        return self.offset + HEADER_SIZE + self.size


def physical_records(stream, start=0):
    """Every record whose header lies wholly in the stream, from start on."""
    offset = start
    while offset + HEADER_SIZE <= len(stream):
        record_type, size = struct.unpack_from("<HH", stream, offset)
        record = Record(offset, record_type, size, bytes(stream[offset + HEADER_SIZE:offset + HEADER_SIZE + size]))
        yield record
        offset = record.end


def substream_records(stream, start=0):
    """(depth, record) for the records of the substreams that follow each
    other from start: depth 1 inside a top-level substream, its BOF and EOF
    included, 2 inside one embedded in it. Stops before the first record
    outside every substream that is no BOF."""
    depth = 0
    for record in physical_records(stream, start):
        if depth == 0 and record.type != BOF:
            return
        if record.type == BOF:
            depth += 1
        yield depth, record
        if record.type == EOF:
            depth -= 1


def record_bytes(record_type, data):
    """A record as it stands in a stream: header, then data."""
    return struct.pack("<HH", record_type, len(data)) + data
