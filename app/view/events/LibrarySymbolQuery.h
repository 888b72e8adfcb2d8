#pragma once
// What the drawing view asks its top-level window for a symbol of the
// library pane's active tab, by its place in the tab's list: the main frame
// answers with the symbol's item text and name, and with whether the pane
// has an active tab at all. The question is answered while it is
// processed; an unanswered one leaves everything empty.
#include <string>

#include <wx/event.h>

class LibrarySymbolQuery : public wxEvent {
 public:
  // A negative index asks only whether there is an active tab.
  explicit LibrarySymbolQuery(int index);
  wxEvent* Clone() const override { return new LibrarySymbolQuery(*this); }

  int Index() const { return m_index; }
  bool hasActiveTab = false;
  // The symbol's item text and its shown name; empty until answered.
  std::string xml;
  std::string name;

 private:
  int m_index;
};

wxDECLARE_EVENT(EVT_LIBRARY_SYMBOL, LibrarySymbolQuery);
