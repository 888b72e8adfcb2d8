#pragma once
// Streaming a rich-edit control's content in and out through a caller's
// callback, chunk by chunk, with the caller's cookie.
#include <cstdint>

constexpr uint32_t SF_TEXT = 0x0001;
constexpr uint32_t SF_RTF = 0x0002;
constexpr uint32_t SF_UNICODE = 0x0010;

// Called for the next chunk: stream-in fills up to `count` bytes and says
// how many in `*done` (0 ends the stream); stream-out is given `count`
// bytes. Anything but 0 stops the stream and becomes its error.
using EDITSTREAMCALLBACK = uint32_t (*)(uintptr_t cookie, unsigned char* buffer, long count, long* done);

struct EDITSTREAM {
  uintptr_t dwCookie = 0;
  uint32_t dwError = 0;
  EDITSTREAMCALLBACK pfnCallback = nullptr;
};
