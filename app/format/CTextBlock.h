#pragma once
// The text format sheet's Text Block page: both alignments, line spacing,
// indents and space before and after of the working format. Every edit
// reads all six texts, as the page keeps them; what a handler reformats
// shows when the texts are next written (at opening and by the line
// spacing list).
#include <wx/panel.h>

#include "app/format/TextSetupState.h"

class CTextSetup;
class wxChoice;
class wxTextCtrl;

class CTextBlock : public wxPanel {
 public:
  // The page's controls.
  enum Control {
    kHAlignList = 8478,
    kVAlignList = 8479,
    kLeftIndentEdit = 8480,
    kRightIndentEdit = 8482,
    kSpaceBeforeEdit = 1130,
    kSpaceAfterEdit = 1167,
    kLineSpacingList = 1169,
    kFirstIndentEdit = 1174,
    kLineSpacingEdit = 1177,
  };

  CTextBlock(wxWindow* parent, CTextSetup& sheet);

  wxChoice* GetList(int id) const;
  wxTextCtrl* GetEdit(int id) const;

 private:
  void BuildLayout();
  void BindHandlers();
  void OnLineSpacingRow();
  void WriteTexts();
  TextSetupState::BlockTexts ShownTexts() const;
  void Changed();

  CTextSetup& m_sheet;
};
