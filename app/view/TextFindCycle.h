#pragma once
// The find dialog's walk through the shapes whose texts hold a string. A
// new string collects the matches of the whole document, in the model's
// order (the active page to the last, then the first pages onwards), and
// gives the first; the same string again gives the next, back to the first
// after the last. The walk needs no window, so the dialog only asks for
// the string and shows the match.
#include <cstddef>
#include <string>
#include <vector>

#include "model/document/support/sTextFinder.h"

class DGDocument;

class TextFindCycle {
 public:
  enum class Result {
    kNothing,  // no document or an empty string: nothing was searched
    kNoMatch,  // no text of the document holds the string
    kFound,    // Current() is the match to show
  };

  Result Next(DGDocument* document, const std::wstring& text);
  // The match Next found last; only after kFound.
  const sTextFinder& Current() const;

 private:
  std::wstring m_lastText;
  std::vector<sTextFinder> m_matches;
  size_t m_index = 0;
};
