#pragma once
// A find-and-replace over every text of one page. Each pass replaces the
// one text by the other and then exchanges the two, so undo turns every
// occurrence of the replacement back into the searched text, including
// those that were there before.
//
// The creator ends any editing in place and hands the step to DoAction,
// whose first Execute makes the replacement.
#include <string>

#include "model/undo/Action.h"

class DGPage;

class TextReplaceAction final : public Action {
 public:
  // Without a page in a document every pass fails.
  TextReplaceAction(DGPage* page, std::wstring find, std::wstring replacement, std::wstring name);

  bool Execute() override { return UnExecute(); }
  bool UnExecute() override;

 private:
  unsigned long m_pageID = 0;
  std::wstring m_find;
  std::wstring m_replacement;
};
