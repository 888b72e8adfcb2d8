#include "platform/richtext/RichTextDocument.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <cwchar>
#include <functional>
#include <iterator>
#include <string_view>

#include "platform/richtext/CodePages.h"

namespace RichText {

namespace {

// CR LF and LF become the one paragraph break, CR.
std::wstring WithParagraphBreaks(std::wstring_view text) {
  std::wstring result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') continue;
    result.push_back(text[i] == L'\n' ? L'\r' : text[i]);
  }
  return result;
}

}  // namespace

RichTextDocument::RichTextDocument() { Reset(DefaultCharFormat(), DefaultParaFormat()); }

void RichTextDocument::Reset(const CHARFORMAT2W& charFormat, const PARAFORMAT2& paraFormat) {
  m_text.clear();
  m_charFormats.clear();
  m_formats.clear();
  m_keys.clear();
  m_formatIds.clear();
  m_endFormat = Intern(charFormat);
  m_paras.assign(1, paraFormat);
}

RichTextDocument::FormatKey RichTextDocument::KeyOf(const CHARFORMAT2W& format) {
  static_assert(offsetof(FormatKey, face) == 7 * sizeof(uint32_t));
  // The face is set up to its terminator only: keys are compared and
  // hashed no further, and a key's whole face is not asked for.
  FormatKey key;
  key.unused = 0;
  key.effects = format.dwEffects;
  key.height = format.yHeight;
  key.offset = format.yOffset;
  key.textColor = format.crTextColor;
  key.backColor = format.crBackColor;
  key.style = format.sStyle;
  key.weight = format.wWeight;
  key.charset = format.bCharSet;
  key.pitchAndFamily = format.bPitchAndFamily;
  key.underlineType = format.bUnderlineType;
  // Members past the terminator do not name the face. Counted in a local,
  // not the key's member, which would be stored after every character.
  const size_t length = ::wcsnlen(format.szFaceName, LF_FACESIZE - 1);
  std::copy_n(format.szFaceName, length, key.face);
  key.faceLength = length;
  return key;
}

// Keys are compared and hashed as bytes up to the face's terminator: the
// members before the face leave no padding. Those members, of a size known
// here, are compared first and inline: formats searched for mostly differ
// there, and share their face.
bool RichTextDocument::FormatKey::operator==(const FormatKey& other) const {
  return std::memcmp(this, &other, offsetof(FormatKey, face)) == 0 && faceLength == other.faceLength &&
         std::memcmp(face, other.face, faceLength * sizeof(wchar_t)) == 0;
}

size_t RichTextDocument::FormatKeyHash::operator()(const FormatKey& key) const {
  const std::string_view bytes(reinterpret_cast<const char*>(&key),
                               offsetof(FormatKey, face) + key.faceLength * sizeof(wchar_t));
  return std::hash<std::string_view>()(bytes);
}

RichTextDocument::FormatId RichTextDocument::Intern(const CHARFORMAT2W& format) {
  const FormatKey key = KeyOf(format);
  if (m_keys.size() <= kUnindexedFormats) {
    const auto known = std::find(m_keys.begin(), m_keys.end(), key);
    if (known != m_keys.end()) return static_cast<FormatId>(known - m_keys.begin());
    if (m_keys.size() < kUnindexedFormats) return Add(key, format);
    for (size_t id = 0; id < m_keys.size(); ++id) m_formatIds.emplace(m_keys[id], static_cast<FormatId>(id));
  } else if (const auto known = m_formatIds.find(key); known != m_formatIds.end()) {
    return known->second;
  }
  m_formatIds.emplace(key, static_cast<FormatId>(m_keys.size()));
  return Add(key, format);
}

RichTextDocument::FormatId RichTextDocument::Add(const FormatKey& key, const CHARFORMAT2W& format) {
  CHARFORMAT2W& whole = m_formats.emplace_back(format);
  whole.cbSize = sizeof(CHARFORMAT2W);
  whole.dwMask = CFM_ALL2;
  std::fill(std::copy_n(key.face, key.faceLength, whole.szFaceName), std::end(whole.szFaceName), L'\0');
  m_keys.push_back(key);
  return static_cast<FormatId>(m_keys.size() - 1);
}

int RichTextDocument::Clamp(int index) const { return std::clamp(index, 0, Length()); }

void RichTextDocument::Replace(int start, int end, std::wstring_view text, const CHARFORMAT2W& format) {
  start = Clamp(start);
  end = Clamp(end);
  if (end < start) std::swap(start, end);
  const int first = ParagraphOf(start);
  const int last = ParagraphOf(end);
  m_paras.erase(m_paras.begin() + first, m_paras.begin() + last);
  m_text.erase(start, end - start);
  m_charFormats.erase(m_charFormats.begin() + start, m_charFormats.begin() + end);

  const std::wstring inserted = WithParagraphBreaks(text);
  const FormatId id = Intern(format);
  m_text.insert(start, inserted);
  m_charFormats.insert(m_charFormats.begin() + start, inserted.size(), id);
  const auto breaks = std::count(inserted.begin(), inserted.end(), L'\r');
  const PARAFORMAT2 split = m_paras[first];
  m_paras.insert(m_paras.begin() + first, breaks, split);
}

