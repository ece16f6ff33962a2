#pragma once

// Defined when AddressSanitizer instruments the build (gcc names it one way,
// clang another): pools then poison free blocks or step aside, so that every
// block's bounds and lifetime stay checked.
#if defined(__SANITIZE_ADDRESS__)
#define LK_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LK_ADDRESS_SANITIZER 1
#endif
#endif
