/*
 * Turns an exception into a message and, for an open document, into an offer to save a copy. A
 * catch block passes the text from CurrentExceptionText to Report, which calls SaveCopy only when
 * the user answers yes.
 */
#include "app/shell/UnexpectedFailure.h"

#include <wx/msgdlg.h>

#include <exception>

#include "app/shell/CDGDocManager.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/ShowMessage.h"
#include "base/DGException.h"
#include "model/core/TextIds.h"
#include "platform/core/Utf.h"

namespace {

void SaveCopy(CEditorDoc& document) {
  auto* manager = wxDynamicCast(document.GetDocumentManager(), CDGDocManager);
  const wxString name = document.GetFilename().empty() ? document.GetTitle() : document.GetFilename();
  // Holds the proposed name first; the prompt replaces it with the path the user chose.
  wxString path =
      FormatResString(TextIds::Shell::kCopyFileName, {CDGDocManager::ProposedFileName(name).ToStdWstring()});
  if (!manager || !manager->DoPromptFileName(path, TextIds::Shell::kSaveAsTitle, false)) return;
  // Set only around this one save. The catch below swallows every exception, so the reset after it
  // is reached on failure too.
  document.m_nSaveCopy = 1;
  try {
    // The save reports its own failures.
    static_cast<void>(document.OnSaveDocument(path));
  } catch (...) {
    ShowMessage(FormatResString(TextIds::Shell::kSaveFailedBecause,
                                {path.ToStdWstring(), UnexpectedFailure::CurrentExceptionText()}),
                wxOK | wxICON_ERROR);
  }
  document.m_nSaveCopy = 0;
}

}  // namespace

namespace UnexpectedFailure {

std::wstring CurrentExceptionText() {
  try {
    // Rethrows the exception being handled to sort it by type; with none in flight, this would end
    // the process.
    throw;
  } catch (const DGException& error) {
    return error.GetErrorMessage();
  } catch (const std::exception& error) {
    return Platform::Utf8ToWide(error.what());
  } catch (...) {
    return LoadResString(TextIds::Shell::kUnknownFailure);
  }
}

void Report(CEditorDoc* document, const std::wstring& reason) {
  if (!document) {
    ShowMessage(FormatResString(TextIds::Shell::kUnexpectedFailure, {reason}), wxOK | wxICON_ERROR);
    return;
  }
  const std::wstring name = document->GetUserReadableName().ToStdWstring();
  if (ShowMessage(FormatResString(TextIds::Shell::kUnexpectedFailureInDocument, {name, reason}),
                  wxYES_NO | wxICON_ERROR) == wxYES)
    SaveCopy(*document);
}

}  // namespace UnexpectedFailure
