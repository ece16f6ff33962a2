/*
 * Computes MD4 digests, either in one call or piecemeal. Md4Init must come first, then any number
 * of Md4Update calls, then Md4Final. Md4Update passes whole 64-byte blocks to Md4Transform and
 * keeps the rest in the context's buffer; the byte count in the context tells how much is waiting
 * there. Md4Final feeds padding and length through the same Md4Update, so that the last block is
 * completed and transformed like the others.
 */
#include "Biff/Md4Context.h"

#include <cstring>

#include "model/MutableByteView.h"
#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {

const uint32_t BLOCK_SIZE = 64;
// Where the 8-byte bit length starts in the last padded block.
const uint32_t LENGTH_OFFSET = 56;

// nBits must lie between 1 and 31, as a shift by 32 would be undefined.
inline uint32_t RotateLeft(uint32_t nValue, unsigned nBits)
{
    return (nValue << nBits) | (nValue >> (32 - nBits));
}

inline uint32_t F(uint32_t x, uint32_t y, uint32_t z)
{
    return (x & y) | (~x & z);
}
inline uint32_t G(uint32_t x, uint32_t y, uint32_t z)
{
    return (x & y) | (x & z) | (y & z);
}
inline uint32_t H(uint32_t x, uint32_t y, uint32_t z)
{
    return x ^ y ^ z;
}

inline void Round1(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, unsigned s)
{
    a = RotateLeft(a + F(b, c, d) + x, s);
}
inline void Round2(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, unsigned s)
{
    a = RotateLeft(a + G(b, c, d) + x + 0x5A827999u, s);
}
inline void Round3(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, unsigned s)
{
    a = RotateLeft(a + H(b, c, d) + x + 0x6ED9EBA1u, s);
}

void TransformBlock(uint32_t* pState, const uint8_t* pBlock)
{
    // Message words are little-endian whatever the host's byte order.
    uint32_t x[16];
    // The top byte is widened to unsigned before the shift, since a value of 0x80 or more would
    // otherwise reach the sign bit of an int.
    for (unsigned i = 0; i < 16; ++i, pBlock += 4)
        x[i] = pBlock[0] | pBlock[1] << 8 | pBlock[2] << 16 | static_cast<uint32_t>(pBlock[3]) << 24;

    uint32_t a = pState[0], b = pState[1], c = pState[2], d = pState[3];

    // The variables swap roles from step to step instead of being copied; after four steps each
    // has been updated once and the order is a, b, c, d again.
    for (unsigned i = 0; i < 16; i += 4) {
        Round1(a, b, c, d, x[i], 3);
        Round1(d, a, b, c, x[i + 1], 7);
        Round1(c, d, a, b, x[i + 2], 11);
        Round1(b, c, d, a, x[i + 3], 19);
    }
    for (unsigned i = 0; i < 4; ++i) {
        Round2(a, b, c, d, x[i], 3);
        Round2(d, a, b, c, x[i + 4], 5);
        Round2(c, d, a, b, x[i + 8], 9);
        Round2(b, c, d, a, x[i + 12], 13);
    }
    // With the offsets 0, 8, 4 and 12 below, this takes the words in the order 0, 8, 4, 12, 2, 10,
    // 6, 14, 1, 9 and so on.
    static const unsigned ROUND3_ORDER[4] = {0, 2, 1, 3};
    for (unsigned i : ROUND3_ORDER) {
        Round3(a, b, c, d, x[i], 3);
        Round3(d, a, b, c, x[i + 8], 9);
        Round3(c, d, a, b, x[i + 4], 11);
        Round3(b, c, d, a, x[i + 12], 15);
    }

    pState[0] += a;
    pState[1] += b;
    pState[2] += c;
    pState[3] += d;
}

}  // namespace

void ComputeMd4(const uint8_t* pData, uint32_t nSize, uint8_t* pDigest)
{
    Md4Context context;
    Md4Init(&context);
    Md4Update(&context, pData, nSize);
    Md4Final(pDigest, &context);
}

