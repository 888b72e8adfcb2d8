/*
 * Fetches a web address with libcurl and streams the body to the caller's sink. HttpGet checks the
 * scheme, makes sure libcurl has started and repeats Attempt while the server cannot be reached.
 * Each attempt has its own handle and its own Transfer, the state shared by the body, header and
 * progress callbacks. A callback that ends the transfer early first notes the reason there,
 * because libcurl's code afterwards tells only that a callback stopped it.
 */
#include "platform/net/HttpTransfer.h"

#include <algorithm>
#include <memory>

#include "platform/net/CurlSupport.h"

namespace Platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long kMaxRedirects = 5;
// Set for the first address and for redirects alike, since libcurl by default also follows
// redirects to ftp.
constexpr char kWebProtocols[] = "http,https";
struct HeaderListDeleter {
  void operator()(curl_slist* list) const { Curl::Library().slistFreeAll(list); }
};

// What one attempt shares with libcurl's callbacks.
struct Transfer {
  CURL* handle = nullptr;
  const HttpLimits& limits;
  const HttpSink& sink;
  const HttpProgressHook& progress;
  // Counts only bytes the sink has accepted, so a refused piece is not included.
  std::uint64_t received = 0;
  Clock::time_point lastActivity = Clock::now();
  bool connected = false;
  // Why a callback stopped the transfer, when one did.
  HttpFailure stoppedFor = HttpFailure::kNone;
  bool cutAtLimit = false;
};

// Returning less than length makes libcurl end the transfer. With maxBytes 100, 90 bytes received
// and a piece of 25, room is 10: kCut hands on those 10 and stops, while kFail hands on nothing of
// this piece, though the sink already has the first 90. A body of exactly 100 bytes never gets
// here with length above room and ends normally. With maxBytes 0 there is no limit.
size_t OnBody(char* data, size_t size, size_t count, void* context) {
  auto& transfer = *static_cast<Transfer*>(context);
  const size_t length = size * count;
  transfer.lastActivity = Clock::now();
  const std::uint64_t room = transfer.limits.maxBytes - std::min(transfer.limits.maxBytes, transfer.received);
  if (transfer.limits.maxBytes != 0 && length > room) {
    if (transfer.limits.overflow == HttpLimits::Overflow::kFail) {
      transfer.stoppedFor = HttpFailure::kTooLarge;
      return 0;
    }
    if (room != 0 && !transfer.sink(std::string_view(data, static_cast<size_t>(room)))) {
      transfer.stoppedFor = HttpFailure::kSinkFailed;
      return 0;
    }
    transfer.received += room;
    transfer.cutAtLimit = true;
    return 0;  // stops the transfer: the rest is not wanted
  }
  if (!transfer.sink(std::string_view(data, length))) {
    transfer.stoppedFor = HttpFailure::kSinkFailed;
    return 0;
  }
  transfer.received += length;
  return length;
}

// Headers count as a sign of life too, so a server that has sent them gets a fresh receiveTimeout
// for its body.
size_t OnHeader(char* /*data*/, size_t size, size_t count, void* context) {
  static_cast<Transfer*>(context)->lastActivity = Clock::now();
  return size * count;
}

// The receive time-out is counted here, from the connection or the last
// bytes on, since libcurl knows only a time-out for the whole transfer.
int OnProgress(void* context, curl_off_t total, curl_off_t now, curl_off_t /*ultotal*/, curl_off_t /*ulnow*/) {
  auto& transfer = *static_cast<Transfer*>(context);
  // Until the connection stands, connectTimeout alone governs the wait, and the progress hook is
  // not called.
  if (!transfer.connected) {
    curl_off_t connectTime = 0;
    if (Curl::Library().easyGetinfo(transfer.handle, CURLINFO_CONNECT_TIME_T, &connectTime) != CURLE_OK ||
        connectTime == 0)
      return 0;
    // The clock restarts here; otherwise the time spent connecting would count as silence of the
    // server.
    transfer.connected = true;
    transfer.lastActivity = Clock::now();
  }
  if (Clock::now() - transfer.lastActivity > transfer.limits.receiveTimeout) {
    transfer.stoppedFor = HttpFailure::kTimedOut;
    return 1;
  }
  if (transfer.progress && !transfer.progress(static_cast<std::uint64_t>(now), static_cast<std::uint64_t>(total))) {
    transfer.stoppedFor = HttpFailure::kAborted;
    return 1;
  }
  return 0;
}

HttpFailure FailureOf(CURLcode code, const Transfer& transfer) {
  // Must come before the switch: after a stop by a callback, the code is only a write error or an
  // abort and would end up as kOther.
  if (transfer.stoppedFor != HttpFailure::kNone) return transfer.stoppedFor;
  switch (code) {
    // An answer such as 404 is CURLE_OK as well, so callers have to look at the status besides the
    // failure.
    case CURLE_OK:
      return HttpFailure::kNone;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
      return HttpFailure::kNotWebAddress;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
      return HttpFailure::kNoConnection;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpFailure::kTimedOut;
    case CURLE_FILESIZE_EXCEEDED:
      return HttpFailure::kTooLarge;
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
      return HttpFailure::kCut;
    default:
      return HttpFailure::kOther;
  }
}

