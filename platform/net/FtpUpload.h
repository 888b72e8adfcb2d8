#pragma once
// One file put on an FTP server over libcurl, for saving a drawing to a
// server. The connection is encrypted when the server offers it (FTPS by
// AUTH TLS, the certificate checked) and plain FTP otherwise; data goes in
// active mode. A transfer counts as done only when the server accepted the
// whole file: a refused login, a refused or short file and a broken
// connection all come back as failures with the server's own reason.
#include <chrono>
#include <filesystem>
#include <string>

namespace Platform {

struct FtpTarget {
  std::string server;  // host name or address, IPv6 without brackets
  int port = 21;       // 1 to 65535
  // Where the file goes, "/" as separator: from the server's root when it
  // starts with "/", else from the login folder. Its last part names the file.
  std::string remotePath;
  std::string user;  // empty: anonymous login
  std::string password;
};

struct FtpLimits {
  // The longest wait for the connection and for each answer of the server.
  std::chrono::milliseconds connectTimeout{10000};
  std::chrono::seconds answerTimeout{30};
  // A transfer that moves nothing for this long counts as broken.
  std::chrono::seconds stallTimeout{30};
};

enum class FtpFailure {
  kNone,
  kBadTarget,     // no server, a port outside 1 to 65535, no file name
  kLocalFile,     // the local file could not be read
  kNoConnection,  // the server could not be reached
  kLoginDenied,   // the server refused the user or password
  kRefused,       // the server refused the file (no room, no right, no folder)
  kBroken,        // the connection broke or fell silent during the transfer
  kOther,         // anything else libcurl reports
};

struct FtpOutcome {
  FtpFailure failure = FtpFailure::kNone;
  int code = 0;  // libcurl's result code, 0 on success
  // Why it failed, in English: the server's last refusal (such as "530
  // Login incorrect.") when it gave one, else the library's reason; empty
  // on success.
  std::string message;

  bool IsComplete() const { return failure == FtpFailure::kNone; }
};

// Blocks the calling thread until the transfer ends.
[[nodiscard]] FtpOutcome FtpUpload(const FtpTarget& target, const std::filesystem::path& localFile,
                                   const FtpLimits& limits = {});

// The ftp:// address of the target: the path's parts percent-encoded, an
// absolute path marked by "%2F" so that libcurl starts at the root. Empty
// for a target FtpUpload refuses as kBadTarget.
[[nodiscard]] std::string FtpAddress(const FtpTarget& target);

}  // namespace Platform
