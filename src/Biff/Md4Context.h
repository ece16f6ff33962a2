#pragma once

#include <cstdint>

namespace Ledgerkite {

// Working state of one MD4 digest. Pictures in a drawing group are
// identified by the MD4 digest of their bytes.
struct Md4Context {
    // Bytes hashed so far: the count modulo 2^29 and the count divided by 2^29,
    // so the message length in bits (modulo 2^64) is formed without overflow.
    uint32_t nCountLow;
    uint32_t nCountHigh;
    uint32_t nState[4];
    uint8_t buffer[64];
};

const uint32_t MD4_DIGEST_SIZE = 16;

// Writes the 16-byte MD4 digest of nSize bytes at pData to pDigest.
void ComputeMd4(const uint8_t* pData, uint32_t nSize, uint8_t* pDigest);

void Md4Init(Md4Context* pContext);
void Md4Update(Md4Context* pContext, const void* pData, uint32_t nSize);
// Pads, writes the digest and clears the whole context.
void Md4Final(uint8_t digest[16], Md4Context* pContext);
// Runs the compression function over nSize bytes, a whole number of 64-byte
// blocks, and returns the position behind them.
const uint8_t* Md4Transform(Md4Context* pContext, const void* pData, uint32_t nSize);

}  // namespace Ledgerkite
