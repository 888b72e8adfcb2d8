/*
 * Finds misspelt words in a rich-edit control and keeps them as records that painting, right
 * clicks and menu commands work from. A timer tick after an idle spell, or a command that changes
 * words, runs RepaintSpellingErrors, which splits the visible lines into words and hands the wrong
 * ones to AddError. The checker and user dictionary are static and shared by the controls:
 * Initialize sets their folders, HasChecker loads them on demand, and Terminate saves and frees
 * them. Positions throughout count a paragraph break as one character.
 */
#include "model/text/edit/CHSpellEdit.h"

#include <glib.h>
#include <hunspell/hunspell.hxx>

#include <algorithm>
#include <cmath>

#include "model/document/settings/Config.h"
#include "platform/core/AnsiCodePage.h"
#include "platform/core/Folders.h"
#include "platform/core/Paths.h"
#include "platform/core/SteadyClock.h"
#include "platform/core/Utf.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"

std::unique_ptr<Hunspell> CHSpellEdit::m_pHunspell;
std::unique_ptr<CHSpellEditUserDict> CHSpellEdit::m_pUserDict;
bool CHSpellEdit::m_bCreateUserDict = false;
std::wstring CHSpellEdit::m_sDictLanguage = L"en_US";
std::filesystem::path CHSpellEdit::m_sDictLocation;
std::filesystem::path CHSpellEdit::m_sUserDictLocation;

namespace {

constexpr const char* kUserDictName = "userdict-kwt";

// Milliseconds, the unit of kIdleBeforeMarks; the counter is taken as nanoseconds.
int64_t TickCount() { return Platform::PerformanceCounter() / 1'000'000; }

// An apostrophe or hyphen ends a word, so "don't" is checked as "don" and "t".
bool IsWordCharacter(wchar_t ch) { return ch == L'_' || ch == L'@' || g_unichar_isalnum(static_cast<gunichar>(ch)); }

}  // namespace

std::string CHSpellEdit::ToDictionary(const std::wstring& word) {
  return m_dictionaryIsUtf8 ? Platform::WideToUtf8(word) : Platform::WideToAnsi(word);
}

std::wstring CHSpellEdit::FromDictionary(const std::string& word) {
  return m_dictionaryIsUtf8 ? Platform::Utf8ToWide(word) : Platform::AnsiToWide(word);
}

CHSpellEdit::CHSpellEdit() : m_lastKeyTime(TickCount()) {}

CHSpellEdit::~CHSpellEdit() = default;

// Only settles the paths and whether a user dictionary file must be created; call it before the
// first HasChecker, since StartHunspell gives up on an empty folder.
void CHSpellEdit::Initialize() {
  m_sDictLocation = Platform::ProgramFolder() / "dic";
  m_sUserDictLocation = Platform::WritableProgramFile(std::filesystem::path("dic") / kUserDictName).parent_path();
  std::error_code error;
  m_bCreateUserDict = !std::filesystem::exists(m_sUserDictLocation / kUserDictName, error);
}

// A failed load leaves the pointer null, so the next call tries again. The result speaks for the
// checker alone, which is why callers that use the user dictionary test m_pUserDict as well.
bool CHSpellEdit::HasChecker() {
  if (!m_pHunspell) StartHunspell();
  if (m_pHunspell && !m_pUserDict) StartUserDict();
  return m_pHunspell != nullptr;
}

void CHSpellEdit::Terminate() {
  if (!m_pHunspell) return;
  // Added words reach the disk before the object goes; a later HasChecker would load both again.
  if (m_pUserDict) {
    m_pUserDict->Save();
    m_pUserDict.reset();
  }
  m_pHunspell.reset();
}

void CHSpellEdit::StartHunspell() {
  if (m_sDictLocation.empty() || m_sDictLanguage.empty()) return;
  const std::filesystem::path base = m_sDictLocation / Platform::PathFromWide(m_sDictLanguage);
  // The endings are appended as text: en_US gives en_US.aff and en_US.dic.
  const std::filesystem::path affix = base.string() + ".aff";
  const std::filesystem::path dictionary = base.string() + ".dic";
  // Without its files Hunspell would call every word wrong.
  std::error_code error;
  if (!std::filesystem::is_regular_file(affix, error) || !std::filesystem::is_regular_file(dictionary, error)) return;
  m_pHunspell = std::make_unique<Hunspell>(affix.c_str(), dictionary.c_str());
  // Must be set before any word is converted, because ToDictionary and FromDictionary choose their
  // encoding by it.
  m_dictionaryIsUtf8 = m_pHunspell->get_dict_encoding() == "UTF-8";
}

