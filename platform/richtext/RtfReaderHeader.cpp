// The header of the last text read on a thread, remembered with the state
// the reader was in just past it, so that the texts after it that repeat
// it are read from there.
#include <cstring>
#include <optional>
#include <string>

#include "platform/richtext/RtfReader.h"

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
  std::string textBytes;  // up to and with the first byte of text, read again from there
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
  // The "}" ends what came before it: the state there follows from the
  // bytes up to it.
  KnownHeader& known = LastHeader();
  RememberAt(m_pos - 1, m_pos - 1, known.afterGroups, known.groupBytes);
}

void RtfReader::MayStartText() {
  if (Top().destination != Destination::Text) return;
  m_rememberText = false;
  if (!NothingReadYet()) return;
  // The byte of text ends the word or \' byte before it, which a longer
  // one would go on past: it belongs to the bytes the state follows from.
  KnownHeader& known = LastHeader();
  RememberAt(m_pos - 1, m_pos, known.atText, known.textBytes);
}

void RtfReader::RememberAt(size_t at, size_t known, std::optional<RtfReader>& state, std::string& bytes) const {
  if (known > kMaxHeaderBytes) return;
  bytes.assign(m_in.substr(0, known));
  state = *this;
  state->m_in = {};
  state->m_document = nullptr;
  state->m_pos = at;
}

}  // namespace RichText
