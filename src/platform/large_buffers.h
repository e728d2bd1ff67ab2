#pragma once
// Large buffers: a file of tens of megabytes becomes buffers of as many, each filled in one
// pass right after it is made.

#include <cstddef>

// Asks the system to back the buffer with huge pages where it can. Filling a fresh buffer
// otherwise takes one page fault per 4 KB, and on a virtual machine each costs about 10 µs:
// 150 ms for 56 MB against 4 ms with huge pages. Buffers under 4 MB are left alone.
void PreferHugePages(void* Data, std::size_t Bytes);
