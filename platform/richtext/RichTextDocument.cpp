#include "platform/richtext/RichTextDocument.h"

#include <algorithm>
#include <cstring>

namespace RichText {

namespace {

// The members that make a format, in a form to hash: everything but the
// size and mask words. Written into the caller's buffer, whose room is kept
// from one format to the next.
void FormatKey(const CHARFORMAT2W& format, std::string& key) {
  key.clear();
  const auto append = [&key](const auto& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
  };
  append(format.dwEffects);
  append(format.yHeight);
  append(format.yOffset);
  append(format.crTextColor);
  append(format.bCharSet);
  append(format.bPitchAndFamily);
  append(format.wWeight);
  append(format.crBackColor);
  append(format.sStyle);
  append(format.bUnderlineType);
  key.append(reinterpret_cast<const char*>(format.szFaceName), sizeof format.szFaceName);
}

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
  m_formatIds.clear();
  m_endFormat = Intern(charFormat);
  m_paras.assign(1, paraFormat);
}

RichTextDocument::FormatId RichTextDocument::Intern(const CHARFORMAT2W& format) {
  CHARFORMAT2W whole = format;
  whole.cbSize = sizeof(CHARFORMAT2W);
  whole.dwMask = CFM_ALL2;
  whole.szFaceName[LF_FACESIZE - 1] = 0;
  // Members past the terminator do not name the face.
  const size_t nameLength = std::wcslen(whole.szFaceName);
  std::fill(whole.szFaceName + nameLength, whole.szFaceName + LF_FACESIZE, L'\0');
  // Reading rich text interns every run's format, nearly always one already
  // known: looking it up allocates nothing.
  thread_local std::string key;
  FormatKey(whole, key);
  if (const auto known = m_formatIds.find(key); known != m_formatIds.end()) return known->second;
  const auto id = static_cast<FormatId>(m_formats.size());
  m_formatIds.emplace(key, id);
  m_formats.push_back(whole);
  return id;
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
  if (text.empty()) return;
  const FormatId id = Intern(format);
  for (wchar_t ch : text) {
    m_text.push_back(ch);
    m_charFormats.push_back(id);
    if (ch == L'\r') m_paras.push_back(m_paras.back());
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
