/*
 * Gives the fuzz targets a check that also works in builds with NDEBUG, where assert would compile
 * to nothing.
 */
#pragma once
// A broken invariant aborts, so libFuzzer keeps the input as a crash.
#include <cstdio>
#include <cstdlib>

// The do-while makes each use one statement, so it can stand unbraced under an if; cond is
// evaluated once.
#define FUZZ_CHECK(cond)                                                                                               \
    do {                                                                                                               \
        if (!(cond)) {                                                                                                 \
            std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #cond);                          \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (0)
