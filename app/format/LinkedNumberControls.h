#pragma once
// A number the format pages show three ways at once: a slider, an edit box
// and a spin button, each with its own control id. The owner hears what
// the user did to each; the controls themselves keep no value of their
// own, so the owner writes back what it accepted.
//
// A slider dragged with the mouse reports every move and then its
// release, so that the owner applies once per drag; a slider moved from
// the keyboard reports each step as a move and a release together.
#include <functional>
#include <string>

class wxSizer;
class wxSlider;
class wxSpinButton;
class wxTextCtrl;
class wxWindow;

class LinkedNumberControls {
 public:
  struct Ids {
    int slider;
    int edit;
    int spin;
  };
  LinkedNumberControls(wxWindow* parent, Ids ids, int minimum, int maximum);

  // The three side by side.
  wxSizer* MakeRow() const;
  // Shows the slider at the position and the text, telling no one.
  void Show(int position, const std::wstring& text);
  void SetRange(int minimum, int maximum);
  // The number the edit's text begins with.
  int EditValue() const;
  void Enable(bool on);
  void ShowControls(bool on);
  // How far one press of the spin button moves the number.
  void SetSpinStep(int step) { m_step = step; }

  std::function<void(int position)> onMoved;
  std::function<void(int position)> onReleased;
  std::function<void(int typed)> onTyped;
  std::function<void(int value)> onSpun;  // the edit's value plus the step

  wxSlider* slider;
  wxTextCtrl* edit;
  wxSpinButton* spin;

 private:
  int m_step = 1;
};
