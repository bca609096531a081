#pragma once
// Whether this build runs under the address sanitizer (GCC and Clang spell it differently). Code
// that recycles memory itself skips it then, so that a use after the end is still caught.

namespace engine {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif

}  // namespace engine
