/*
 * Builds the sheet's five pages around one shared state and keeps the page in front in step with
 * it. The pages get m_state by reference, so loading or forgetting an item changes the state first
 * and then has the active page read it again. Hidden pages are not refreshed at that moment; they
 * catch up when they are turned to, through the book's page event or through ShowPage.
 */
#include "app/format/CFormatShapeDlg.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/sizer.h>

#include "app/format/CFillPage.h"
#include "app/format/CLineColorPage.h"
#include "app/format/CLineStylePage.h"
#include "app/format/CPicturePage.h"
#include "app/format/CShadowPage.h"
#include "app/format/SheetClosing.h"
#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"
#include "model/render/DGView.h"

namespace {

namespace Texts = TextIds::Format;

}  // namespace

CFormatShapeDlg::CFormatShapeDlg(wxWindow* mainWindow, DGView* view, const std::filesystem::path& textureFolder)
    : m_state(view) {
  // The style has to be set before Create, which builds the book control from it.
  SetSheetStyle(wxPROPSHEET_LISTBOOK);
  Create(mainWindow, wxID_ANY, LoadResString(Texts::kSheetCaption), wxDefaultPosition, wxDefaultSize,
         wxDEFAULT_DIALOG_STYLE, kWindowName);
  wxBookCtrlBase* book = GetBookCtrl();
  m_fill = new CFillPage(book, m_state, textureFolder);
  m_lineColor = new CLineColorPage(book, m_state);
  m_lineStyle = new CLineStylePage(book, m_state);
  m_shadow = new CShadowPage(book, m_state);
  m_picture = new CPicturePage(book, m_state);
  // The pages go in in the order of the Page enum, because the book's index is used directly as
  // the page number in PageAt and ShowPage.
  book->AddPage(m_fill, LoadResString(Texts::kFillPage), true);
  book->AddPage(m_lineColor, LoadResString(Texts::kLineColorPage));
  book->AddPage(m_lineStyle, LoadResString(Texts::kLineStylePage));
  book->AddPage(m_shadow, LoadResString(Texts::kShadowPage));
  book->AddPage(m_picture, LoadResString(Texts::kPicturePage));
  CreateButtons(wxOK);
  if (auto* close = dynamic_cast<wxButton*>(FindWindow(wxID_OK))) close->SetLabel(LoadResString(Texts::kClose));
  LayoutDialog();
  // Closing only hides: the main window keeps the sheet for the next time.
  HideSheetOnClose(*this, [this] { Hide(); });
  book->Bind(wxEVT_BOOKCTRL_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
    event.Skip();
    RefreshActivePage();
  });
}

CFormatShapeDlg::~CFormatShapeDlg() = default;

CFormatShapeDlg* CFormatShapeDlg::Find(wxWindow* window) {
  wxWindow* top = window ? wxGetTopLevelParent(window) : nullptr;
  return top ? dynamic_cast<CFormatShapeDlg*>(wxWindow::FindWindowByName(kWindowName, top)) : nullptr;
}

void CFormatShapeDlg::LoadShapeFormat(DGItem* item, DGView* activeView) {
  m_state.LoadShapeFormat(item, activeView);
  RefreshActivePage();
}

void CFormatShapeDlg::ApplyThemeColor(const ThemeColor& colors) {
  m_state.ApplyThemeColor(colors);
  for (int page = 0; page < kPageCount; ++page) PageAt(page)->SetUpColorButtons();
}

void CFormatShapeDlg::ShowPage(int page) {
  if (page < 0 || page >= kPageCount) return;
  // ChangeSelection sends no page event, unlike SetSelection, so the refresh below runs once, and
  // also when the page was already in front.
  if (GetBookCtrl()->GetSelection() != page) GetBookCtrl()->ChangeSelection(static_cast<size_t>(page));
  RefreshActivePage();
}

int CFormatShapeDlg::GetActivePage() const { return GetBookCtrl()->GetSelection(); }

void CFormatShapeDlg::ForgetView(const DGView* view) {
  // Only the view the state holds matters; when another one goes away the sheet stays as it is.
  // View and item are both dropped before the refresh, so the page finds neither.
  if (m_state.GetView() != view) return;
  m_state.SetView(nullptr);
  m_state.ForgetItem();
  RefreshActivePage();
}

void CFormatShapeDlg::ForgetItem(const DGItem* item) {
  if (m_state.GetCurrentItem() != item) return;
  m_state.ForgetItem();
  RefreshActivePage();
}

FormatPageBase* CFormatShapeDlg::PageAt(int page) const {
  switch (page) {
    case kFillPage:
      return m_fill;
    case kLineColorPage:
      return m_lineColor;
    case kLineStylePage:
      return m_lineStyle;
    case kShadowPage:
      return m_shadow;
    case kPicturePage:
      return m_picture;
    default:
      return nullptr;
  }
}

// A loaded item may come from a document of other theme colours.
void CFormatShapeDlg::RefreshActivePage() {
  // With no page selected the index is -1, PageAt gives null and nothing is refreshed.
  FormatPageBase* page = PageAt(GetActivePage());
  if (!page) return;
  page->SetUpColorButtons();
  page->OnSetActive();
}
