#pragma once
// The modal text format sheet: the Font page and the Text Block page edit
// one working text format, and OK or Apply write the fields the user
// changed to the sheet's target (see TextSetupApply) as one undo step.
// Over a bare format only the Font page shows. Cancel applies nothing;
// what Apply already applied stays.
#include <wx/propdlg.h>

#include "app/format/TextSetupState.h"

class CTextBlock;
class CTextFont;

class CTextSetup : public wxPropertySheetDialog {
 public:
  enum Page { kFontPage, kTextBlockPage };

  CTextSetup(wxWindow* parent, DGItem& item, DGView* view);
  CTextSetup(wxWindow* parent, DGText& text, DGView* view);
  CTextSetup(wxWindow* parent, TextFormat& format);
  CTextSetup(wxWindow* parent, ThemeText& fontSet, const ThemeColor& colors, TextSetupState::DefineFontSet define);
  ~CTextSetup() override;

  TextSetupState& GetState() { return m_state; }
  CTextFont& GetFontPage() const { return *m_font; }
  // Null over a bare format.
  CTextBlock* GetTextBlockPage() const { return m_block; }
  void ShowPage(int page);

  // A page's control changed the working format: Apply becomes available.
  void SetModified();
  bool IsModified() const { return m_modified; }
  // Writes what changed since the last apply; nothing when nothing did.
  void ApplyTextFormat();

 private:
  void Build(bool withTextBlock);

  TextSetupState m_state;
  CTextFont* m_font = nullptr;
  CTextBlock* m_block = nullptr;
  bool m_modified = false;
};
