#pragma once
// Dialogs of the commands that ask for two counts: the count dialog is
// answered with the counts given (a count of 0 leaves its box) or
// cancelled, every message box with OK, its text kept.
#include <wx/spinctrl.h>

#include "app/testing/ScriptedDialogs.h"
#include "app/view/CInsertTabDlg.h"

class CountAnswers : public QuilloGuiTest::ScriptedDialogs {
 public:
  CountAnswers(int first, int second, bool accept) {
    AnswerMessages();
    Answer<CInsertTabDlg>([first, second, accept](CInsertTabDlg& counts) {
      if (first > 0) static_cast<wxSpinCtrl*>(counts.FindWindow(CInsertTabDlg::kFirstCount))->SetValue(first);
      if (second > 0) static_cast<wxSpinCtrl*>(counts.FindWindow(CInsertTabDlg::kSecondCount))->SetValue(second);
      return accept ? wxID_OK : wxID_CANCEL;
    });
  }
};
