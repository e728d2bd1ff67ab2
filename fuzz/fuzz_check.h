/*
 * Defines one macro for the fuzz targets: a check that fails prints the condition's source text,
 * file and line to stderr, then aborts.
 */
#pragma once
// A property that fails stops the fuzzer with the input that broke it.

#include <cstdio>
#include <cstdlib>

// The do-while(false) wrapper makes the macro one statement, so it works after an unbraced if that
// has an else.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "property failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
