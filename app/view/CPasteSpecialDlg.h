#pragma once
// Asks which of the clipboard's formats to paste. The dialog only asks: the
// caller pastes the format chosen.
#include <optional>
#include <vector>

#include <wx/dialog.h>

#include "app/view/PasteSpecialFormats.h"

class wxListBox;

class CPasteSpecialDlg : public wxDialog {
 public:
  // The list's id.
  static constexpr int kFormatList = 1001;

  // The entries listed in their order, the first one chosen; OK stays
  // disabled while there is none.
  CPasteSpecialDlg(wxWindow* parent, std::vector<PasteSpecialFormats::Entry> entries);

  // The format of the entry chosen; none while no entry is.
  std::optional<unsigned> GetChosenFormat() const;

 private:
  std::vector<PasteSpecialFormats::Entry> m_entries;
  wxListBox* m_list = nullptr;
};
