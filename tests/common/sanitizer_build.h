// Whether the tests run in a build with the address sanitizer (-fsanitize=address). Its
// allocator stands in for the C library's, so mallinfo2 counts none of the heap, and its
// handler takes the crash signals before the node's own. Tests that measure the heap or
// that crash on purpose skip in such a build: what they check is not there to be seen.
// Test code only.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizerBuild = true;
#else
inline constexpr bool kAddressSanitizerBuild = false;
#endif