std::string MessageOf(HttpFailure failure, CURLcode code) {
  switch (failure) {
    case HttpFailure::kNone:
      return {};
    case HttpFailure::kTimedOut:
      return "The server did not answer in time.";
    case HttpFailure::kTooLarge:
      return "The file is larger than the program accepts.";
    case HttpFailure::kAborted:
      return "The transfer was stopped.";
    case HttpFailure::kSinkFailed:
      return "The received data could not be written.";
    case HttpFailure::kNotWebAddress:
      return "Only http and https addresses can be fetched.";
    default:
      return Curl::Library().easyStrerror(code);
  }
}

void SetOptions(CURL* handle, const std::string& address, Transfer& transfer, curl_slist* headers) {
  const Curl::Functions& curl = Curl::Library();
  curl.easySetopt(handle, CURLOPT_URL, address.c_str());
  curl.easySetopt(handle, CURLOPT_PROTOCOLS_STR, kWebProtocols);
  curl.easySetopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
  curl.easySetopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl.easySetopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl.easySetopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl.easySetopt(handle, CURLOPT_HTTPHEADER, headers);
  curl.easySetopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(transfer.limits.connectTimeout.count()));
  // Not set for kCut, because libcurl would then reject a body announced as too long instead of
  // letting OnBody keep its first part.
  if (transfer.limits.maxBytes != 0 && transfer.limits.overflow == HttpLimits::Overflow::kFail)
    curl.easySetopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.limits.maxBytes));
  curl.easySetopt(handle, CURLOPT_WRITEFUNCTION, OnBody);
  curl.easySetopt(handle, CURLOPT_WRITEDATA, &transfer);
  curl.easySetopt(handle, CURLOPT_HEADERFUNCTION, OnHeader);
  curl.easySetopt(handle, CURLOPT_HEADERDATA, &transfer);
  curl.easySetopt(handle, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl.easySetopt(handle, CURLOPT_XFERINFODATA, &transfer);
  // Progress calls are off by default; without this line OnProgress would not run and a silent
  // server would go unnoticed.
  curl.easySetopt(handle, CURLOPT_NOPROGRESS, 0L);
}

HttpOutcome Attempt(const std::string& address, const HttpLimits& limits, const HttpSink& sink,
                    const HttpProgressHook& progress) {
  HttpOutcome outcome;
  const Curl::Handle handle(Curl::Library().easyInit());
  // Always the server's own answer, never a cache's.
  const std::unique_ptr<curl_slist, HeaderListDeleter> headers(
      Curl::Library().slistAppend(Curl::Library().slistAppend(nullptr, "Cache-Control: no-cache"), "Pragma: no-cache"));
  if (!handle || !headers) {
    outcome.failure = HttpFailure::kOther;
    outcome.message = Curl::kNoLibrary;
    return outcome;
  }
  Transfer transfer{handle.get(), limits, sink, progress};
  SetOptions(handle.get(), address, transfer, headers.get());
  const CURLcode code = Curl::Library().easyPerform(handle.get());
  Curl::Library().easyGetinfo(handle.get(), CURLINFO_RESPONSE_CODE, &outcome.status);
  outcome.received = transfer.received;
  // OnBody's deliberate cut also makes easyPerform return an error, which is turned into success
  // here.
  const bool cutOnPurpose = transfer.cutAtLimit && transfer.stoppedFor == HttpFailure::kNone;
  outcome.failure = cutOnPurpose ? HttpFailure::kNone : FailureOf(code, transfer);
  outcome.code = cutOnPurpose ? 0 : static_cast<int>(code);
  outcome.message = MessageOf(outcome.failure, code);
  // A time-out before any connection becomes kNoConnection, which lets HttpGet try again. The
  // message was made earlier and still speaks of the time-out.
  if (!transfer.connected && outcome.failure == HttpFailure::kTimedOut && outcome.status == 0)
    outcome.failure = HttpFailure::kNoConnection;
  return outcome;
}

}  // namespace

bool IsWebAddress(std::string_view address) {
  const auto startsWith = [address](std::string_view scheme) {
    return address.size() > scheme.size() &&
           std::equal(scheme.begin(), scheme.end(), address.begin(), [](char a, char b) {
             return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
           });
  };
  return startsWith("http://") || startsWith("https://");
}

HttpOutcome HttpGet(const std::string& address, const HttpLimits& limits, const HttpSink& sink,
                    const HttpProgressHook& progress) {
  if (!IsWebAddress(address)) {
    HttpOutcome refused;
    refused.failure = HttpFailure::kNotWebAddress;
    refused.message = MessageOf(refused.failure, CURLE_OK);
    return refused;
  }
  if (!Curl::Ready()) {
    HttpOutcome failed;
    failed.failure = HttpFailure::kOther;
    failed.message = Curl::kNoLibrary;
    return failed;
  }
  HttpOutcome outcome = Attempt(address, limits, sink, progress);
  // With connectRetries 3 there are up to four attempts, and the outcome is that of the last one.
  // Other failures are not repeated, as the sink may already hold part of the body.
  for (int retry = 0; retry < limits.connectRetries && outcome.failure == HttpFailure::kNoConnection; ++retry)
    outcome = Attempt(address, limits, sink, progress);
  return outcome;
}

}  // namespace Platform
