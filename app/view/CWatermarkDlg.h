#pragma once
// Edits the document's watermark: none, a picture from a file (scaled,
// optionally washed out) or a text (words, font, size, colour, level or
// diagonal, optionally half transparent). Every Apply, and OK after a
// change, is one undo step holding the watermark as it was; Cancel keeps
// the steps already applied.
#include <wx/dialog.h>

#include "app/view/WatermarkDialogValues.h"

class DGDocument;
class wxButton;
class wxCheckBox;
class ColorPaletteButton;
class wxComboBox;
class wxRadioButton;

class CWatermarkDlg : public wxDialog {
 public:
  // The controls' ids; the labels are texts of their own.
  static constexpr int kNoneRadio = 8592;
  static constexpr int kPictureRadio = 8581;
  static constexpr int kTextRadio = 8582;
  static constexpr int kPictureButton = 8590;
  static constexpr int kScaleBox = 8591;
  static constexpr int kGrayBox = 8562;
  static constexpr int kTextBox = 1173;
  static constexpr int kFontBox = 8583;
  static constexpr int kSizeBox = 8584;
  static constexpr int kColorButton = 1146;
  static constexpr int kHorizontalRadio = 8566;
  static constexpr int kDiagonalRadio = 8589;
  static constexpr int kHalfTransparentBox = 8586;
  static constexpr int kApplyButton = 1166;
  static constexpr unsigned kTextSuggestions[] = {517, 519, 521, 523, 524, 525, 526, 527, 528, 529};

  CWatermarkDlg(wxWindow* parent, DGDocument& document);

  // The values the controls show now.
  WatermarkDialogValues::Values GetValues() const;
  // Whether an edit is waiting to be applied.
  bool IsChanged() const { return m_changed; }
  // Files the step and changes the watermark to the controls' values.
  void Apply();
  // What OK does before the dialog closes.
  void ApplyIfChanged() {
    if (m_changed) Apply();
  }

 private:
  void BuildControls();
  void ShowValues(const WatermarkDialogValues::Values& values);
  // Chooses the type and enables the group that belongs to it.
  void ChooseType(int type);
  void MarkChanged();
  void OnChoosePicture(wxCommandEvent& event);
  void OnOk(wxCommandEvent& event);

  DGDocument& m_document;
  int m_type = 0;
  float m_zoom = -1;
  std::wstring m_picturePath;
  bool m_changed = false;
  wxRadioButton* m_noneRadio = nullptr;
  wxRadioButton* m_pictureRadio = nullptr;
  wxRadioButton* m_textRadio = nullptr;
  wxComboBox* m_scaleBox = nullptr;
  wxCheckBox* m_grayBox = nullptr;
  wxComboBox* m_textBox = nullptr;
  wxComboBox* m_fontBox = nullptr;
  wxComboBox* m_sizeBox = nullptr;
  ColorPaletteButton* m_colorButton = nullptr;
  wxRadioButton* m_horizontalRadio = nullptr;
  wxRadioButton* m_diagonalRadio = nullptr;
  wxCheckBox* m_halfTransparentBox = nullptr;
  wxButton* m_applyButton = nullptr;
  std::vector<wxWindow*> m_pictureGroup;
  std::vector<wxWindow*> m_textGroup;
};
