// The header of the last text read on a thread, remembered with the state
// the reader was in just past it, so that the texts after it that repeat
// it are read from there.
#include <cstring>
#include <optional>
#include <string>

#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfTokens.h"

namespace RichText {

namespace {

// Longer headers are read each time: the texts that repeat one are short,
// and a large table would stay in memory with its thread.
constexpr size_t kMaxHeaderBytes = 16 * 1024;

// Formats are compared by their bytes: two that differ only in padding
// count as different, which costs a read from the start, never a wrong one.
template <typename Format>
bool SameBytes(const Format& a, const Format& b) {
  return std::memcmp(&a, &b, sizeof(Format)) == 0;
}

}  // namespace

// Each place with the header's bytes up to it, none when not known.
struct RtfReader::KnownHeader {
  std::string groupBytes;  // up to and with the "}" of the header's last group
  std::optional<RtfReader> afterGroups;
  std::string textBytes;  // up to the first byte of text
  std::optional<RtfReader> atText;
};

RtfReader::KnownHeader& RtfReader::LastHeader() {
  thread_local KnownHeader known;
  return known;
}

bool RtfReader::ResumeAfterKnownHeader(std::string_view rtf) {
  const KnownHeader& known = LastHeader();
  const auto starts = [&](const std::optional<RtfReader>& state, const std::string& bytes) {
    return state && rtf.starts_with(bytes) && SameBytes(state->m_base, m_base) &&
           SameBytes(state->m_basePara, m_basePara);
  };
  if (starts(known.atText, known.textBytes)) {
    *this = *known.atText;
    m_rememberGroups = m_rememberText = false;
    return true;
  }
  if (starts(known.afterGroups, known.groupBytes)) {
    *this = *known.afterGroups;
    m_rememberGroups = false;
    m_rememberText = true;
    return true;
  }
  return false;
}

void RtfReader::HeaderMayEndBefore(char c) {
  // Another group may belong to the header; blank lines change nothing.
  if (c == '{' || c == '\r' || c == '\n' || c == '\0') return;
  m_headerMayEnd = false;
  m_rememberGroups = false;
  KnownHeader& known = LastHeader();
  RememberAt(m_pos - 1, known.afterGroups, known.groupBytes);
}

void RtfReader::MayStartText() {
  if (Top().destination != Destination::Text) return;
  m_rememberText = false;
  // The byte before the text must end what came before it by itself: after
  // a letter, digit or apostrophe, the text's first byte may be what ended
  // a word or a \' byte that another text would go on past.
  const char before = m_in[m_pos - 2];
  if (!NothingReadYet() || IsRtfLetter(before) || IsRtfDigit(before) || before == '\'') return;
  KnownHeader& known = LastHeader();
  RememberAt(m_pos - 1, known.atText, known.textBytes);
}

void RtfReader::RememberAt(size_t end, std::optional<RtfReader>& state, std::string& bytes) const {
  if (end > kMaxHeaderBytes) return;
  bytes.assign(m_in.substr(0, end));
  state = *this;
  state->m_in = {};
  state->m_document = nullptr;
  state->m_pos = end;
}

}  // namespace RichText
