/*
 * Sends one local file to an FTP server in a single blocking libcurl transfer. FtpUpload turns the
 * target into an address, opens the file and only then starts libcurl, so a bad target or an
 * unreadable file is reported without any connection. While easyPerform runs, the server's reply
 * lines reach OnFtpReply, which keeps the latest one in a Replies object that belongs to
 * FtpUpload. Afterwards the result code, the connect time and the number of bytes sent together
 * decide the outcome, and its message prefers the server's own refusal to libcurl's text.
 */
#include "platform/net/FtpUpload.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>
#include <system_error>

#include "platform/net/CurlSupport.h"

namespace Platform {
namespace {

// The longest server reply kept as a reason; the rest is cut.
constexpr size_t kMaxReplyLength = 300;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

std::string PercentEncoded(std::string_view part) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : part) {
    // Plain char may be signed, and a byte such as 0xC3 would then be negative and index before
    // kHex. As unsigned it gives 0xC3 >> 4 = 12 and 0xC3 & 15 = 3, hence "%C3".
    const auto byte = static_cast<unsigned char>(c);
    if (IsUnreserved(byte)) {
      encoded.push_back(c);
    } else {
      encoded.push_back('%');
      encoded.push_back(kHex[byte >> 4]);
      encoded.push_back(kHex[byte & 15]);
    }
  }
  return encoded;
}

// A host name or address as an address can carry it: nothing that would
// end the host part or add user information to it.
bool IsPlainHost(std::string_view server) {
  if (server.empty()) return false;
  for (const char c : server) {
    const auto byte = static_cast<unsigned char>(c);
    // An "@" would turn the text before it into a user name, and "/", "?" or "#" would end the
    // host early. The colon passes because IPv6 addresses contain it; FtpAddress adds their
    // brackets, so brackets given here are refused.
    if (byte <= 0x20 || byte == 0x7F || std::string_view("/?#@\\[]%").find(c) != std::string_view::npos) return false;
  }
  return true;
}

// The path's non-empty parts, each encoded; empty when the last part,
// which names the file, is missing.
std::string EncodedPath(std::string_view path) {
  std::string encoded;
  std::string_view last;
  // Running up to start == size makes the empty part after a trailing slash visible: "/drop/" has
  // a last round at start 6 that leaves last empty, so the path is refused. An empty path is
  // refused in the same way, before path.front() is reached. Without a further slash, start
  // becomes size + 1 and the loop ends.
  for (size_t start = 0; start <= path.size();) {
    const size_t end = std::min(path.find('/', start), path.size());
    last = path.substr(start, end - start);
    if (!last.empty()) {
      if (!encoded.empty()) encoded.push_back('/');
      encoded += PercentEncoded(last);
    }
    start = end + 1;
  }
  if (last.empty()) return {};
  // libcurl enters the folders one by one from the login folder, unless the first part decodes to
  // a leading "/". So "/drop/my plan.pdf" becomes "%2Fdrop/my%20plan.pdf", and repeated slashes
  // collapse into one.
  return path.front() == '/' ? "%2F" + encoded : encoded;
}

// What libcurl's callbacks share with one upload: the server's last reply.
struct Replies {
  std::string last;

  bool LastIsRefusal() const { return last.size() >= 3 && (last.front() == '4' || last.front() == '5'); }
};

// For FTP, libcurl hands the server's reply lines to the header callback.
size_t OnFtpReply(char* data, size_t size, size_t count, void* context) {
  auto& replies = *static_cast<Replies*>(context);
  const std::string_view line(data, size * count);
  std::string kept;
  for (const char c : line.substr(0, kMaxReplyLength))
    if (static_cast<unsigned char>(c) >= 0x20) kept.push_back(c);
  if (!kept.empty()) replies.last = std::move(kept);
  // Any other count would make libcurl abort the transfer, so a shortened line still counts as
  // fully taken.
  return size * count;
}

FtpFailure FtpFailureOf(CURLcode code, bool connected) {
  switch (code) {
    case CURLE_OK:
      return FtpFailure::kNone;
    case CURLE_READ_ERROR:
      return FtpFailure::kLocalFile;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
      return FtpFailure::kNoConnection;
    case CURLE_OPERATION_TIMEDOUT:
      // libcurl uses the same code for a connection not made in time and for a transfer that
      // stalled; only the connect time tells them apart.
      return connected ? FtpFailure::kBroken : FtpFailure::kNoConnection;
    case CURLE_LOGIN_DENIED:
      return FtpFailure::kLoginDenied;
    case CURLE_UPLOAD_FAILED:
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_REMOTE_DISK_FULL:
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_FTP_COULDNT_SET_TYPE:
    case CURLE_QUOTE_ERROR:
      return FtpFailure::kRefused;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    case CURLE_FTP_WEIRD_SERVER_REPLY:
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_ACCEPT_TIMEOUT:
    case CURLE_FTP_PORT_FAILED:
      return FtpFailure::kBroken;
    default:
      return FtpFailure::kOther;
  }
}

