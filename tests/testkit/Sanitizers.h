#pragma once
// Whether this test program runs under a sanitizer. Timings measured there say nothing about the plain build, so
// tests that hold a frame to a time budget only print it under a sanitizer.

namespace testkit {

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

}  // namespace testkit