void CHSpellEdit::StartUserDict() {
  if (m_sUserDictLocation.empty()) return;
  std::error_code error;
  std::filesystem::create_directories(m_sUserDictLocation, error);
  m_pUserDict = std::make_unique<CHSpellEditUserDict>(m_sUserDictLocation / kUserDictName, m_bCreateUserDict);
  // The file is created at most once per Initialize; a start after Terminate loads what was saved.
  m_bCreateUserDict = false;
}

// The list is emptied even when there is no checker, so old suggestions never survive a failed
// call.
bool CHSpellEdit::GetSuggestions(const std::wstring& word, std::vector<std::wstring>& list) {
  list.clear();
  if (!HasChecker()) return false;
  for (const std::string& suggestion : m_pHunspell->suggest(ToDictionary(word)))
    list.push_back(FromDictionary(suggestion));
  return !list.empty();
}

// Needs both dictionaries loaded: it follows the pointers untested, so callers go through
// HasChecker and test m_pUserDict first.
bool CHSpellEdit::IsCorrect(const std::wstring& word) {
  return m_pHunspell->spell(ToDictionary(word)) || m_pUserDict->IsKnown(word);
}

// The offset turns places in the piece into places in the whole text: "ab, cd" with offset 10
// gives "ab" at 10 and "cd" at 14.
std::vector<CHSpellEdit::Word> CHSpellEdit::SplitWords(const std::wstring& text, int offset) {
  std::vector<Word> words;
  for (size_t i = 0; i < text.size();) {
    if (!IsWordCharacter(text[i])) {
      ++i;
      continue;
    }
    const size_t start = i;
    while (i < text.size() && IsWordCharacter(text[i])) ++i;
    words.push_back({text.substr(start, i - start), offset + static_cast<int>(start)});
  }
  return words;
}

std::wstring CHSpellEdit::GetPlainText() const {
  // Positions count a paragraph break as one character: CR.
  std::wstring text = GetWindowText();
  std::wstring plain;
  for (size_t i = 0; i < text.size(); ++i) {
    // Skips the CR of a CR LF pair, so the LF alone is turned into CR: "a\r\nb" becomes three
    // characters, with "b" at position 2.
    if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
    plain += text[i] == L'\n' ? L'\r' : text[i];
  }
  return plain;
}

// Covers the whole text, not just the visible lines, and stops at the first wrong word. False also
// means that nothing could be checked.
bool CHSpellEdit::CheckSpelling() const {
  if (!HasChecker() || !m_pUserDict) return false;
  for (const Word& word : SplitWords(GetPlainText(), 0))
    if (!IsCorrect(word.text)) return false;
  return true;
}

// The length takes in the line's break. The last line counts one as if it were there: a text of 10
// characters whose last line starts at 7 gives 4, and an empty last line gives 1.
int CHSpellEdit::GetLineLength(int line) const {
  if (line + 1 < GetLineCount()) return LineIndex(line + 1) - LineIndex(line);
  return static_cast<int>(GetPlainText().size()) - LineIndex(line) + 1;
}

int CHSpellEdit::GetLineHeight(int line) const {
  const int top = PosFromChar(LineIndex(line)).Y;
  if (line + 1 < GetLineCount()) return PosFromChar(LineIndex(line + 1)).Y - top;
  CRect client;
  GetClientRect(&client);
  // The last line has no line below to measure against, so unzoomed, or when empty, it reaches
  // down to the client area's bottom.
  const bool emptyRest = LineIndex(line) >= GetTextLength();
  if ((emptyRest || GetZoom() <= 1) && client.Height() > top) return client.Height() - top;
  // Zoomed, or no client area to fill: the line's own height.
  return static_cast<int>(std::lround(Layout().LineHeight(line)));
}

