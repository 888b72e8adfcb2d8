#pragma once
// The spell-checking edit: a rich-edit control that checks its words with
// Hunspell and the user dictionary, keeps the misspelt words of the lines
// it shows as error records with the rectangles of their squiggles, offers
// suggestions, and gives the spelling commands (replace, add, ignore, go to
// the first error). One checker and one user dictionary serve every
// control of the process.
//
// Words are handed to Hunspell and read back in the dictionary's own
// encoding, so non-ASCII words check and suggest alike.
//
// The control has no window of its own here: the window that shows it
// forwards timer ticks, clicks and paints, and draws the squiggles of the
// error records (DrawSpellingErrors).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/text/edit/CHSpellEditUserDict.h"
#include "platform/richtext/CRichEditCtrl.h"

class Hunspell;

struct HSPELLEDIT_ERRORSTAG {
  CRect rect;  // client pixels: from the word's top left to the squiggle's end and line
  std::wstring word;
  int position = 0;  // of the word's first character
};

class CHSpellEdit : public CRichEditCtrl {
 public:
  static constexpr unsigned kCheckTimer = 1001;
  static constexpr unsigned kCheckInterval = 500;    // ms
  static constexpr int64_t kIdleBeforeMarks = 1000;  // ms without keys
  // Command ids of the context menu.
  static constexpr unsigned ID_UNDO = 30880, ID_CUT = 30881, ID_COPY = 30882, ID_PASTE = 30883, ID_SELECTALL = 30884,
                            ID_REPLACE_FIRST = 31020, ID_REPLACE_LAST = 31029, ID_IGNORE = 31035, ID_ADD = 31036;

  CHSpellEdit();
  ~CHSpellEdit() override;

  // --- the process's checker and user dictionary
  // Finds the dictionary folder ("dic" in the program's folder); the user
  // dictionary lives beside the dictionaries where the program's folder is
  // writable, else in the user's configuration folder. Both are read when
  // a word is first checked or the checker first asked for: reading the
  // dictionary would hold up the program's start and every first text.
  static void Initialize();
  // Saves the user dictionary and releases both.
  static void Terminate();
  static void StartHunspell();
  static void StartUserDict();
  static bool GetSuggestions(const std::wstring& word, std::vector<std::wstring>& list);
  // Whether the dictionary could be read; reads it on the first ask.
  static bool HasChecker();
  static CHSpellEditUserDict* UserDict() { return m_pUserDict.get(); }

  static std::wstring m_sDictLanguage;
  static std::filesystem::path m_sDictLocation;
  static std::filesystem::path m_sUserDictLocation;
  static bool m_bCreateUserDict;

  // --- checking a control
  bool CheckSpelling() const;
  bool GotoFirstError();
  void ReplaceSpellingError(const std::wstring& word);
  void AddSpellingWord(const std::wstring& word);
  void IgnoreSpellingWord(const std::wstring& word);
  // The marking pass over the visible lines.
  void RepaintSpellingErrors();
  void InvalidateSpellCheck();
  void SetSpellCheckLock(bool lock);
  bool IsSpellCheckLocked() const { return m_lock; }
  void OnSelectAll();
  int GetLineHeight(int line) const;
  const std::vector<HSPELLEDIT_ERRORSTAG>& Errors() const { return m_errors; }
  bool MarksShown() const { return m_marksShown; }

  virtual bool SetZoom(float /*zoom*/) { return false; }
  virtual float GetZoom() const { return 1.0F; }

  // --- what the window forwards
  void OnTimer(uintptr_t id);
  void OnKeyDown(unsigned key, unsigned repeat = 1, unsigned flags = 0) override;
  // Right button up: the error under the point becomes the current one and
  // its suggestions the menu's (false without a checker or an error).
  bool OnRButtonUp(Gdiplus::Point point);
  const std::vector<std::wstring>& Suggestions() const { return m_suggestions; }
  void OnCommand(unsigned id);
  // Red zigzags under the error records, clipped to the client area; none
  // while the automatic check is off in the settings ("SpellCheck").
  void DrawSpellingErrors(Gdiplus::Graphics& graphics) const;

 protected:
  // False while a key other than F7 or a mouse button is held, which the
  // window that shows the control knows; a refused pass keeps the last
  // error records. Nothing is held without a window.
  virtual bool IsPaintErrorsOK() const { return true; }

  bool m_marksShown = false;
  int64_t m_lastKeyTime = 0;
  HSPELLEDIT_ERRORSTAG m_currentError;

 private:
  // Words as the splitting rule finds them: runs of letters, digits, "_"
  // and "@".
  struct Word {
    std::wstring text;
    int position;
  };
  static std::vector<Word> SplitWords(const std::wstring& text, int offset);
  static bool IsCorrect(const std::wstring& word);
  std::wstring GetPlainText() const;
  int GetLineLength(int line) const;
  void AddError(const Word& word);
  void RefreshMarks();
  const HSPELLEDIT_ERRORSTAG* FindError(Gdiplus::Point point) const;
  std::wstring GetReplaceWord(int index) const;
  void SetupTimer();

  // Words go to Hunspell in the dictionary's encoding: UTF-8, or else the
  // 8-bit code page its affix file names (read as the ANSI code page).
  static std::string ToDictionary(const std::wstring& word);
  static std::wstring FromDictionary(const std::string& word);

  static std::unique_ptr<Hunspell> m_pHunspell;
  // Set with m_pHunspell, from the encoding its affix file names.
  static inline bool m_dictionaryIsUtf8 = true;
  static std::unique_ptr<CHSpellEditUserDict> m_pUserDict;

  bool m_lock = true;
  std::vector<HSPELLEDIT_ERRORSTAG> m_errors;
  std::vector<std::wstring> m_suggestions;
  uintptr_t m_timerId = 0;
};
