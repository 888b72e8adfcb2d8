#pragma once
// Chooses what a click on a shape does: nothing, following one of its
// hyperlinks or running one of its actions. The dialog shows the choice
// the shape's EventClick cell holds; after OK the opener stores the choice
// (ClickEventChoice::Apply). Without a shape every choice is disabled.
#include <wx/dialog.h>

#include "app/view/shapedialogs/ClickEventChoice.h"

class DGItem;
class wxChoice;
class wxRadioButton;

class ClickEventDlg : public wxDialog {
 public:
  static constexpr int kNothingButton = 8881;
  static constexpr int kHyperlinkButton = 8882;
  static constexpr int kActionButton = 8883;
  static constexpr int kHyperlinkList = 8884;
  static constexpr int kActionList = 8885;

  ClickEventDlg(wxWindow* parent, DGItem* item);

  // The choice the controls show, with the lists' selections.
  ClickEventChoice::Choice GetChoice() const;

 private:
  void FillLists();
  void ChooseMode(int mode);
  void ShowMode();

  DGItem* m_item;
  ClickEventChoice::Choice m_choice;
  wxRadioButton* m_nothing;
  wxRadioButton* m_hyperlink;
  wxRadioButton* m_action;
  wxChoice* m_hyperlinks;
  wxChoice* m_actions;
};
