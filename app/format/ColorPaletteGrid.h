#pragma once
// The drop-down of a ribbon colour button: groups of 17 × 17 colour boxes
// in rows of ten (or as many as the caller asks), each group under its title; the tints and shades of the
// theme colours are drawn as contiguous rows. The box under the pointer
// is framed and shows its colour's name as tooltip, and is told to the
// hover callback (null when the pointer leaves the boxes); a click picks it.
// An entry for further colours may follow the groups.
#include <wx/window.h>

#include <functional>
#include <string>
#include <vector>

#include "app/format/RibbonColorLists.h"

struct PaletteGroup {
  std::wstring title;  // none when empty
  std::vector<PaletteColor> colours;
  bool contiguous = false;
};

class ColorPaletteGrid : public wxWindow {
 public:
  static constexpr int kBox = 17;

  using HoverCallback = std::function<void(const wxColour* colour)>;
  // The entry below the groups and what clicking it does; no entry
  // without an action.
  struct FurtherColors {
    std::wstring caption;
    std::function<void()> choose;
  };

  ColorPaletteGrid(wxWindow* parent, std::vector<PaletteGroup> groups, std::function<void(const wxColour&)> onPick,
                   HoverCallback onHover = {}, FurtherColors further = {}, int columns = RibbonColorLists::kColumns);

  // The box of colour i of group g in client coordinates; empty outside.
  wxRect BoxRect(size_t group, size_t colour) const;
  // The further colours' entry in client coordinates; empty without one.
  const wxRect& FurtherColorsRect() const { return m_furtherRect; }

 private:
  struct Box {
    wxRect rect;
    const PaletteColor* colour;
  };

  void Lay();
  void OnPaint(wxPaintEvent&);
  void OnMotion(wxMouseEvent& event);
  void OnLeave(wxMouseEvent& event);
  void OnClick(wxMouseEvent& event);
  void SetHot(int hot);
  void SetFurtherHot(bool hot);
  int BoxAt(const wxPoint& point) const;
  // The box of a running index over all groups; null outside.
  const Box* BoxOf(int index) const;

  std::vector<PaletteGroup> m_groups;
  std::function<void(const wxColour&)> m_onPick;
  HoverCallback m_onHover;
  FurtherColors m_further;
  int m_columns;
  wxRect m_furtherRect;
  bool m_furtherHot = false;
  std::vector<std::vector<Box>> m_boxes;
  std::vector<wxRect> m_titles;
  int m_hot = -1;
};