void Md4Init(Md4Context* pContext)
{
    std::memset(pContext, 0, sizeof(*pContext));
    pContext->nState[0] = 0x67452301u;
    pContext->nState[1] = 0xEFCDAB89u;
    pContext->nState[2] = 0x98BADCFEu;
    pContext->nState[3] = 0x10325476u;
}

const uint8_t* Md4Transform(Md4Context* pContext, const void* pData, uint32_t nSize)
{
    LK_ASSERT(nSize % BLOCK_SIZE == 0);
    const uint8_t* p = static_cast<const uint8_t*>(pData);
    // Counts what is left rather than where the next block ends, which would
    // wrap for a buffer within one block of 4 GB.
    for (uint32_t nOffset = 0; nSize - nOffset >= BLOCK_SIZE; nOffset += BLOCK_SIZE)
        TransformBlock(pContext->nState, p + nOffset);
    return p + nSize;
}

void Md4Update(Md4Context* pContext, const void* pData, uint32_t nSize)
{
    const uint8_t* p = static_cast<const uint8_t*>(pData);
    // Taken before the count changes. Dropping multiples of 2^29 does not disturb it, because 2^29
    // is itself a multiple of 64.
    const uint32_t nWaiting = pContext->nCountLow % BLOCK_SIZE;

    // The low word counts bytes modulo 2^29; what passes it carries into the high word.
    const uint64_t nLow = static_cast<uint64_t>(pContext->nCountLow) + nSize;
    pContext->nCountLow = static_cast<uint32_t>(nLow & 0x1FFFFFFFu);
    pContext->nCountHigh += static_cast<uint32_t>(nLow >> 29);

    // A part block must be filled up first: with 60 bytes waiting and 10 new ones, 4 complete the
    // block and 6 go to the start of the buffer below.
    if (nWaiting != 0) {
        const uint32_t nFree = BLOCK_SIZE - nWaiting;
        if (nSize < nFree) {
            std::memcpy(pContext->buffer + nWaiting, p, nSize);
            return;
        }
        std::memcpy(pContext->buffer + nWaiting, p, nFree);
        Md4Transform(pContext, pContext->buffer, BLOCK_SIZE);
        p += nFree;
        nSize -= nFree;
    }

    const uint32_t nWhole = nSize - nSize % BLOCK_SIZE;
    p = Md4Transform(pContext, p, nWhole);
    if (nSize > nWhole)
        std::memcpy(pContext->buffer, p, nSize - nWhole);
}

void Md4Final(uint8_t digest[16], Md4Context* pContext)
{
    // The length is saved before the padding goes in, because Md4Update counts the padding too.
    uint8_t length[8];
    MutableByteView lengthView(length, sizeof(length));
    // The low count is below 2^29, so turning bytes into bits by the shift of 3 cannot overflow.
    lengthView.SetUint32(0, pContext->nCountLow << 3);
    lengthView.SetUint32(4, pContext->nCountHigh);

    // One 0x80 byte, then zeros up to 56 bytes modulo 64.
    static const uint8_t PADDING[BLOCK_SIZE] = {0x80};
    const uint32_t nWaiting = pContext->nCountLow % BLOCK_SIZE;
    // At least one byte is added: 3 waiting bytes take 53, while 56 waiting bytes take 64, since
    // the length no longer fits in their block.
    const uint32_t nPadding =
        nWaiting < LENGTH_OFFSET ? LENGTH_OFFSET - nWaiting : BLOCK_SIZE + LENGTH_OFFSET - nWaiting;
    Md4Update(pContext, PADDING, nPadding);
    Md4Update(pContext, length, sizeof(length));

    MutableByteView digestView(digest, MD4_DIGEST_SIZE);
    for (unsigned i = 0; i < 4; ++i)
        digestView.SetUint32(4 * i, pContext->nState[i]);
    std::memset(pContext, 0, sizeof(*pContext));
}

}  // namespace Ledgerkite