void CHSpellEdit::RepaintSpellingErrors() {
  // Tested before the records are cleared, so a refused pass leaves the old marks in place.
  if (!IsPaintErrorsOK()) return;
  m_errors.clear();
  if (!HasChecker() || !m_pUserDict) return;
  const std::wstring text = GetPlainText();
  CRect client;
  GetClientRect(&client);
  for (int line = GetFirstVisibleLine(); line < GetLineCount(); ++line) {
    const int start = LineIndex(line);
    // Keeps substr below from throwing on a start past the end.
    if (start < 0 || start > static_cast<int>(text.size())) break;
    // Stops at the first line below the client area. The first visible line is exempt, and a
    // control without height has its lines checked to the end.
    if (line > GetFirstVisibleLine() && client.Height() > 0 && PosFromChar(start).Y > client.bottom) break;
    const int length = GetLineLength(line);
    if (length <= 0) continue;
    std::wstring segment = text.substr(start, length);
    // Cuts the break off; without one, find_first_of gives npos and the segment stays whole.
    segment = segment.substr(0, segment.find_first_of(L"\r\n"));
    for (const Word& word : SplitWords(segment, start))
      if (!IsCorrect(word.text)) AddError(word);
  }
}

void CHSpellEdit::AddError(const Word& word) {
  const int p = word.position;
  const int length = static_cast<int>(word.text.size());
  const Gdiplus::Point at = PosFromChar(p);
  const int line = LineFromChar(p);
  const int height = GetLineHeight(line);
  const int start = LineIndex(line);
  const std::wstring lineText = GetPlainText().substr(start, std::max(0, LineLength(start)));
  const size_t first = lineText.find_first_not_of(L" \t");
  // Length without the blanks at either end, so a word followed only by blanks counts as ending
  // its line. In "ab cd" starting at 0 it is 5: "ab" ends at 2 and is measured to the next
  // character, while "cd" ends at 5 and takes the other branch, which adds 5 pixels at height 20.
  const int trimmed = first == std::wstring::npos ? 0 : static_cast<int>(lineText.find_last_not_of(L" \t") - first + 1);
  // A word that ends its line gets a squiggle a quarter line longer than
  // the start of its last character.
  const int width = p + length < start + trimmed
                        ? PosFromChar(p + length).X - at.X
                        : static_cast<int>(std::lround(height * 0.25)) + PosFromChar(p + length - 1).X - at.X;
  // The bottom sits two pixels above the line's end, the depth of the zigzag drawn below it.
  m_errors.push_back({CRect{at.X, at.Y, at.X + width, at.Y + height - 2}, word.text, p});
}

// Runs a fresh pass first, so the selected position fits the present text unless IsPaintErrorsOK
// refuses the pass.
bool CHSpellEdit::GotoFirstError() {
  RepaintSpellingErrors();
  if (m_errors.empty()) return false;
  const HSPELLEDIT_ERRORSTAG& first = m_errors.front();
  SetSel(first.position, first.position + static_cast<long>(first.word.size()));
  return true;
}

void CHSpellEdit::RefreshMarks() {
  // The window repaints its text before the marks are drawn again.
  m_marksShown = true;
  RepaintSpellingErrors();
}

// Replaces whatever is selected, such as the word GotoFirstError has just selected.
void CHSpellEdit::ReplaceSpellingError(const std::wstring& word) {
  if (word.empty()) return;
  ReplaceSel(word, true);
  RefreshMarks();
}

void CHSpellEdit::AddSpellingWord(const std::wstring& word) {
  if (word.empty() || !HasChecker() || !m_pUserDict) return;
  m_pUserDict->AddWord(word);
  RefreshMarks();
}

void CHSpellEdit::IgnoreSpellingWord(const std::wstring& word) {
  if (word.empty() || !HasChecker() || !m_pUserDict) return;
  m_pUserDict->IgnoreWord(word);
  RefreshMarks();
}

void CHSpellEdit::InvalidateSpellCheck() {
  if (m_marksShown) {
    // With the current word emptied, a late replace, add or ignore command does nothing.
    m_currentError = HSPELLEDIT_ERRORSTAG();
    m_marksShown = false;
  }
  // Restarts the idle wait even when no marks were shown.
  m_lastKeyTime = TickCount();
}

// A control starts locked, so ticks mark nothing until this is called with false.
void CHSpellEdit::SetSpellCheckLock(bool lock) {
  m_lock = lock;
  if (lock)
    m_timerId = 0;
  else
    SetupTimer();
}

