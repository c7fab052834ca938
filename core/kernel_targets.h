#pragma once

// The Highway targets every file of kernels is compiled for. Each such file includes this
// before Highway: a kernel's place in its dispatch table follows the targets compiled, so
// kernels of different files share one table index only when they share these.
//
// SSSE3 and SSE4 would gain little over the scalar loop; AVX-512 with VBMI (Ice Lake and
// later) is asked for by name, Highway leaving it out by default.
#define HWY_DISABLED_TARGETS (HWY_SSSE3 | HWY_SSE4)
#define HWY_WANT_AVX3_DL
