#pragma once
// What the drawing view asks its top-level window for the mind-map themes
// the program offers: the main frame answers with its list and, when asked,
// a picture of each theme as its ribbon gallery shows it. The question is
// answered while it is processed; an unanswered one leaves no list and no
// pictures.
#include <vector>

#include <wx/bitmap.h>
#include <wx/event.h>

class mmThemes;

class MindMapThemeQuery : public wxEvent {
 public:
  explicit MindMapThemeQuery(bool withPictures);
  wxEvent* Clone() const override { return new MindMapThemeQuery(*this); }

  bool WithPictures() const { return m_withPictures; }
  const mmThemes* themes = nullptr;
  // Picture i shows theme i of the list.
  std::vector<wxBitmap> pictures;

 private:
  bool m_withPictures;
};

wxDECLARE_EVENT(EVT_MIND_MAP_THEMES, MindMapThemeQuery);
