#pragma once
// One page of the backstage's share part: a caption over large buttons,
// each of which closes the backstage and sends one export command to the
// active drawing view, as the File tab's own export entries do. A page
// keeps no settings; whether a button can be pressed is its command's
// business, asked of the view's update handler whenever the toolkit
// updates the page, so a command without a writer shows disabled here too.
#include <wx/panel.h>

#include <vector>

class wxButton;

class CShareOptionsPage : public wxPanel {
 public:
  struct Button {
    int control;       // the button's window id
    int command;       // the command sent to the drawing view
    unsigned bitmap;   // its picture in the language library, left of the caption
    unsigned caption;  // its text in the language library
  };

  // The page of the caption with its buttons in order.
  CShareOptionsPage(wxWindow* parent, unsigned caption, const std::vector<Button>& buttons);

  unsigned GetCaption() const { return m_caption; }
  const std::vector<Button>& GetButtons() const { return m_buttons; }
  wxButton* GetButton(int control) const;

  // What a press does: the backstage closes, then the active drawing view,
  // when there is one, runs the command before this returns.
  static void SendCommand(int command);

 protected:
  // The room around the caption, the buttons and the page's other controls.
  static constexpr int kShareMargin = 16;

 private:
  const Button* ButtonOf(int control) const;
  void OnButton(wxCommandEvent& event);
  void OnUpdateButton(wxUpdateUIEvent& event);

  unsigned m_caption;
  std::vector<Button> m_buttons;
};
