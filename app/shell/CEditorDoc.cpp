#include "app/shell/CEditorDoc.h"

#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <filesystem>

#include "app/frame/CMainFrame.h"
#include "app/frame/CPropertyPane.h"
#include "app/frame/PaneNames.h"
#include "app/panes/shapesheet/CShapeSheetView.h"
#include "app/shell/CDGDocManager.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/ShowMessage.h"
#include "app/shell/TemplateCategoryRules.h"
#include "app/view/CEditorView.h"
#include "base/StringConversions.h"
#include "model/core/TextIds.h"
#include "model/document/DocumentFiles.h"
#include "model/document/support/TempFileManager.h"
#include "platform/core/AsciiCase.h"
#include "platform/core/Paths.h"

wxIMPLEMENT_DYNAMIC_CLASS(CEditorDoc, wxDocument);

namespace {

// The shape-data pane when it has been made; one made later reads the
// active view itself.
CPropertyPane* MadeShapeDataPane() {
  CMainFrame* frame = CMainFrame::Get();
  return frame && frame->IsPaneMade(PaneNames::kProperties) ? frame->GetPropertyPane() : nullptr;
}

// A new or opened document shows no shape's data yet.
void ClearShapeDataPane() {
  if (CPropertyPane* pane = MadeShapeDataPane()) pane->ClearProperties();
}

// Files older than this format held mind maps the drawing view converts.
constexpr unsigned kMindMapFormatFlags = (7 << 8) | (7 << 4);
constexpr unsigned kMindMapSolution = 1;

// What of a damaged file could not be read.
std::wstring DamageText(const DamageSpot& damage) {
  switch (damage.kind) {
    case DamageSpot::Kind::kContents:
      return LoadResString(TextIds::Shell::kContentsDamaged);
    case DamageSpot::Kind::kPart:
      return FormatResString(TextIds::Shell::kPartDamaged, {damage.part});
    case DamageSpot::Kind::kLine:
      return FormatResString(TextIds::Shell::kLineDamaged, {std::to_wstring(damage.line)});
    case DamageSpot::Kind::kUnknown:
      break;
  }
  return LoadResString(TextIds::Shell::kFileDamaged);
}

// A file named as another program's drawing is judged as one of those.
bool IsOtherProgramsDrawing(const wxString& path) {
  const DocumentFiles::Form form = DocumentFiles::FormOf(path.ToStdWstring());
  return form == DocumentFiles::Form::kDrawingXml || form == DocumentFiles::Form::kDrawingPackage;
}

std::wstring ReasonText(const wxString& path, DocumentLoadResult result, const DamageSpot& damage) {
  std::error_code error;
  if (!std::filesystem::exists(Platform::PathFromWide(path.ToStdWstring()), error))
    return LoadResString(TextIds::Shell::kFileMissing);
  switch (result) {
    case DocumentLoadResult::kUnreadable:
      return LoadResString(TextIds::Shell::kFileUnreadable);
    case DocumentLoadResult::kNoWorkFolder:
      return LoadResString(TextIds::Shell::kNoWorkFolder);
    case DocumentLoadResult::kDamaged:
      return DamageText(damage);
    case DocumentLoadResult::kNewerDeclined:
      return LoadResString(TextIds::Shell::kNewerDeclined);
    case DocumentLoadResult::kNoImporter:
      return LoadResString(TextIds::Shell::kNoImporter);
    default:
      return LoadResString(IsOtherProgramsDrawing(path) ? TextIds::Shell::kNotADrawing : TextIds::Shell::kNotADocument);
  }
}

// The save failure message, with the system's reason where it gave one.
std::wstring SaveFailureText(const std::wstring& path, const std::error_code& error) {
  if (!error) return FormatResString(TextIds::Shell::kSaveFailed, {path});
  return FormatResString(TextIds::Shell::kSaveFailedBecause, {path, UTF8ToWCS(error.message())});
}

// The picture files an open inserts into the active drawing.
bool IsPicturePath(const std::wstring& path) {
  const size_t dot = path.rfind(L'.');
  if (dot == std::wstring::npos) return false;
  const std::string extension = WCSToUTF8(path.substr(dot));
  for (const char* picture : {".jpg", ".png", ".bmp", ".emf", ".dib", ".wmf", ".tif", ".gif"})
    if (Platform::EqualsIgnoringAsciiCase(extension, picture)) return true;
  return false;
}

// Shows the status bar's progress for the span of one open or save.
class StatusProgress {
 public:
  explicit StatusProgress(CMainFrame& frame) : m_frame(frame) {
    // How long a file takes is not known beforehand.
    m_frame.SetInfiniteProgress(true);
    m_frame.ShowStatusProgress(true);
  }
  ~StatusProgress() { m_frame.ShowStatusProgress(false); }
  StatusProgress(const StatusProgress&) = delete;
  StatusProgress& operator=(const StatusProgress&) = delete;

