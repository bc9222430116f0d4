#pragma once

// How long the program may take for a work whose raw statements took
// rawMs: a few times as long, and the fixed costs of a run on a shared
// machine; one read per ad is many times more. The sanitizer build runs the
// program's own code several times slower, not the engines' statements, so
// there the bound is four times as wide, still far below a read per ad.
// Header-only.

#include "SanitizedBuild.h"

namespace RawBound {

#ifdef KV_SANITIZED_BUILD
constexpr double kWidth = 4;
#else
constexpr double kWidth = 1;
#endif

inline double of(double rawMs)
{
    return kWidth * (5 * rawMs + 500);
}

} // namespace RawBound
