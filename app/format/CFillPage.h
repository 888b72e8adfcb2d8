#pragma once
// The Fill page of the Format Shape sheet: no fill, a solid colour with
// its transparency, a gradient or a single-colour gradient (the gradient
// editor), a hatch with its two colours or a texture picture. Each kind
// remembers its last settings in the sheet's preset of that kind; every
// change goes to the selection at once as one undo step.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/format/CGradientEditor.h"
#include "app/format/FormatPageBase.h"

class DGStyleCombox;
class LinkedNumberControls;
class wxButton;
class wxChoice;
class wxRadioButton;

class CFillPage : public FormatPageBase {
 public:
  // The texture list offers the pictures of the folder.
  CFillPage(wxWindow* parent, FormatSheetState& sheet, std::filesystem::path textureFolder);
  ~CFillPage() override;

  void OnSetActive() override;
  // The working fill to the selection under the change code.
  void ApplyFill(unsigned code);
  int GetKind() const { return m_kind; }

 private:
  void BuildLayout();
  void BindKinds();
  void BindColors();
  void BindTransparencies();
  void LoadTextureList();
  // What choosing a kind does: the kind's preset becomes the working fill.
  void ChooseKind(int kind);
  void UpdateKindControls();
  void ShowSolid();
  void ShowHatch();
  void ShowTexture();
  // The preset of the current kind becomes the working fill, applied
  // under the code.
  void CommitPreset(unsigned code);
  void TakeTexture();
  void BrowseTexture();
  void PickBaseColor(const DGColor& picked);
  void ShadeTint(bool background);
  Paint& Preset() { return Sheet().GetPresetFill(m_kind); }

  std::filesystem::path m_textureFolder;
  std::vector<std::wstring> m_textureNames;
  int m_kind = Paint::ePaintNone;

  std::vector<wxRadioButton*> m_kinds;
  wxSizer* m_solidRow = nullptr;
  ColorPaletteButton* m_solidColor;
  std::unique_ptr<LinkedNumberControls> m_solidTransparency;
  std::unique_ptr<CGradientEditor> m_gradient;
  wxSizer* m_gradientGroup = nullptr;
  wxSizer* m_hatchGroup = nullptr;
  DGStyleCombox* m_hatchStyles;
  ColorPaletteButton* m_foreColor;
  ColorPaletteButton* m_backColor;
  std::unique_ptr<LinkedNumberControls> m_foreTransparency;
  std::unique_ptr<LinkedNumberControls> m_backTransparency;
  wxSizer* m_textureGroup = nullptr;
  wxChoice* m_textures;
  wxButton* m_browse;
  std::unique_ptr<LinkedNumberControls> m_textureTransparency;
  wxButton* m_shadeTint;
  wxButton* m_backShadeTint;
};
