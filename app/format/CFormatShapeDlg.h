#pragma once
// The Format Shape sheet: a modeless sheet of the Fill, Line Color, Line
// Style, Shadow and Picture pages that shows and changes the format of the item
// selected in a drawing view. Every page change reaches the document at
// once as one undo step; "Close", Esc and the caption's close box only
// hide the sheet, which the main window keeps for the rest of the run and
// reuses at every opening.
#include <filesystem>

#include <wx/propdlg.h>

#include "app/format/FormatSheetState.h"

class CFillPage;
class CLineColorPage;
class CLineStylePage;
class CPicturePage;
class CShadowPage;
class DGItem;
class DGView;
class FormatPageBase;
class ThemeColor;

class CFormatShapeDlg : public wxPropertySheetDialog {
 public:
  // The pages' numbers.
  enum Page { kFillPage, kLineColorPage, kLineStylePage, kShadowPage, kPicturePage, kPageCount };
  // The window's name, by which a view finds the sheet of its main window.
  static constexpr const char* kWindowName = "FormatShapeSheet";

  // Created hidden, a child of the main window; the view's document theme
  // colours the presets. The fill page offers the textures of the folder.
  CFormatShapeDlg(wxWindow* mainWindow, DGView* view, const std::filesystem::path& textureFolder);
  ~CFormatShapeDlg() override;

  // The sheet of the window's main window, or null before its first opening.
  static CFormatShapeDlg* Find(wxWindow* window);

  FormatSheetState& GetState() { return m_state; }
  // The item (null: none) is loaded and the active page shows it.
  void LoadShapeFormat(DGItem* item, DGView* activeView);
  void InitThemePaints() { m_state.InitThemePaints(); }
  void ApplyThemeColor(const ThemeColor& colors);
  // Turns to the page, which shows the working format.
  void ShowPage(int page);
  int GetActivePage() const;
  // The view or item is going away: the sheet lets go of it.
  void ForgetView(const DGView* view);
  void ForgetItem(const DGItem* item);

  CFillPage& GetFillPage() const { return *m_fill; }
  CLineColorPage& GetLineColorPage() const { return *m_lineColor; }
  CLineStylePage& GetLineStylePage() const { return *m_lineStyle; }
  CShadowPage& GetShadowPage() const { return *m_shadow; }
  CPicturePage& GetPicturePage() const { return *m_picture; }

 private:
  FormatPageBase* PageAt(int page) const;
  void RefreshActivePage();

  FormatSheetState m_state;
  CFillPage* m_fill;
  CLineColorPage* m_lineColor;
  CLineStylePage* m_lineStyle;
  CShadowPage* m_shadow;
  CPicturePage* m_picture;
};
