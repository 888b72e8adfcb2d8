/*
 * Builds the address of the update request, fetches the answer and compares its version text with
 * the program's. The check returns only when the transfer has ended, and it looks at the answer
 * only after a complete transfer with status 200.
 */
#include "app/frame/UpdateCheck.h"

#include "base/StringConversions.h"
#include "model/document/DGDocument.h"
#include "model/document/support/TextChecks.h"
#include "platform/net/HttpTransfer.h"

namespace UpdateCheck {

std::wstring ProgramVersion() { return UTF8ToWCS(DGDocument::kVersion); }

std::string RequestAddress(const std::string& service, const std::wstring& product) {
  const char joint = service.find('?') == std::string::npos ? '?' : '&';
  // The product goes into the query as it is, without percent-encoding, so it must hold only
  // characters a query allows.
  return service + joint + "product=" + WCSToUTF8(product) + "&version=" + DGDocument::kVersion;
}

std::wstring AnswerText(std::string_view body) {
  std::wstring text;
  for (const char byte : body) {
    if (byte == '\0') break;
    // The step through signed char gives one result whether plain char is signed or not: byte 0xE9
    // becomes -23, then the unit 0xFFE9.
    text.push_back(static_cast<wchar_t>(static_cast<char16_t>(static_cast<signed char>(byte))));
  }
  return text;
}

bool ServiceReportsNewerVersion(const std::string& address, std::chrono::milliseconds timeout,
                                const std::atomic<bool>* stop) {
  if (address.empty()) return false;
  Platform::HttpLimits limits;
  limits.connectTimeout = timeout;
  limits.receiveTimeout = timeout;
  limits.maxBytes = kAnswerBytes;
  limits.overflow = Platform::HttpLimits::Overflow::kCut;
  std::string body;
  const Platform::HttpOutcome outcome = Platform::HttpGet(
      address, limits,
      [&body](std::string_view bytes) {
        body.append(bytes);
        return true;
      },
      [stop](std::uint64_t, std::uint64_t) { return !stop || !stop->load(); });
  if (!outcome.IsCompleteWithStatus200()) return false;
  const std::wstring answer = AnswerText(body);
  return !answer.empty() && CompareVersion(answer, ProgramVersion()) > 0;
}

}  // namespace UpdateCheck