 private:
  CMainFrame& m_frame;
};

// A document is read as the model alone: a view attached while pages arrive
// would make each new page the active one and lose the page the file names.
class DetachedView {
 public:
  explicit DetachedView(DGDocument& document) : m_document(document), m_view(document.GetDGView()) {
    m_document.SetDGView(nullptr);
  }
  ~DetachedView() { m_document.SetDGView(m_view); }
  DetachedView(const DetachedView&) = delete;
  DetachedView& operator=(const DetachedView&) = delete;

 private:
  DGDocument& m_document;
  DGView* m_view;
};

}  // namespace

CEditorDoc::CEditorDoc() {
  if (CMainFrame* frame = CMainFrame::Get())
    if (const Theme* theme = frame->GetThemes().GetDefaultTheme(-1)) GetTheme() = *theme;
}

CEditorDoc::~CEditorDoc() { TempFileManager::DeleteAllTmpFiles(); }

// A shown shape-sheet pane would show cells of a document that is going.
bool CEditorDoc::OnCloseDocument() {
  CMainFrame* frame = CMainFrame::Get();
  if (CShapeSheetView* sheet = frame && frame->IsPaneMade(PaneNames::kShapeSheet) ? frame->GetShapeSheet() : nullptr) {
    sheet->ReloadSheet(nullptr);
    wxAuiPaneInfo& pane = frame->GetPaneManager().GetPane(sheet);
    if (pane.IsOk() && pane.IsShown()) {
      pane.Hide();
      frame->GetPaneManager().Update();
    }
  }
  return wxDocument::OnCloseDocument();
}

bool CEditorDoc::OnNewDocument() {
  if (!wxDocument::OnNewDocument()) return false;
  if (GetTitle().ToStdWstring() == LoadResString(TextIds::Shell::kReservedTitle)) return true;
  Clear();
  AppendPage(LoadResString(TextIds::Shell::kPageName) + L"-1");
  AutoPrintSetting();
  ComputeBackupName({});
  if (!CMainFrame::Get()) return false;
  ClearShapeDataPane();
  TemplateCategoryRules::ApplyTo(g_strTemplateCategory, GetDocConfig());
  SetModified(false);
  // The drawing view was made before the page: it starts on it now, with
  // its tab and the pointer tool, at the zoom a new page opens with.
  if (auto* view = dynamic_cast<CEditorView*>(GetDGView())) view->OnInitialUpdate();
  return true;
}

bool CEditorDoc::OnOpenDocument(const wxString& path) {
  CMainFrame* frame = CMainFrame::Get();
  if (!frame) return false;
  if (IsPicturePath(path.ToStdWstring())) {
    InsertPicture(path);
    return false;
  }
  DocumentLoadResult result = DocumentLoadResult::kUnreadable;
  DamageSpot damage;
  unsigned parseFlags = 0;
  {
    const StatusProgress progress(*frame);
    const DetachedView detached(*this);
    result = DocumentFiles::Open(*this, path.ToStdWstring(), parseFlags, damage);
  }
  SetModified(false);
  if (result != DocumentLoadResult::kLoaded) {
    ShowMessage(FormatResString(TextIds::Shell::kOpenFailed, {path.ToStdWstring(), ReasonText(path, result, damage)}),
                wxOK | wxICON_ERROR);
    return false;
  }
  m_bOfferMindMapConversion = parseFlags < kMindMapFormatFlags && (GetDocConfig().SolMask & kMindMapSolution) != 0;
  TakeFileName(path);
  ComputeBackupName(path.ToStdWstring());
  UpdateAllViews();
  frame->LoadLibraryFiles(GetStencils());
  ClearShapeDataPane();
  return true;
}

