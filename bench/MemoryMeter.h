#pragma once

// What the save and load benchmarks measure memory with. Two views of one
// step: the heap bytes the program asked for (every operator new of the
// library, counted exactly, peak above the bytes live when the step began)
// and the resident set's high-water mark above the resident set when the step
// began (which also sees allocator slack and pages the C libraries map).
//
// Including this header replaces the global operator new and delete of the
// program, so include it in exactly one source file.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include <malloc.h>

namespace MemoryMeter {

inline std::atomic<long long> g_nLiveBytes{0};
inline std::atomic<long long> g_nPeakBytes{0};

inline void CountAllocation(void* pBlock)
{
    if (pBlock == nullptr)
        return;
    const long long nLive = g_nLiveBytes += static_cast<long long>(malloc_usable_size(pBlock));
    long long nPeak = g_nPeakBytes.load(std::memory_order_relaxed);
    while (nLive > nPeak && !g_nPeakBytes.compare_exchange_weak(nPeak, nLive)) {
    }
}

inline void CountRelease(void* pBlock)
{
    if (pBlock != nullptr)
        g_nLiveBytes -= static_cast<long long>(malloc_usable_size(pBlock));
}

// A kilobyte field of /proc/self/status ("VmRSS", "VmHWM"); -1 when absent.
inline long StatusKilobytes(const char* szField)
{
    FILE* pFile = std::fopen("/proc/self/status", "r");
    if (pFile == nullptr)
        return -1;
    char line[256];
    long nKilobytes = -1;
    const size_t nFieldLength = std::strlen(szField);
    while (std::fgets(line, sizeof(line), pFile) != nullptr) {
        if (std::strncmp(line, szField, nFieldLength) == 0 && line[nFieldLength] == ':') {
            nKilobytes = std::strtol(line + nFieldLength + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(pFile);
    return nKilobytes;
}

// Starts a measured step: the heap peak and the resident high-water mark
// both restart from what is in use now.
struct Step {
    long long nHeapBaseBytes = 0;
    long nResidentBaseKilobytes = 0;

    Step()
    {
        // Writing 5 resets VmHWM to the current resident set.
        if (FILE* pFile = std::fopen("/proc/self/clear_refs", "w")) {
            std::fputs("5", pFile);
            std::fclose(pFile);
        }
        nResidentBaseKilobytes = StatusKilobytes("VmRSS");
        nHeapBaseBytes = g_nLiveBytes.load();
        g_nPeakBytes = nHeapBaseBytes;
    }

    long long GetHeapPeakBytes() const { return g_nPeakBytes.load() - nHeapBaseBytes; }
    long long GetResidentPeakBytes() const
    {
        return (StatusKilobytes("VmHWM") - nResidentBaseKilobytes) * 1024LL;
    }
};

}  // namespace MemoryMeter

void* operator new(size_t nSize)
{
    void* pBlock = std::malloc(nSize == 0 ? 1 : nSize);
    if (pBlock == nullptr)
        throw std::bad_alloc();
    MemoryMeter::CountAllocation(pBlock);
    return pBlock;
}

void* operator new[](size_t nSize)
{
    return operator new(nSize);
}

void* operator new(size_t nSize, const std::nothrow_t&) noexcept
{
    void* pBlock = std::malloc(nSize == 0 ? 1 : nSize);
    MemoryMeter::CountAllocation(pBlock);
    return pBlock;
}

void* operator new[](size_t nSize, const std::nothrow_t& tag) noexcept
{
    return operator new(nSize, tag);
}

void operator delete(void* pBlock) noexcept
{
    MemoryMeter::CountRelease(pBlock);
    std::free(pBlock);
}

void operator delete[](void* pBlock) noexcept
{
    operator delete(pBlock);
}

void operator delete(void* pBlock, size_t) noexcept
{
    operator delete(pBlock);
}

void operator delete[](void* pBlock, size_t) noexcept
{
    operator delete(pBlock);
}

void* operator new(size_t nSize, std::align_val_t alignment)
{
    void* pBlock = std::aligned_alloc(static_cast<size_t>(alignment),
                                      (nSize + static_cast<size_t>(alignment) - 1) /
                                          static_cast<size_t>(alignment) * static_cast<size_t>(alignment));
    if (pBlock == nullptr)
        throw std::bad_alloc();
    MemoryMeter::CountAllocation(pBlock);
    return pBlock;
}

void* operator new[](size_t nSize, std::align_val_t alignment)
{
    return operator new(nSize, alignment);
}

void operator delete(void* pBlock, std::align_val_t) noexcept
{
    operator delete(pBlock);
}

void operator delete[](void* pBlock, std::align_val_t) noexcept
{
    operator delete(pBlock);
}

void operator delete(void* pBlock, size_t, std::align_val_t) noexcept
{
    operator delete(pBlock);
}

void operator delete[](void* pBlock, size_t, std::align_val_t) noexcept
{
    operator delete(pBlock);
}
