/*
 * Keeps one popup window per key tip, replaced as a whole: Show first destroys the earlier labels
 * through Clear, then creates, places and shows the new ones in the order given. The list of
 * window pointers is the only state, and GetTexts reads the labels back from it.
 */
#include "app/frame/ribbon/RibbonKeyTipOverlay.h"

#include <wx/dcclient.h>
#include <wx/popupwin.h>
#include <wx/settings.h>

namespace {

constexpr int kKeyTipPadding = 3;

// A key tip's label: its letters in capitals, in the colours of tooltips.
class KeyTipLabel : public wxPopupWindow {
 public:
  KeyTipLabel(wxWindow* parent, const wxString& text) : wxPopupWindow(parent, wxBORDER_SIMPLE), m_text(text.Upper()) {
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK));
    SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT));
    SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Smaller());
    // The padding counts twice here, once per side, and OnPaint draws at that same offset; the two
    // must change together.
    SetClientSize(GetTextExtent(m_text) + wxSize(2 * kKeyTipPadding, 2 * kKeyTipPadding));
    Bind(wxEVT_PAINT, &KeyTipLabel::OnPaint, this);
  }
  const wxString& GetText() const { return m_text; }

 private:
  void OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    dc.SetFont(GetFont());
    dc.SetTextForeground(GetForegroundColour());
    dc.DrawText(m_text, kKeyTipPadding, kKeyTipPadding);
  }

  wxString m_text;
};

}  // namespace

void RibbonKeyTipOverlay::Show(wxWindow& parent, const std::vector<Label>& labels) {
  Clear();
  for (const Label& label : labels) {
    auto* tip = new KeyTipLabel(&parent, label.text);
    const wxSize size = tip->GetSize();
    const wxRect& target = label.target;
    // For a target at x 100, 40 wide, a label 20 wide starts at 100 + (40 - 20) / 2 = 110.
    tip->Position(wxPoint(target.x + (target.width - size.x) / 2, target.GetBottom() - size.y / 2), wxSize());
    tip->Show();
    m_labels.push_back(tip);
  }
}

void RibbonKeyTipOverlay::Clear() {
  for (wxWindow* label : m_labels) label->Destroy();
  m_labels.clear();
}

std::vector<wxString> RibbonKeyTipOverlay::GetTexts() const {
  std::vector<wxString> texts;
  // The cast holds because Show alone adds to the list, and adds nothing but KeyTipLabel.
  for (wxWindow* label : m_labels) texts.push_back(static_cast<KeyTipLabel*>(label)->GetText());
  return texts;
}