// Only notes the id that OnTimer will accept; the ticks come from the window.
void CHSpellEdit::SetupTimer() { m_timerId = kCheckTimer; }

void CHSpellEdit::OnSelectAll() {
  SetSel(0, static_cast<long>(GetPlainText().size()));
  RefreshMarks();
}

void CHSpellEdit::OnTimer(uintptr_t id) {
  if (m_lock) return;
  const uintptr_t running = m_timerId;
  m_timerId = 0;
  // The wait is strict: after a key at 5000 ms, a tick at 6000 does nothing and one at 6001 marks.
  // Once marks are shown, further ticks skip the pass until InvalidateSpellCheck.
  if (id == running && TickCount() - m_lastKeyTime > kIdleBeforeMarks && !m_marksShown) {
    RepaintSpellingErrors();
    m_marksShown = true;
  }
  SetupTimer();
}

void CHSpellEdit::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  InvalidateSpellCheck();
  CRichEditCtrl::OnKeyDown(key, repeat, flags);
}

const HSPELLEDIT_ERRORSTAG* CHSpellEdit::FindError(Gdiplus::Point point) const {
  for (const HSPELLEDIT_ERRORSTAG& error : m_errors) {
    const CRect& r = error.rect;
    // Right and bottom edges lie outside the rectangle.
    if (point.X >= r.left && point.X < r.right && point.Y >= r.top && point.Y < r.bottom) return &error;
  }
  return nullptr;
}

bool CHSpellEdit::OnRButtonUp(Gdiplus::Point point) {
  if (!HasChecker()) return false;
  const HSPELLEDIT_ERRORSTAG* error = FindError(point);
  if (!error) return false;
  // A copy, because the next pass clears m_errors while the menu's command still needs the word
  // and position.
  m_currentError = *error;
  GetSuggestions(m_currentError.word, m_suggestions);
  return true;
}

std::wstring CHSpellEdit::GetReplaceWord(int index) const {
  return index >= 0 && index < static_cast<int>(m_suggestions.size()) ? m_suggestions[index] : std::wstring();
}

void CHSpellEdit::OnCommand(unsigned id) {
  if (id >= ID_REPLACE_FIRST && id <= ID_REPLACE_LAST) {
    // The id's distance from the first is the suggestion's index: 31022 picks index 2. An index
    // past the list gives an empty word, and nothing is replaced.
    const std::wstring replacement = GetReplaceWord(static_cast<int>(id - ID_REPLACE_FIRST));
    if (m_currentError.word.empty() || replacement.empty()) return;
    SetSel(m_currentError.position, m_currentError.position + static_cast<long>(m_currentError.word.size()));
    ReplaceSel(replacement, true);
    RepaintSpellingErrors();
    return;
  }
  switch (id) {
    case ID_UNDO:
      Undo();
      break;
    case ID_CUT:
      Cut();
      break;
    case ID_COPY:
      Copy();
      break;
    case ID_PASTE:
      Paste();
      break;
    case ID_SELECTALL:
      OnSelectAll();
      break;
    case ID_IGNORE:
      IgnoreSpellingWord(m_currentError.word);
      break;
    case ID_ADD:
      AddSpellingWord(m_currentError.word);
      break;
    default:
      break;
  }
}

void CHSpellEdit::DrawSpellingErrors(Gdiplus::Graphics& graphics) const {
  // The automatic check switched off in the settings shows no marks.
  if (!GetGlobalConfig().SpellCheck) return;
  CRect client;
  GetClientRect(&client);
  Gdiplus::Pen red(Gdiplus::Color(255, 255, 0, 0), 1);
  for (const HSPELLEDIT_ERRORSTAG& error : m_errors) {
    const int x = error.rect.left, y = error.rect.bottom, e = error.rect.right;
    // A squiggle that would cross the bottom edge is left out whole.
    if (client.Height() > 0 && y + 2 > client.Height()) continue;
    // A zigzag two pixels deep with a period of three.
    for (int a = x; a <= e; a += 3) {
      // Each stroke is drawn only if it ends within the width: from 10 to 16 come 10–12 down,
      // 12–14 up and 13–15 down.
      if (a + 2 <= e) graphics.DrawLine(&red, a, y, a + 2, y + 2);
      if (a + 4 <= e) graphics.DrawLine(&red, a + 2, y + 2, a + 4, y);
    }
  }
}