// The new document is dropped whatever happens: the picture belongs in the
// drawing that was active, and the user hears when it could not go there.
void CEditorDoc::InsertPicture(const wxString& path) {
  const auto* manager = wxDynamicCast(GetDocumentManager(), CDGDocManager);
  CEditorView* view = manager ? manager->GetViewBeforeOpen() : nullptr;
  if (view && view->InsertImage(path.ToStdWstring())) {
    view->ViewInvalidateClient(DGView::kRepaintPage, false, false);
    return;
  }
  ShowMessage(
      FormatResString(TextIds::Shell::kOpenFailed, {path.ToStdWstring(), LoadResString(TextIds::Shell::kNoPicture)}),
      wxOK | wxICON_ERROR);
}

bool CEditorDoc::OnSaveDocument(const wxString& path) {
  const wxBusyCursor wait;
  if (GetTitle().ToStdWstring() == LoadResString(TextIds::Shell::kReservedTitle)) return true;
  CMainFrame* frame = CMainFrame::Get();
  if (!frame) return false;
  std::wstring target = path.ToStdWstring();
  bool saved = false;
  std::error_code error;
  {
    const StatusProgress progress(*frame);
    saved = DocumentFiles::Save(*this, target, error);
  }
  if (!saved) {
    ShowMessage(SaveFailureText(target, error), wxOK | wxICON_ERROR);
    return false;
  }
  if (!m_nSaveCopy) TakeFileName(target);
  return true;
}

bool CEditorDoc::Save() { return HasFileOfItsOwn() ? wxDocument::Save() : SaveAs(); }

bool CEditorDoc::SaveAs() {
  auto* manager = wxDynamicCast(GetDocumentManager(), CDGDocManager);
  if (!manager) return wxDocument::SaveAs();
  wxString name = GetFilename().empty() ? GetTitle() : GetFilename();
  if (!manager->DoPromptFileName(name, TextIds::Shell::kSaveAsTitle, false)) return false;
  if (!OnSaveDocument(name)) return false;
  manager->AddFileToHistory(GetFilename());
  return true;
}

bool CEditorDoc::OnSaveModified() {
  if (!IsModified()) return true;
  switch (ShowMessage(FormatResString(TextIds::Shell::kAskToSave, {GetUserReadableName().ToStdWstring()}),
                      wxYES_NO | wxCANCEL | wxICON_QUESTION)) {
    case wxNO:
      Modify(false);
      return true;
    case wxYES:
      return Save();
    default:
      return false;
  }
}

void CEditorDoc::UpdateProgress(int percent, const std::wstring& /*text*/) {
  if (CMainFrame* frame = CMainFrame::Get()) frame->SetStatusProgress(percent);
}

// Every change of the model passes here, from any view, undo step or
// formula, so the shape-data pane follows them from here.
void CEditorDoc::SetModified(bool modified) {
  Modify(modified);
  CPropertyPane* pane = MadeShapeDataPane();
  if (modified && pane) pane->RefreshSoon();
}

bool CEditorDoc::IsModified() const { return wxDocument::IsModified(); }

mmTheme* CEditorDoc::GetMMTheme(int id) {
  CMainFrame* frame = CMainFrame::Get();
  return frame ? frame->GetThemeLists().GetMindMapThemes().GetMMThemeByID(id) : nullptr;
}

bool CEditorDoc::HasFileOfItsOwn() const {
  if (!GetDocumentSaved()) return false;
  const DocumentFiles::Form form = DocumentFiles::FormOf(GetFilename().ToStdWstring());
  return form != DocumentFiles::Form::kNone && form != DocumentFiles::Form::kDrawingXml;
}

// The title comes first: the views show it when they hear of the new file.
void CEditorDoc::TakeFileName(const wxString& path) {
  SetTitle(wxFileName(path).GetFullName());
  SetFilename(path, true);
  Modify(false);
  SetDocumentSaved(true);
}
