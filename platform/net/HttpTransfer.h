#pragma once
// One HTTP GET over libcurl, for the update check and the downloads of
// templates and libraries. Only web addresses are fetched: "http" and
// "https", redirects included, so no address from outside can make the
// program read a local file or talk another protocol. The bytes of the
// answer go to a sink as they arrive; the caller decides where they end.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Platform {

struct HttpLimits {
  // The longest wait for the connection, tried again connectRetries times
  // when it cannot be made.
  std::chrono::milliseconds connectTimeout{3000};
  int connectRetries = 3;
  // The longest silence of the server once connected, before its answer
  // and between two pieces of it.
  std::chrono::milliseconds receiveTimeout{3000};
  // The most bytes of a body taken. What happens to a longer body:
  enum class Overflow {
    kCut,   // the first maxBytes are kept and the transfer counts as complete
    kFail,  // the transfer fails (a body announced longer fails at once)
  };
  std::uint64_t maxBytes = 0;
  Overflow overflow = Overflow::kFail;
};

// How a transfer went. A transfer is complete only when the server answered,
// the whole body (or its cut first part) reached the sink and nobody
// stopped it; the status is then the server's.
enum class HttpFailure {
  kNone,
  kNotWebAddress,  // not an http or https address, or no address at all
  kNoConnection,   // the server could not be reached
  kTimedOut,       // no connection in time, or the server fell silent
  kTooLarge,       // a body beyond maxBytes with Overflow::kFail
  kCut,            // the connection ended before the announced body did
  kAborted,        // the progress hook asked to stop
  kSinkFailed,     // the sink refused bytes (a file could not be written)
  kOther,          // anything else libcurl reports
};

struct HttpOutcome {
  HttpFailure failure = HttpFailure::kNone;
  long status = 0;             // the server's status, 0 without an answer
  int code = 0;                // libcurl's result code, 0 on success
  std::string message;         // what went wrong, in English; empty on success
  std::uint64_t received = 0;  // body bytes handed to the sink

  bool IsComplete() const { return failure == HttpFailure::kNone; }
  bool IsCompleteWithStatus200() const { return IsComplete() && status == 200; }
};

// Bytes of the body in order; false stops the transfer (kSinkFailed).
using HttpSink = std::function<bool(std::string_view bytes)>;
// Bytes received so far and the announced total (0 when unknown); false
// stops the transfer (kAborted). Called on the transferring thread as bytes
// arrive, and while the server is silent, about once a second.
using HttpProgressHook = std::function<bool(std::uint64_t received, std::uint64_t total)>;

// Whether the text is an address the transfer accepts: "http://" or
// "https://" in any letter case, followed by something.
[[nodiscard]] bool IsWebAddress(std::string_view address);

// Fetches the address. Blocks the calling thread until the transfer ends;
// safe to call from several threads at once.
[[nodiscard]] HttpOutcome HttpGet(const std::string& address, const HttpLimits& limits, const HttpSink& sink,
                                  const HttpProgressHook& progress = {});

}  // namespace Platform
