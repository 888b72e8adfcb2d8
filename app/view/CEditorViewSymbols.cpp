// Symbols of the symbol gallery and the insert-symbol dialog: into the text
// being edited, or as a new shape made of the character's outline in the
// middle of the view.
#include <memory>
#include <string>

#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/symbol/CInsertCharDlg.h"
#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGPage.h"
#include "model/table/DGTable.h"
#include "model/text/DGText.h"
#include "model/text/VectorTextEdit.h"
#include "model/undo/StepNames.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/text/FontFamily.h"
#include "platform/gdiplus/text/StringFormat.h"

namespace {

constexpr const wchar_t* kSymbolFont = L"Symbol";
constexpr float kSymbolEmSize = 48;
// The gallery shows the printable codes 33 to 126, then those from 161 on.
constexpr int kGalleryItems = 255;
constexpr int kFirstUpperItem = 94;

// The character code of a gallery item; 0 for none.
int SymbolCode(int item) {
  if (item < 0 || item >= kGalleryItems) return 0;
  return item < kFirstUpperItem ? item + 33 : item + 67;
}

// The table cell being edited in the item, if any.
DGTextCell* EditedCell(DGItem* item) {
  const DGTable* table = item ? item->ObjToTable() : nullptr;
  if (!table) return nullptr;
  for (const auto& cell : table->GetCellList())
    if (cell->IsEditing()) return cell.get();
  return nullptr;
}

}  // namespace

void CEditorView::BindSymbolCommands() {
  Bind(wxEVT_MENU, &CEditorView::OnInsertSymbolGallery, this, CommandIds::kInsertSymbolGallery);
  Bind(wxEVT_MENU, &CEditorView::OnInsertSymbolDialog, this, CommandIds::kInsertSymbolDialog);
}

void CEditorView::OnInsertSymbolGallery(wxCommandEvent& event) {
  InsertSymbol(kSymbolFont, SymbolCode(event.GetInt()));
}

void CEditorView::OnInsertSymbolDialog(wxCommandEvent&) {
  CInsertCharDlg dialog(this, this);
  dialog.ShowModal();
}

CEditorView::SymbolInsertion CEditorView::InsertSymbol(const std::wstring& font, int code) {
  if (DGText* edited = GetEditingText()) {
    edited->AppendSymbolText(font, code);
    EditorChanged();
    return SymbolInsertion::kIntoText;
  }
  if (DGTextCell* cell = EditedCell(GetActiveObj())) {
    cell->AppendSymbolText(font, code);
    return SymbolInsertion::kIntoCell;
  }
  DGPage* page = GetActivePage();
  if (!page) return SymbolInsertion::kAsShape;
  const Gdiplus::FontFamily family(font.c_str());
  Gdiplus::StringFormat format;
  format.SetAlignment(Gdiplus::StringAlignmentCenter);
  format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
  Gdiplus::GraphicsPath glyph;
  const std::wstring character(1, static_cast<wchar_t>(code));
  glyph.AddString(character.c_str(), 1, &family, Gdiplus::FontStyleRegular, kSymbolEmSize, Gdiplus::RectF(), &format);
  VectorTextEdit::AddTextPathShape(*page, glyph, GetCenterPt(), StepNames::Load(TextIds::Steps::kInsertSymbol));
  return SymbolInsertion::kAsShape;
}
