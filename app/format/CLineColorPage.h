#pragma once
// The Line Color page of the Format Shape sheet: no line, a solid colour
// with its transparency, or a gradient (the gradient editor). The twin of
// the Fill page for the line's paint: the sheet's two line presets keep
// each kind's settings, and every change goes to the selection at once as
// one undo step that records the whole line paint.
#include <memory>
#include <vector>

#include "app/format/CGradientEditor.h"
#include "app/format/FormatPageBase.h"

class LinkedNumberControls;
class wxButton;
class wxRadioButton;

class CLineColorPage : public FormatPageBase {
 public:
  CLineColorPage(wxWindow* parent, FormatSheetState& sheet);
  ~CLineColorPage() override;

  void OnSetActive() override;
  // The paint as the selection's line paint under the change code.
  void ApplyLinePaint(const Paint& paint, unsigned code);
  int GetKind() const { return m_kind; }

 private:
  void ChooseKind(int kind);
  void UpdateKindControls();
  void CommitPreset(unsigned code);
  void ShadeTint();
  Paint& Preset() { return Sheet().GetPresetLine(m_kind); }

  // 0 none, 1 solid, 3 gradient.
  int m_kind = Paint::ePaintNone;
  std::vector<wxRadioButton*> m_kinds;
  wxSizer* m_solidGroup = nullptr;
  ColorPaletteButton* m_solidColor;
  std::unique_ptr<LinkedNumberControls> m_solidTransparency;
  std::unique_ptr<CGradientEditor> m_gradient;
  wxButton* m_shadeTint;
};
