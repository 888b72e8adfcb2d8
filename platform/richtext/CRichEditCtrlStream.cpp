// Streaming the content in and out, as RTF or as plain text. Plain text is
// UTF-8 both ways, so that text goes out as it came in; text that is not
// valid UTF-8 is read in the ANSI code page.
#include <algorithm>
#include <optional>
#include <utility>

#include "platform/core/AnsiCodePage.h"
#include "platform/core/Utf.h"
#include "platform/richtext/CRichEditCtrl.h"
#include "platform/richtext/RtfPlainText.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

namespace {

constexpr long kChunk = 4096;

bool IsUtf8(std::string_view bytes) {
  return Platform::Utf8ToWide(bytes).find(L'\uFFFD') == std::wstring::npos ||
         bytes.find("\xEF\xBF\xBD") != std::string_view::npos;
}

// A string stream ends with its terminating zero.
std::string_view BeforeTerminator(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }

}  // namespace

long CRichEditCtrl::StreamIn(uint32_t format, EDITSTREAM& stream) {
  stream.dwError = 0;
  if (stream.pfnCallback == nullptr) return 0;
  std::string bytes;
  unsigned char buffer[kChunk];
  for (;;) {
    long done = 0;
    stream.dwError = stream.pfnCallback(stream.dwCookie, buffer, kChunk, &done);
    if (stream.dwError != 0 || done <= 0) break;
    bytes.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(std::min(done, kChunk)));
  }
  bytes.resize(BeforeTerminator(bytes).size());
  if (format & SF_RTF) {
    RichText::RtfReader(m_defaultChar, m_defaultPara).Read(bytes, m_document);
    ContentReplaced();
  } else {
    SetWindowText(IsUtf8(bytes) ? Platform::Utf8ToWide(bytes) : Platform::AnsiToWide(bytes));
  }
  return static_cast<long>(bytes.size());
}

std::wstring CRichEditCtrl::WindowTextOfRtf(std::string_view rtf) const {
  const std::string_view bytes = BeforeTerminator(rtf);
  std::optional<std::wstring> simple = RichText::PlainTextOfSimpleRtf(bytes);
  std::wstring text = simple ? std::move(*simple) : RichText::RtfReader(m_defaultChar, m_defaultPara).ReadText(bytes);
  // Text of one paragraph reads as it stands.
  if (text.find(L'\r') == std::wstring::npos) return text;
  return WindowText(text);
}

long CRichEditCtrl::StreamOut(uint32_t format, EDITSTREAM& stream) const {
  stream.dwError = 0;
  if (stream.pfnCallback == nullptr) return 0;
  std::string bytes = (format & SF_RTF) ? RichText::WriteRtf(m_document) : Platform::WideToUtf8(GetWindowText());
  long written = 0;
  for (size_t at = 0; at < bytes.size(); at += kChunk) {
    const long count = static_cast<long>(std::min<size_t>(kChunk, bytes.size() - at));
    long done = count;
    stream.dwError =
        stream.pfnCallback(stream.dwCookie, reinterpret_cast<unsigned char*>(bytes.data() + at), count, &done);
    if (stream.dwError != 0) break;
    written += count;
  }
  return written;
}
