// Utility commands of the drawing view: finding shapes by their text,
// checking the spelling of the page's texts, the automatic check's marks
// on and off, replacing a text on the page,
// compressing a chosen file into a gzip stream beside it, the report form
// of the view's document, and the two placeholders of the chart axis
// options, which only say their names.
#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>

#include <utility>
#include <vector>

#include "app/frame/report/CReportFormDlg.h"
#include "app/shell/CEditorApp.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/ShowMessage.h"
#include "app/view/CEditorView.h"
#include "app/view/CFindText.h"
#include "app/view/CInputTwoLineDlg.h"
#include "app/view/CSpellingDlg.h"
#include "app/view/GzipCopy.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/Config.h"
#include "model/text/edit/CHSpellEdit.h"
#include "model/tools/DGTool.h"
#include "model/undo/TextReplaceEdit.h"
#include "platform/core/Paths.h"

void CEditorView::BindUtilityCommands() {
  Bind(wxEVT_MENU, &CEditorView::OnFindText, this, CommandIds::kFindText);
  Bind(wxEVT_MENU, &CEditorView::OnCheckSpelling, this, CommandIds::kCheckSpelling);
  Bind(wxEVT_MENU, &CEditorView::OnAutoSpellCheck, this, CommandIds::kAutoSpellCheck);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateAutoSpellCheck, this, CommandIds::kAutoSpellCheck);
  Bind(wxEVT_MENU, &CEditorView::OnReplaceText, this, CommandIds::kReplaceText);
  Bind(wxEVT_MENU, &CEditorView::OnCompressFile, this, CommandIds::kCompressFile);
  Bind(wxEVT_MENU, &CEditorView::OnReportForm, this, CommandIds::kReportForm);
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { wxMessageBox("OnAxesOptionHAltClrNoClor", "", wxOK, this); },
      CommandIds::kAxesHorizontalNoColor);
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { wxMessageBox("OnAxesOptionVAltClrNoClor", "", wxOK, this); },
      CommandIds::kAxesVerticalNoColor);
}

// The marks of the text being edited appear or go with the next paint.
void CEditorView::OnAutoSpellCheck(wxCommandEvent&) {
  bool& on = GetGlobalConfig().SpellCheck;
  on = !on;
  ViewInvalidateClient(kRepaintOverlay, GetActiveObj() != nullptr, false);
}

void CEditorView::OnUpdateAutoSpellCheck(wxUpdateUIEvent& event) {
  event.SetText(LoadResString(GetGlobalConfig().SpellCheck ? TextIds::View::kStopAutoSpellCheckText
                                                           : TextIds::View::kStartAutoSpellCheckText));
}

void CEditorView::OnFindText(wxCommandEvent&) {
  CFindText dialog(this);
  dialog.ShowModal();
}

// The dialog walks the texts with errors and edits each in turn; the edit
// of the last one ends here.
void CEditorView::OnCheckSpelling(wxCommandEvent&) {
  if (!CHSpellEdit::HasChecker()) {
    ShowMessage(LoadResString(TextIds::View::kNoDictionaryText), wxOK | wxICON_WARNING);
    return;
  }
  EndTextEditing();
  std::vector<DGText*> texts = SpellingWalk::CollectMisspeltTexts(*this);
  if (texts.empty()) {
    ShowMessage(LoadResString(TextIds::View::kCompleteText), wxOK | wxICON_INFORMATION);
    return;
  }
  const auto centre = [this](Gdiplus::PointF point) { ScrollPageTo(point); };
  CSpellingDlg dialog(this, SpellingWalk(std::move(texts), 0, *this, centre));
  dialog.ShowModal();
  EndTextEditing();
  if (DGTool* tool = m_toolSet.GetActiveTool()) tool->SelectText(nullptr);
  ViewInvalidateClient(kRepaintPage, true, false);
}

// Every occurrence on the active page is replaced as one undo step; an
// empty text to find does nothing.
void CEditorView::OnReplaceText(wxCommandEvent&) {
  CInputTwoLineDlg dialog(this);
  const std::wstring caption = LoadResString(TextIds::View::kReplaceCaption);
  dialog.SetTexts(caption, LoadResString(TextIds::View::kFindLabel), LoadResString(TextIds::Steps::kReplaceWith));
  if (dialog.ShowModal() != wxID_OK) return;
  DGPage* page = GetActivePage();
  const std::wstring find = dialog.GetFirstLine();
  if (find.empty() || !page || !m_pEditorDoc) return;
  EndTextEditing();
  TextReplaceEdit::ReplaceAll(*m_pEditorDoc, *page, find, dialog.GetSecondLine(), caption);
  ViewInvalidateClient(kRepaintPage, false, false);
}

// The report shows the document as it is now; it changes nothing in it.
void CEditorView::OnReportForm(wxCommandEvent&) {
  Platform::Clipboard* clipboard = GetClipboard();
  if (!clipboard) return;
  EndTextEditing();
  CEditorApp* app = CEditorApp::Get();
  CReportFormDlg dialog(this, m_pEditorDoc, *clipboard, app ? &app->GetRegistry() : nullptr);
  dialog.ShowModal();
}

// The copy is the file's name with ".zip" appended. A copy that cannot be
// made leaves no file and says why.
void CEditorView::OnCompressFile(wxCommandEvent&) {
  wxFileDialog dialog(this, wxFileSelectorPromptStr, wxEmptyString, wxEmptyString, "All Files (*.*)|*.*",
                      wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (dialog.ShowModal() != wxID_OK) return;
  const std::wstring source = dialog.GetPath().ToStdWstring();
  const std::wstring target = source + L".zip";
  const GzipCopy::Result result = GzipCopy::Write(Platform::PathFromWide(source), Platform::PathFromWide(target));
  if (result == GzipCopy::Result::kWritten) return;
  const std::wstring message = result == GzipCopy::Result::kSourceUnreadable
                                   ? FormatResString(TextIds::Shell::kCompressUnreadable, {source})
                                   : FormatResString(TextIds::Shell::kCompressUnwritable, {target});
  wxMessageBox(message, wxTheApp->GetAppDisplayName(), wxOK | wxICON_ERROR, this);
}