void RichTextDocument::Append(std::wstring_view text, const CHARFORMAT2W& format) {
  if (!text.empty()) Append(text, Intern(format));
}

void RichTextDocument::Append(std::wstring_view text, FormatId format) {
  const size_t start = m_text.size();
  m_text.append(text);
  Appended(start, format);
}

void RichTextDocument::AppendDecoded(std::string_view bytes, int codePage, FormatId format) {
  const size_t start = m_text.size();
  // Pieces of text read are mostly a few characters: where each byte is a
  // character, they are looked up here, without the general decoding's
  // layers around so little work.
  if (const std::array<wchar_t, 256>* characters = CharactersOfBytes(codePage)) {
    m_text.resize(start + bytes.size());
    wchar_t* to = m_text.data() + start;
    for (const char byte : bytes) *to++ = (*characters)[static_cast<unsigned char>(byte)];
  } else {
    RichText::AppendDecoded(bytes, codePage, m_text);
  }
  Appended(start, format);
}

void RichTextDocument::Appended(size_t start, FormatId format) {
  // Most pieces are a few characters: added one by one, in one pass that
  // also finds their breaks, they cost less than the general insertion
  // that resizing makes and a search, and grow the vector as geometrically
  // as it would.
  const std::wstring_view text = m_text;
  for (size_t at = start; at < text.size(); ++at) {
    m_charFormats.push_back(format);
    if (text[at] == L'\r') m_paras.push_back(m_paras.back());
  }
}

void RichTextDocument::DropFinalBreak() {
  if (m_text.empty() || m_text.back() != L'\r') return;
  m_endFormat = m_charFormats.back();
  m_text.pop_back();
  m_charFormats.pop_back();
  m_paras.pop_back();
}

RichTextDocument::FormatId RichTextDocument::FormatIdAt(int index) const {
  return index >= 0 && index < Length() ? m_charFormats[index] : m_endFormat;
}

const CHARFORMAT2W& RichTextDocument::CharFormatAt(int index) const { return m_formats[FormatIdAt(index)]; }

uint32_t RichTextDocument::GetCharFormat(int start, int end, CHARFORMAT2W* format) const {
  start = Clamp(start);
  end = Clamp(end);
  if (end < start) std::swap(start, end);
  *format = CharFormatAt(start);
  if (start == end) return CFM_ALL2;
  uint32_t mask = CFM_ALL2;
  FormatId previous = m_charFormats[start];
  for (int i = start + 1; i < end && mask; ++i) {
    if (m_charFormats[i] == previous) continue;
    previous = m_charFormats[i];
    mask &= ~CharFormatDifference(*format, m_formats[previous]);
  }
  format->dwMask = mask;
  return mask;
}

void RichTextDocument::SetCharFormat(int start, int end, const CHARFORMAT2W& change) {
  start = Clamp(start);
  end = Clamp(end);
  if (end < start) std::swap(start, end);
  const auto changed = [&](FormatId id) {
    CHARFORMAT2W format = m_formats[id];
    ApplyCharFormat(format, change);
    return Intern(format);
  };
  std::unordered_map<FormatId, FormatId> done;
  for (int i = start; i < end; ++i) {
    auto [it, inserted] = done.emplace(m_charFormats[i], 0);
    if (inserted) it->second = changed(it->first);
    m_charFormats[i] = it->second;
  }
  if (end == Length()) m_endFormat = changed(m_endFormat);
}

int RichTextDocument::ParagraphOf(int index) const {
  index = Clamp(index);
  return static_cast<int>(std::count(m_text.begin(), m_text.begin() + index, L'\r'));
}

int RichTextDocument::ParagraphStart(int paragraph) const {
  int start = 0;
  for (int p = 0; p < paragraph; ++p) {
    const size_t mark = m_text.find(L'\r', start);
    if (mark == std::wstring::npos) return Length();
    start = static_cast<int>(mark) + 1;
  }
  return start;
}

int RichTextDocument::ParagraphEnd(int paragraph) const {
  const size_t mark = m_text.find(L'\r', ParagraphStart(paragraph));
  return mark == std::wstring::npos ? Length() : static_cast<int>(mark);
}

uint32_t RichTextDocument::GetParaFormat(int start, int end, PARAFORMAT2* format) const {
  const int first = ParagraphOf(std::min(start, end));
  const int last = ParagraphOf(std::max(start, end));
  *format = m_paras[first];
  uint32_t mask = PFM_ALL2;
  for (int p = first + 1; p <= last; ++p) mask &= ~ParaFormatDifference(*format, m_paras[p]);
  format->dwMask = mask;
  return mask;
}

void RichTextDocument::SetParaFormat(int start, int end, const PARAFORMAT2& change) {
  const int first = ParagraphOf(std::min(start, end));
  const int last = ParagraphOf(std::max(start, end));
  for (int p = first; p <= last; ++p) ApplyParaFormat(m_paras[p], change);
}

std::vector<RichTextDocument::Run> RichTextDocument::Runs(int start, int end) const {
  start = Clamp(start);
  end = Clamp(end);
  std::vector<Run> runs;
  for (int i = start; i < end; ++i) {
    if (runs.empty() || runs.back().format != m_charFormats[i])
      runs.push_back({i, 1, m_charFormats[i]});
    else
      ++runs.back().length;
  }
  return runs;
}

}  // namespace RichText
