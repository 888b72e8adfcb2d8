#pragma once
// What the pages of the Format Shape sheet share: the sheet's state they
// edit, the marks that keep their own control updates and slider drags
// from reaching the document, the colour buttons whose palettes offer the
// sheet's theme colours, and the picked colours that become theme
// colours. A page writes its controls from the working format each time it
// comes to the front (OnSetActive) and applies every change at once.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/panel.h>

#include "app/format/FormatSheetState.h"
#include "model/render/format/DGColor.h"

class ColorPaletteButton;
class LinkedNumberControls;
class wxColour;
class wxSizer;
class wxStaticText;

class FormatPageBase : public wxPanel {
 public:
  FormatPageBase(wxWindow* parent, FormatSheetState& sheet);

  // Shows the working format; with nothing selected the controls are
  // disabled.
  virtual void OnSetActive() = 0;

  // A label of the language library before a control.
  wxSizer* Labelled(unsigned textId, wxWindow* control, int labelId = wxID_ANY);
  wxSizer* Labelled(unsigned textId, wxSizer* controls, int labelId = wxID_ANY);

  // A colour button of the page whose palette offers the sheet's theme
  // colours with their tints and shades, the standard colours and further
  // colours.
  ColorPaletteButton* MakeColorButton(int id);
  // The palettes of the page's colour buttons made again from the sheet's
  // theme colours; without them from the fixed theme colours.
  void SetUpColorButtons();

 protected:
  FormatSheetState& Sheet() const { return m_sheet; }
  // A theme host always has its format to edit.
  bool HasNoSelection() const { return !m_sheet.GetCurrentItem() && !m_sheet.IsThemeHost(); }
  // True while the page writes its own controls or a slider is dragged:
  // nothing is applied then.
  bool IsHeld() const { return m_loading || m_dragging; }
  // The colour a picker gives, opaque, as the theme colour it matches.
  DGColor PickedColor(const wxColour& picked) const;
  static wxColour ShownColor(const DGColor& color);
  // Every child control on or off.
  void EnableAllControls(bool on);
  // The controls on when the sheet has an item to format, off otherwise;
  // whether they are on.
  bool EnableForSelection();
  // A transparency's slider (0 to 255), edit and spin button.
  std::unique_ptr<LinkedNumberControls> MakeTransparencyControls(int slider, int edit, int spin);
  // A transparency set: the slider holds 255 - alpha and the edit its
  // percentage; `setAlpha` gives the kind's preset the alpha, `commit`
  // copies the preset into the working paint and applies it. A slider
  // drag applies at its release; a percentage outside 0 to 100 is refused.
  void WireTransparency(LinkedNumberControls& controls, std::function<void(unsigned char alpha)> setAlpha,
                        std::function<void()> commit);
  static void ShowTransparency(LinkedNumberControls& controls, unsigned char alpha);

  bool m_loading = true;
  bool m_dragging = false;

 private:
  wxSizer* LabelRow(unsigned textId, int labelId);

  FormatSheetState& m_sheet;
  std::vector<ColorPaletteButton*> m_colorButtons;
};

// While it lives the page's loading mark is set.
class PageLoading {
 public:
  explicit PageLoading(bool& mark) : m_mark(mark) { m_mark = true; }
  ~PageLoading() { m_mark = false; }
  PageLoading(const PageLoading&) = delete;
  PageLoading& operator=(const PageLoading&) = delete;

 private:
  bool& m_mark;
};
