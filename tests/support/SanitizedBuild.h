#pragma once

// Whether this is the sanitizer build (AddressSanitizer, GCC's or clang's
// way of telling). Header-only.

#if defined(__SANITIZE_ADDRESS__)
#define KV_SANITIZED_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KV_SANITIZED_BUILD 1
#endif
#endif
