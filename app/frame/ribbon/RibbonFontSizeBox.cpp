#include "app/frame/ribbon/RibbonFontSizeBox.h"

#include <wx/textctrl.h>

#include <array>

#include "app/frame/ribbon/FontSizeText.h"
#include "app/frame/ribbon/RibbonHoverList.h"

namespace {

constexpr std::array<int, 20> kListedSizes{4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
// "10", the size of new text.
constexpr int kInitialSizeItem = 6;

}  // namespace

RibbonFontSizeBox::RibbonFontSizeBox(wxWindow* parent)
    : wxOwnerDrawnComboBox(parent, kCommandId, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr,
                           wxTE_PROCESS_ENTER) {
  SetPopupControl(new RibbonHoverList);
  for (const int size : kListedSizes) Append(wxString::Format("%i", size));
  SetSelection(kInitialSizeItem);
  // Room for the listed sizes beside the arrow, no more: the Font panel
  // stays whole down to narrower windows.
  SetInitialSize(wxSize(GetTextExtent("88.5").x + GetButtonSize().x + 2 * GetCharWidth(), wxDefaultCoord));
  Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { SendSize(); });
  Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { SendSize(); });
}

void RibbonFontSizeBox::SendSize() {
  wxCommandEvent command(wxEVT_MENU, kCommandId);
  command.SetEventObject(this);
  command.SetInt(ParseFontSizeText(GetValue().ToStdWstring()));
  ProcessWindowEvent(command);
}
