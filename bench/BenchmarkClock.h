#pragma once

// The timing every benchmark shares: wall-clock seconds on the steady clock,
// which no clock adjustment can move while a step runs.
#include <chrono>

inline double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
