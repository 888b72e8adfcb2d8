#pragma once
// The Picture page of the Format Shape sheet: the brightness, contrast,
// transparency and recolour of the selected pictures, and their reset.
// Unlike the other pages it keeps its own copy of the picture settings,
// read from the item each time it comes to the front. Each change goes to
// the selection at once as one undo step; a slider drag makes one at its
// release.
#include <array>
#include <memory>

#include "app/format/FormatPageBase.h"
#include "app/format/PictureFields.h"
#include "model/render/ImageFormat.h"

class LinkedNumberControls;
class wxButton;

class CPicturePage : public FormatPageBase {
 public:
  CPicturePage(wxWindow* parent, FormatSheetState& sheet);
  ~CPicturePage() override;

  void OnSetActive() override;
  // The page's picture settings to the selection under the change code.
  void ApplyImageFormat(unsigned code);

 private:
  // Brightness and contrast show the middle after a recolour or a reset.
  void ShowMiddle();

  ImageFormat m_format;
  std::array<std::unique_ptr<LinkedNumberControls>, PictureFields::kCount> m_fields;
  ColorPaletteButton* m_recolor;
  wxButton* m_reset;
};
