// Debian's PHP opens extension modules with RTLD_DEEPBIND, which the AddressSanitizer runtime
// refuses. Preloaded ahead of that runtime, this dlopen drops the flag so that the sanitized
// module can run inside the engine.
#define _GNU_SOURCE
#include <dlfcn.h>

void* dlopen(const char* szFile, int nMode)
{
    static void* (*nextDlopen)(const char*, int);
    if (!nextDlopen)
        nextDlopen = (void* (*)(const char*, int))dlsym(RTLD_NEXT, "dlopen");
    return nextDlopen(szFile, nMode & ~RTLD_DEEPBIND);
}
