#pragma once
// What every transfer of this layer shares about libcurl: its one global
// start, and handles freed when they leave scope. Internal to platform/net.
#include <curl/curl.h>

#include <memory>

namespace Platform::Curl {

// libcurl started once for the process; false when it could not start.
[[nodiscard]] bool Ready();

struct HandleDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
using Handle = std::unique_ptr<CURL, HandleDeleter>;

inline constexpr char kNoLibrary[] = "The network library could not start.";

}  // namespace Platform::Curl
