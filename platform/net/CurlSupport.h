#pragma once
// What every transfer of this layer shares about libcurl: the library
// itself, opened at the first transfer rather than linked, since it brings
// some thirty libraries of its own that every start of the program would
// otherwise load and bind before its first window; its one global start;
// and handles freed when they leave scope. Internal to platform/net.
#include <curl/curl.h>

#include <memory>

namespace Platform::Curl {

// The functions of libcurl that this layer calls.
struct Functions {
  CURLcode (*globalInit)(long flags);
  CURL* (*easyInit)();
  CURLcode (*easySetopt)(CURL* handle, CURLoption option, ...);
  CURLcode (*easyPerform)(CURL* handle);
  CURLcode (*easyGetinfo)(CURL* handle, CURLINFO info, ...);
  void (*easyCleanup)(CURL* handle);
  const char* (*easyStrerror)(CURLcode code);
  curl_slist* (*slistAppend)(curl_slist* list, const char* text);
  void (*slistFreeAll)(curl_slist* list);
};

// libcurl opened and started once for the process; false when it could not
// be opened, lacks a function or could not start.
[[nodiscard]] bool Ready();
// Its functions, once Ready() has answered true.
const Functions& Library();

struct HandleDeleter {
  void operator()(CURL* handle) const { Library().easyCleanup(handle); }
};
using Handle = std::unique_ptr<CURL, HandleDeleter>;

inline constexpr char kNoLibrary[] = "The network library could not start.";

}  // namespace Platform::Curl
