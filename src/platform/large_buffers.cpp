#include "platform/large_buffers.h"

#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#endif

void PreferHugePages([[maybe_unused]] void* Data, [[maybe_unused]] std::size_t Bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t HugePage = 2 * 1024 * 1024;
    if (Bytes < 2 * HugePage)
        return;
    // Only whole huge pages inside the buffer: its edges may share pages with other data.
    const auto begin = (reinterpret_cast<std::uintptr_t>(Data) + HugePage - 1) & ~(HugePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(Data) + Bytes) & ~(HugePage - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);  // advice only; a refusal is harmless
#endif
}
