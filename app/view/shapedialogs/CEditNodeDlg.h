#pragma once
// The note editor of a shape: a small rich-text editor with a font list,
// a size list, a colour button, bold, italic, underline and strike-out
// toggles, three alignments and a lists menu. OK (and the close box)
// stores the note as one undo step; an emptied editor removes it.
#include <wx/dialog.h>

class DGItem;
class RichEditWindow;
class wxChoice;
class ColorPaletteButton;
class wxComboBox;
class wxToggleButton;

class CEditNodeDlg : public wxDialog {
 public:
  // Control ids the design names.
  static constexpr int kBold = 8892;
  static constexpr int kEditor = 8893;
  static constexpr int kFontList = 8894;
  static constexpr int kColorButton = 8895;
  static constexpr int kSizeList = 8896;
  static constexpr int kItalic = 8897;
  static constexpr int kUnderline = 8898;
  static constexpr int kStrikeout = 8899;
  static constexpr int kAlignLeft = 8900;
  static constexpr int kAlignCenter = 8901;
  static constexpr int kAlignRight = 8902;
  static constexpr int kListsMenu = 8904;

  CEditNodeDlg(wxWindow* parent, DGItem* item);

  RichEditWindow& GetEditor() const { return *m_editor; }
  // OK's work: the note stored, the dialog ended with OK.
  void StoreAndClose();

 private:
  wxSizer* MakeToolRow();
  wxToggleButton* MakeEffectButton(int id, const char* label, void (*toggle)(RichEditWindow&));
  void LoadNote();
  void ShowSelectionFormat();
  void ShowListsMenu();

  DGItem* m_item;
  RichEditWindow* m_editor;
  wxComboBox* m_fonts = nullptr;
  wxChoice* m_sizes = nullptr;
  ColorPaletteButton* m_color = nullptr;
  wxToggleButton* m_effects[4] = {};
};
