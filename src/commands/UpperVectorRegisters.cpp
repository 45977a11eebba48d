/*
 * Runs vzeroupper only after asking the processor at run time, since without AVX it is an illegal
 * instruction.
 */
#include "commands/UpperVectorRegisters.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

#include <immintrin.h>

namespace {

__attribute__((target("avx"))) void zeroUpperHalves()
{
    _mm256_zeroupper();
}

} // namespace

void clearUpperVectorRegisters()
{
    if (__builtin_cpu_supports("avx"))
        zeroUpperHalves();
}

#else

void clearUpperVectorRegisters() {}

#endif
