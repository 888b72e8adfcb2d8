#pragma once
// The program's message box: the text under the program's name, owned by
// the main window. Tests answer it through the toolkit's modal dialog hook.
#include <string>
#include <vector>

// style takes the toolkit's message box flags (wxOK, wxYES_NO, wxICON_...);
// the result is wxOK, wxYES, wxNO or wxCANCEL.
int ShowMessage(const std::wstring& text, long style);

// While a hold is kept, messages that only inform (an OK button alone) wait
// and ShowMessage answers wxOK for them; Release shows them in their order.
// Start-up holds them while it opens the files it was given, so that they
// appear over the main window and not before it. Messages that ask a
// question are never held.
class MessageHold {
 public:
  MessageHold();
  // Releases what is still held.
  ~MessageHold();
  MessageHold(const MessageHold&) = delete;
  MessageHold& operator=(const MessageHold&) = delete;

  void Release();

 private:
  struct Held {
    std::wstring text;
    long style;
  };
  friend int ShowMessage(const std::wstring& text, long style);
  std::vector<Held> m_held;
  MessageHold* m_outer = nullptr;
};