std::string FtpReasonOf(FtpFailure failure, CURLcode code, const Replies& replies, const char* errorText) {
  if (failure == FtpFailure::kNone) return {};
  // A last reply that begins with 1, 2 or 3 explains no failure. libcurl's detailed text is used
  // then, or its general text for the code when the buffer stayed empty.
  if (failure != FtpFailure::kNoConnection && replies.LastIsRefusal()) return replies.last;
  return *errorText ? std::string(errorText) : std::string(Curl::Library().easyStrerror(code));
}

// Serves the failures found before the transfer starts. The code stays 0 in them, so success must
// be read from failure, not from code.
FtpOutcome FtpRefused(FtpFailure failure, std::string message) {
  FtpOutcome outcome;
  outcome.failure = failure;
  outcome.message = std::move(message);
  return outcome;
}

void FtpSetOptions(CURL* handle, const std::string& address, const FtpTarget& target, const FtpLimits& limits,
                   std::FILE* file, curl_off_t size, Replies& replies, char* errorText) {
  // easySetopt takes variable arguments and converts nothing, so each number has to be passed in
  // exactly the type its option expects, long or curl_off_t.
  const Curl::Functions& curl = Curl::Library();
  curl.easySetopt(handle, CURLOPT_URL, address.c_str());
  curl.easySetopt(handle, CURLOPT_PROTOCOLS_STR, "ftp");
  curl.easySetopt(handle, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
  curl.easySetopt(handle, CURLOPT_FTPPORT, "-");  // active mode, from the connection's own address
  if (!target.user.empty()) {
    curl.easySetopt(handle, CURLOPT_USERNAME, target.user.c_str());
    curl.easySetopt(handle, CURLOPT_PASSWORD, target.password.c_str());
  }
  curl.easySetopt(handle, CURLOPT_UPLOAD, 1L);
  curl.easySetopt(handle, CURLOPT_READDATA, file);
  curl.easySetopt(handle, CURLOPT_INFILESIZE_LARGE, size);
  curl.easySetopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl.easySetopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count()));
  // In active mode the server opens the data connection towards this side; this bounds the wait
  // for it.
  curl.easySetopt(handle, CURLOPT_ACCEPTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count()));
  curl.easySetopt(handle, CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(limits.answerTimeout.count()));
  // Less than 1 byte a second throughout stallTimeout ends the transfer with
  // CURLE_OPERATION_TIMEDOUT, which counts as kBroken once a connection was made.
  curl.easySetopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl.easySetopt(handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.stallTimeout.count()));
  curl.easySetopt(handle, CURLOPT_HEADERFUNCTION, OnFtpReply);
  curl.easySetopt(handle, CURLOPT_HEADERDATA, &replies);
  curl.easySetopt(handle, CURLOPT_ERRORBUFFER, errorText);
}

}  // namespace

std::string FtpAddress(const FtpTarget& target) {
  if (!IsPlainHost(target.server) || target.port < 1 || target.port > 65535) return {};
  const std::string path = EncodedPath(target.remotePath);
  if (path.empty()) return {};
  const bool ipv6 = target.server.find(':') != std::string::npos;
  const std::string host = ipv6 ? "[" + target.server + "]" : target.server;
  return "ftp://" + host + ":" + std::to_string(target.port) + "/" + path;
}

FtpOutcome FtpUpload(const FtpTarget& target, const std::filesystem::path& localFile, const FtpLimits& limits) {
  const std::string address = FtpAddress(target);
  if (address.empty()) return FtpRefused(FtpFailure::kBadTarget, "The server, port or remote file name is not valid.");
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(localFile, error);
  const std::unique_ptr<std::FILE, FileCloser> file(error ? nullptr : std::fopen(localFile.c_str(), "rb"));
  if (!file) return FtpRefused(FtpFailure::kLocalFile, "The file to upload could not be read.");
  if (!Curl::Ready()) return FtpRefused(FtpFailure::kOther, Curl::kNoLibrary);
  const Curl::Handle handle(Curl::Library().easyInit());
  if (!handle) return FtpRefused(FtpFailure::kOther, Curl::kNoLibrary);

  Replies replies;
  // Starts empty because libcurl may leave it untouched, and FtpReasonOf takes an empty text to
  // mean that there is no detail.
  char errorText[CURL_ERROR_SIZE] = "";
  FtpSetOptions(handle.get(), address, target, limits, file.get(), static_cast<curl_off_t>(size), replies, errorText);
  const CURLcode code = Curl::Library().easyPerform(handle.get());
  curl_off_t connectTime = 0;
  Curl::Library().easyGetinfo(handle.get(), CURLINFO_CONNECT_TIME_T, &connectTime);
  FtpOutcome outcome;
  outcome.code = static_cast<int>(code);
  outcome.failure = FtpFailureOf(code, connectTime != 0);
  curl_off_t sent = 0;
  Curl::Library().easyGetinfo(handle.get(), CURLINFO_SIZE_UPLOAD_T, &sent);
  // A server that took less than the whole file has not got the drawing.
  if (outcome.IsComplete() && static_cast<std::uintmax_t>(sent) != size) {
    outcome.failure = FtpFailure::kBroken;
    outcome.message = "The connection ended before the whole file was sent.";
    return outcome;
  }
  outcome.message = FtpReasonOf(outcome.failure, code, replies, errorText);
  return outcome;
}

}  // namespace Platform
