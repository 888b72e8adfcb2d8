// Editing a text cell in place: the shared editor takes the cell's text and
// lies over the cell; while the user types the owner grows or shrinks to
// the text; at the end the text comes back into the cell.
#include <algorithm>
#include <cwctype>
#include <string>

#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/CDPI.h"
#include "model/document/support/DGUnits.h"
#include "model/render/DGView.h"
#include "model/text/DGTextCell.h"
#include "model/text/edit/TextFormattedDraw.h"
#include "model/text/edit/TextRichEdit.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "platform/gdiplus/emf/Metafile.h"

namespace {

// White text would not show on the white editor: it is shown grey while
// the cell is edited.
constexpr std::wstring_view kCellWhiteEntry = L"\\red255\\green255\\blue255;";
constexpr std::wstring_view kCellGreyEntry = L"\\red190\\green191\\blue192;";
// The owner keeps its centre while it follows the text height.
constexpr unsigned kAnchorCentre = 15;

void ReplaceAllIn(std::wstring& text, std::wstring_view from, std::wstring_view to) {
  for (size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

bool IsBlank(const std::wstring& text) {
  return std::all_of(text.begin(), text.end(), [](wchar_t c) { return std::iswspace(c) != 0; });
}

}  // namespace

void DGTextCell::PlaceEditor(TextRichEdit& editor) {
  CRect r = GetRichEditRect(true);
  if (DGView* view = m_owner->GetDGView()) view->PageToClient(r);
  editor.MoveWindow(r.left, r.top, r.Width(), r.Height());
}

void DGTextCell::StartCellEdit(bool /*show*/) {
  SetState(kStateEditing, true);
  if (!m_owner) return;
  DGView* view = m_owner->GetDGView();
  TextRichEdit* editor = GetRichEdit(false);
  if (!view || !editor) return;
  SetTextAlignH(m_textFormat.m_hAlign, false);
  view->ViewEventsProc(EditStartEvent(), -1);
  editor->SetSpellCheckLock(false);
  // The editor serves every text; what it showed last must not reappear.
  editor->SetWindowText(L"");
  editor->SetDefaultTextFormat(m_textFormat);
  if (!Rtf().empty()) {
    ReplaceAllIn(m_rtf, kCellWhiteEntry, kCellGreyEntry);
    editor->SetRTF(m_rtf);
  }
  const DGPage* page = view->GetActivePage();
  editor->SetZoom(std::max(1.0f, (page ? page->GetZoomFactor() : 1.0f) * EditorZoom()));
  PlaceEditor(*editor);
  const long end = editor->GetTextLength();
  editor->SetSel(end, end);
}

void DGTextCell::OnCellChangeRichEdit() {
  if (!m_owner || !IsEditing()) return;
  DGView* view = m_owner->GetDGView();
  TextRichEdit* editor = GetRichEdit(false);
  if (!view || !editor) return;
  const int height = LinesHeight();
  if (height != m_nTextHeight) {
    m_nTextHeight = height;
    // A resize of the owner like any other, but recording nothing: the
    // edit's own step, when one is open, holds the owner as it was.
    DGOpeAssist::StartOperator(m_owner, eMsgSize, true, 0);
    m_owner->ScaleOffset(0, static_cast<float>(height + kTextPadding) - m_rect.Height, kAnchorCentre);
    DGOpeAssist::UpdateOperateData();
    DGOpeAssist::FinishOperator();
    view->ViewInvalidateShapes(DGOpeAssist::GetUnionDirtyRect(), true, true, false);
  }
  PlaceEditor(*editor);
}

int DGTextCell::LinesHeight() {
  const float s = GetDPI().GetDevScale();
  const int measured = GetTotalHeightOnAllLines(RoundHalfAway(m_rect.Width * s), false);
  return std::max(RoundHalfAway(measured / s), kLeastTextHeight);
}

void DGTextCell::EndCellEdit() {
  if (!IsEditing() || !m_owner) return;
  TextRichEdit* editor = GetRichEdit(false);
  if (!editor) return;
  m_deferredText = nullptr;
  editor->GetRTF(m_rtf, true);
  ReplaceAllIn(m_rtf, kCellGreyEntry, kCellWhiteEntry);
  editor->SetSel(0, -1);
  editor->SetSpellCheckLock(true);
  if (IsBlank(editor->GetWindowText())) m_rtf.clear();
  // Measured as drawn from now on, through the drawer.
  SetState(kStateEditing, false);
  TextFormattedDraw::Instance().SetText(m_rtf);
  if (m_rtf.empty())
    m_metafile.reset();
  else
    CreateCellTextMetaFile(false);
}

void DGTextCell::Copy() {
  if (m_owner) GetRichEdit(false)->Copy();
}

void DGTextCell::Cut() {
  if (m_owner) GetRichEdit(false)->Cut();
}

void DGTextCell::Paste() {
  if (m_owner) GetRichEdit(false)->Paste();
}

void DGTextCell::Delete() {
  if (m_owner) GetRichEdit(false)->Clear();
}

void DGTextCell::SelectAll() {
  if (m_owner) GetRichEdit(false)->OnSelectAll();
}

void DGTextCell::AppendSymbolText(const std::wstring& fontName, int ch) {
  GetRichEditCtrl().InsertSymbol(fontName, ch);
}
