#pragma once
// Asking the update service whether a version newer than the program's
// exists. The service answers a GET with status 200 and a version text;
// only its first 255 bytes count, each byte one character. The service's
// address is the user's setting (see the README); without one no request
// is ever made.
#include <atomic>
#include <chrono>
#include <string>
#include <string_view>

namespace UpdateCheck {

constexpr size_t kAnswerBytes = 255;
// The time-outs of the automatic check on its worker and of the manual one
// under the wait cursor.
constexpr std::chrono::milliseconds kAutomaticTimeout{3000};
constexpr std::chrono::milliseconds kManualTimeout{4000};

// The program's version that the answer is compared with: "7.9".
std::wstring ProgramVersion();

// The automatic check's request: the service's address with the product's
// short code and the program's version as the query
// ("?product=qpluvo&version=7.9", joined with "&" to a query it has).
std::string RequestAddress(const std::string& service, const std::wstring& product);

// The answer's text: each byte one character (bytes above 127 sign-extended
// as a 16-bit unit), ending before the first NUL.
std::wstring AnswerText(std::string_view body);

// Whether the service at the address answers with a newer version than the
// program's, comparing major, then minor number. Every failure (no
// connection, time-out, another status, an empty answer, no address) is
// false. A set stop flag ends a running request.
bool ServiceReportsNewerVersion(const std::string& address, std::chrono::milliseconds timeout,
                                const std::atomic<bool>* stop = nullptr);

}  // namespace UpdateCheck
