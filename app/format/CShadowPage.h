#pragma once
// The Shadow page of the Format Shape sheet: the shadow's style, colour,
// transparency, size, angle, blur and offset, each number shown by a
// slider, an edit box and a spin button in step. Each change goes to the
// selection at once as one undo step; a slider drag makes one at its
// release.
#include <array>
#include <memory>

#include "app/format/FormatPageBase.h"
#include "app/format/ShadowFields.h"

class LinkedNumberControls;
class CShadowStyleCmb;

class CShadowPage : public FormatPageBase {
 public:
  CShadowPage(wxWindow* parent, FormatSheetState& sheet);
  ~CShadowPage() override;

  void OnSetActive() override;
  // The working shadow to the selection under the change code.
  void ApplyShadow(unsigned code);

 private:
  Shadow& WorkingShadow() { return Sheet().GetWorkingFormat().m_effect; }

  CShadowStyleCmb* m_style;
  ColorPaletteButton* m_color;
  std::array<std::unique_ptr<LinkedNumberControls>, ShadowFields::kCount> m_fields;
};
