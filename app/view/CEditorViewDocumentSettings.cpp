// The document's settings reached from the view: the watermark from its
// gallery, its dialog or removed, the automatic page extension and the page numbers'
// position and style. Each change but the page extension is one undo step
// of the document; a watermark previewed leaves the document alone.
#include <array>

#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/CWatermarkDlg.h"
#include "app/view/WatermarkPreset.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/render/DGWatermark.h"
#include "model/undo/DocumentSettingsEdit.h"

namespace {

// The page numbers' style by command, from kPageNumberStyleFirst on.
constexpr std::array<int, 5> kPageNumberStyles = {4, 2, 1, 3, 0};
// OnPageNumbering and OnUpdatePageNumbering index the table with id - kPageNumberStyleFirst and no
// bounds check of their own; this keeps each style id within its five entries.
static_assert(kPageNumberStyles.size() == CommandIds::kPageNumberStyleLast - CommandIds::kPageNumberStyleFirst + 1);
// Equal to the table's last entry, so the last style command and kRemovePageNumbers both store
// style 0.
constexpr int kNoPageNumbers = 0;

}  // namespace

void CEditorView::BindDocumentSettingCommands() {
  using namespace CommandIds;
  // The event's integer carries the preset number, not a check state.
  Bind(
      wxEVT_MENU, [this](wxCommandEvent& event) { SetWatermark(event.GetInt(), false); }, kWatermarkGallery);
  Bind(wxEVT_MENU, &CEditorView::OnRemoveWatermark, this, kRemoveWatermark);
  Bind(wxEVT_MENU, &CEditorView::OnWatermarkDialog, this, kWatermarkDialog);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateRemoveWatermark, this, kRemoveWatermark);
  Bind(wxEVT_MENU, &CEditorView::OnAutoPageExtension, this, kAutoPageExtension);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateAutoPageExtension, this, kAutoPageExtension);
  // One handler serves the whole id range and tells the groups apart by their upper bounds, so the
  // ids must stay in order: positions, then styles, then the removal.
  Bind(wxEVT_MENU, &CEditorView::OnPageNumbering, this, kPageNumberPositionFirst, kRemovePageNumbers);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdatePageNumbering, this, kPageNumberPositionFirst, kRemovePageNumbers);
}

void CEditorView::RepaintSettingChange() { ViewInvalidateClient(kRepaintPage, GetActiveObj() != nullptr, false); }

// The end-of-preview value is tested before IsPreset and whatever the preview flag says; any other
// number that is no preset returns without a repaint.
void CEditorView::SetWatermark(int preset, bool preview) {
  if (!m_pEditorDoc) return;
  if (preset == kEndWatermarkPreview) {
    ClearPreFormat();
  } else if (!WatermarkPreset::IsPreset(preset)) {
    return;
  } else if (preview) {
    // The preset is written into the view's own preview watermark before SetPreFormat turns that
    // preview on.
    WatermarkPreset::Apply(preset, GetPreviewWatermark());
    SetPreFormat(kPreviewWatermark);
  } else {
    DocumentSettingsEdit::ChangeWatermark(
        *m_pEditorDoc, [preset](DGWatermark& watermark) { WatermarkPreset::Apply(preset, watermark); });
  }
  RepaintSettingChange();
}

void CEditorView::OnRemoveWatermark(wxCommandEvent&) {
  if (!m_pEditorDoc) return;
  DocumentSettingsEdit::RemoveWatermark(*m_pEditorDoc);
  RepaintSettingChange();
}

// The dialog files a step for each change it applies.
void CEditorView::OnWatermarkDialog(wxCommandEvent&) {
  if (!m_pEditorDoc) return;
  CWatermarkDlg dialog(this, *m_pEditorDoc);
  if (dialog.ShowModal() == wxID_OK) RepaintSettingChange();
}

void CEditorView::OnUpdateRemoveWatermark(wxUpdateUIEvent& event) {
  event.Enable(m_pEditorDoc && m_pEditorDoc->GetWatermark().GetType() != DGWatermark::kTypeNone);
}

void CEditorView::OnAutoPageExtension(wxCommandEvent&) {
  if (!m_pEditorDoc) return;
  // A reference into the document's configuration: flipping it changes the setting in place, with
  // no DocumentSettingsEdit call.
  bool& extends = m_pEditorDoc->GetDocConfig().AutoPageSize;
  extends = !extends;
  RepaintSettingChange();
}

void CEditorView::OnUpdateAutoPageExtension(wxUpdateUIEvent& event) {
  event.Check(m_pEditorDoc && m_pEditorDoc->GetDocConfig().AutoPageSize);
}

void CEditorView::OnPageNumbering(wxCommandEvent& event) {
  if (!m_pEditorDoc) return;
  const int id = event.GetId();
  // SetPageNumbering takes style and position together, so both start from the document's values
  // and a command replaces just one of them.
  int style = m_pEditorDoc->GetPageNumberStyle();
  int position = m_pEditorDoc->GetPageNumberPos();
  // Positions count from 1, so the first position command gives 1. Styles go through the table:
  // the second style command has index 1 and gives style 2.
  if (id <= CommandIds::kPageNumberPositionLast)
    position = id - CommandIds::kPageNumberPositionFirst + 1;
  else if (id <= CommandIds::kPageNumberStyleLast)
    style = kPageNumberStyles[id - CommandIds::kPageNumberStyleFirst];
  else
    style = kNoPageNumbers;
  DocumentSettingsEdit::SetPageNumbering(*m_pEditorDoc, style, position);
  ViewInvalidateClient(kRepaintPage, true, false);
}

void CEditorView::OnUpdatePageNumbering(wxUpdateUIEvent& event) {
  // Without a document the whole range is greyed and nothing below is reached.
  if (!m_pEditorDoc) return event.Enable(false);
  const int id = event.GetId();
  const int style = m_pEditorDoc->GetPageNumberStyle();
  // The same split as in OnPageNumbering, read backwards: with style 2 stored, the second style
  // command is checked. The removal gets no check mark; it is enabled while the style is not 0.
  if (id <= CommandIds::kPageNumberPositionLast)
    event.Check(m_pEditorDoc->GetPageNumberPos() == id - CommandIds::kPageNumberPositionFirst + 1);
  else if (id <= CommandIds::kPageNumberStyleLast)
    event.Check(style == kPageNumberStyles[id - CommandIds::kPageNumberStyleFirst]);
  else
    event.Enable(style != kNoPageNumbers);
}
