// The export commands: export as, whose one file dialog offers eighteen
// kinds of file and hands each to its writer, and one command per format:
// pictures through the image export dialog, PDF (vector or of page
// pictures), PostScript, EPS and SVG of the active page through Folioprint,
// the web site of frames, pages and pictures, the active shape as a symbol
// file, the document saved as either of its own formats, every page as one
// multi-page TIFF file, and the PowerPoint presentation, Word document,
// Excel workbook and Visio package. A save that fails says why where the
// writer knows (a document without pages, a page too large for pictures).
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "app/shell/CEditorDoc.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/ShowMessage.h"
#include "app/view/CEditorView.h"
#include "app/view/SymbolFile.h"
#include "app/view/export/CExportImageDlg.h"
#include "app/view/export/ExcelWorkbookExport.h"
#include "app/view/export/ExportAsKinds.h"
#include "app/view/export/ImageExport.h"
#include "app/view/export/MultiPageTiff.h"
#include "app/view/export/PowerPointExport.h"
#include "app/view/export/WordDocumentExport.h"
#include "archive/PackageZip.h"
#include "interchange/html/HtmlExport.h"
#include "interchange/vsdx/VsdxExporter.h"
#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/document/settings/Config.h"
#include "pdf/Folioprint.h"
#include "platform/core/DesktopOpen.h"
#include "platform/core/Paths.h"
#include "platform/core/Utf.h"

namespace {

// The image command's filter lists the picture formats in the image
// export dialog's order.
constexpr int kImageFilterCount = ImageExport::kFormatCount;

std::string Utf8Path(const wxString& path) { return path.utf8_string(); }

// A shape as the user knows it: its name, else its number on the page.
std::wstring ShapeNameOf(const DGItem& shape) {
  const std::wstring name = shape.GetName();
  return name.empty() ? std::to_wstring(shape.GetID()) : name;
}

}  // namespace

void CEditorView::BindExportCommands() {
  Bind(wxEVT_MENU, &CEditorView::OnFileExportAs, this, CommandIds::kFileSaveAs);
  Bind(wxEVT_MENU, &CEditorView::OnExportImage, this, CommandIds::kExportImage);
  Bind(wxEVT_MENU, &CEditorView::OnExportSymbol, this, CommandIds::kExportSymbol);
  Bind(wxEVT_MENU, &CEditorView::OnSaveCopyAs, this, CommandIds::kSaveCopyAsSingleFile, CommandIds::kSaveCopyAsLast);
  Bind(wxEVT_MENU, &CEditorView::OnExportPdf, this, CommandIds::kExportPdf);
  Bind(wxEVT_MENU, &CEditorView::OnExportPdfAsImages, this, CommandIds::kExportPdfAsImages);
  Bind(wxEVT_MENU, &CEditorView::OnExportPs, this, CommandIds::kExportPostScript);
  Bind(wxEVT_MENU, &CEditorView::OnExportEps, this, CommandIds::kExportEps);
  Bind(wxEVT_MENU, &CEditorView::OnExportMultiPageTiff, this, CommandIds::kExportMultiPageTiff);
  Bind(wxEVT_MENU, &CEditorView::OnExportHtml, this, CommandIds::kExportHtml);
  Bind(wxEVT_MENU, &CEditorView::OnExportSvg, this, CommandIds::kExportSvg);
  Bind(wxEVT_MENU, &CEditorView::OnExportVsdx, this, CommandIds::kExportVsdx);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateExportMultiPageTiff, this, CommandIds::kExportMultiPageTiff);
  for (const int id :
       {CommandIds::kFileSaveAs, CommandIds::kExportPdf, CommandIds::kExportPdfAsImages, CommandIds::kExportPostScript,
        CommandIds::kExportEps, CommandIds::kExportHtml, CommandIds::kExportSvg, CommandIds::kExportVsdx})
    Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateExportCommand, this, id);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateExportCommand, this, CommandIds::kSaveCopyAsSingleFile,
       CommandIds::kSaveCopyAsLast);
  // The Office packages share one handler; the Visio package has its own.
  for (const auto& [first, last] : {std::pair{CommandIds::kOfficeExportFirst, CommandIds::kExportVsdx - 1},
                                    std::pair{CommandIds::kExportVsdx + 1, CommandIds::kOfficeExportLast}}) {
    Bind(wxEVT_MENU, &CEditorView::OnExportOffice, this, first, last);
    Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateExportOffice, this, first, last);
  }
}

void CEditorView::OnUpdateExportCommand(wxUpdateUIEvent& event) { event.Enable(true); }

void CEditorView::OnUpdateExportOffice(wxUpdateUIEvent& event) {
  const int id = event.GetId();
  event.Enable(id == CommandIds::kExportPowerPoint || id == CommandIds::kExportWord || id == CommandIds::kExportExcel);
}

void CEditorView::OnUpdateExportMultiPageTiff(wxUpdateUIEvent& event) {
  if (m_pEditorDoc) event.Enable(m_pEditorDoc->GetPagesCount() > 0);
}

std::wstring CEditorView::ExportTitle() const {
  auto* document = dynamic_cast<CEditorDoc*>(m_pEditorDoc);
  return document ? wxFileName(document->GetTitle()).GetName().ToStdWstring() : std::wstring();
}

std::optional<CEditorView::ExportChoice> CEditorView::ChooseExportFile(unsigned filter, const std::wstring& name,
                                                                       int filterIndex) {
  wxFileDialog dialog(this, ExportTitle(), wxEmptyString, name, LoadResString(filter),
                      wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  dialog.SetFilterIndex(filterIndex);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return ExportChoice{dialog.GetPath().ToStdWstring(), dialog.GetFilterIndex()};
}

// The document's name without its extension is proposed, so that any kind
// chosen gets its own extension.
void CEditorView::OnFileExportAs(wxCommandEvent&) {
  if (!m_pEditorDoc) return;
  const std::optional<ExportChoice> chosen = ChooseExportFile(TextIds::View::kExportAsFilter, ExportTitle(), 0);
  if (!chosen) return;
  const ExportAsKinds::Kind* kind = ExportAsKinds::KindOfFilter(chosen->filterIndex + ExportAsKinds::kFirstFilter);
  if (!kind) return;
  const std::wstring path = ExportAsKinds::WithExtension(chosen->path, kind->extension);
  using ExportAsKinds::Road;
  switch (kind->road) {
    case Road::kDocument:
      SaveDocumentAs(path);
      return;
    case Road::kPdf:
      SaveWithFolioprint(
          path, [](Folioprint& writer, const char* file) { return writer.SaveDocumentToPDF(file); }, true,
          TextIds::View::kPdfNotWritten);
      return;
    case Road::kHtml:
      SaveHtml(path);
      return;
    case Road::kImage:
      RunImageExport(path, kind->imageFormat);
      return;
    case Road::kSvg:
      SaveSvg(path);
      return;
    case Road::kPostScript:
    case Road::kEps:
      SavePostScript(path, kind->road == Road::kEps);
      return;
    case Road::kVisio:
      SaveVsdx(path, L"testVsdx");
      return;
    case Road::kPowerPoint:
      SavePowerPoint(path);
      return;
    case Road::kWord:
      SaveWord(path);
      return;
    case Road::kExcel:
      SaveExcel(path);
      return;
  }
}

void CEditorView::SaveDocumentAs(const std::wstring& path) {
  auto* document = dynamic_cast<CEditorDoc*>(m_pEditorDoc);
  if (!document) return;
  // The save reports its own failures.
  document->m_nSaveCopy = 0;
  static_cast<void>(document->OnSaveDocument(path));
}

void CEditorView::SaveHtml(const std::wstring& path) {
  if (!ExportDocumentToHtml(path, m_pEditorDoc))
    ShowMessage(LoadResString(TextIds::View::kHtmlNotWritten), wxOK | wxICON_ERROR);
}

void CEditorView::OnExportHtml(wxCommandEvent&) {
  if (!m_pEditorDoc) return;
  const std::optional<ExportChoice> chosen = ChooseExportFile(TextIds::View::kHtmlFilter, ExportTitle() + L".htm", 0);
  if (!chosen) return;
  SaveHtml(ExportAsKinds::WithExtension(chosen->path, L".htm"));
}

void CEditorView::RunImageExport(const std::wstring& path, int format) {
  CExportImageDlg dialog(this, m_pEditorDoc, path, format);
  dialog.ShowModal();
}

bool CEditorView::SaveWithFolioprint(const std::wstring& path, bool (*save)(Folioprint&, const char*), bool fontWarning,
                                     unsigned failureText) {
  bool saved = false;
  Folioprint::Failure failure = Folioprint::Failure::kNone;
  std::wstring shapeWithUnshownCharacters;
  {
    const wxBusyCursor wait;
    Folioprint writer(m_pEditorDoc);
    saved = save(writer, Utf8Path(path).c_str());
    failure = writer.GetFailure();
    if (const DGItem* shape = writer.GetShapeWithUnshownCharacters()) shapeWithUnshownCharacters = ShapeNameOf(*shape);
  }
  // Only the writing can tell which characters found no font.
  if (fontWarning && saved && !shapeWithUnshownCharacters.empty())
    ShowMessage(FormatResString(TextIds::View::kFontWarning, {shapeWithUnshownCharacters}), wxOK | wxICON_INFORMATION);
  if (failure == Folioprint::Failure::kNoPages)
    failureText = TextIds::View::kNoPagesToWrite;
  else if (failure == Folioprint::Failure::kPageTooLarge)
    failureText = TextIds::View::kPageTooLargeForPictures;
  if (!saved) ShowMessage(LoadResString(failureText), wxOK | wxICON_ERROR);
  return saved;
}

void CEditorView::SavePostScript(const std::wstring& path, bool eps) {
  if (eps)
    SaveWithFolioprint(
        path, [](Folioprint& writer, const char* file) { return writer.SaveDocumentToPS(file, 1, true); }, true,
        TextIds::View::kPdfNotWritten);
  else
    SaveWithFolioprint(
        path, [](Folioprint& writer, const char* file) { return writer.SaveDocumentToPS(file, 0, true); }, true,
        TextIds::View::kPdfNotWritten);
}

// A name chosen without any "." gets the extension of the chosen filter.
void CEditorView::OnExportImage(wxCommandEvent&) {
  if (!m_pEditorDoc) return;
  const std::optional<ExportChoice> chosen = ChooseExportFile(TextIds::View::kImageFilter, L"", 0);
  if (!chosen || chosen->filterIndex < 0 || chosen->filterIndex >= kImageFilterCount) return;
  RunImageExport(ImageExport::WithExtension(chosen->path, chosen->filterIndex), chosen->filterIndex);
}

// Nothing is asked without an active shape: a symbol file needs one.
void CEditorView::OnExportSymbol(wxCommandEvent&) {
  DGItem* item = GetActiveObj();
  if (!item) return;
  const std::optional<ExportChoice> chosen = ChooseExportFile(TextIds::Shell::kSymbolFileChoice, L"", 0);
  if (!chosen) return;
  const std::filesystem::path file = Platform::PathFromWide(ExportAsKinds::WithExtension(chosen->path, L".dge"));
  if (!SymbolFile::Save(*item, file))
    ShowMessage(FormatResString(TextIds::View::kSymbolNotSaved, {Platform::WideFromPath(file)}), wxOK | wxICON_ERROR);
}

// Only the single file and the package are written; the two other ids of
// the range reach the handler and do nothing.
void CEditorView::OnSaveCopyAs(wxCommandEvent& event) {
  if (!m_pEditorDoc) return;
  const bool singleFile = event.GetId() == CommandIds::kSaveCopyAsSingleFile;
  if (!singleFile && event.GetId() != CommandIds::kSaveCopyAsPackage) return;
  const std::optional<ExportChoice> chosen =
      ChooseExportFile(singleFile ? TextIds::View::kSingleFileFilter : TextIds::Frame::kBackupFilter, L"", 0);
  if (!chosen) return;
  SaveDocumentAs(ExportAsKinds::WithExtension(chosen->path, singleFile ? L".dgx" : L".dgdx"));
}

void CEditorView::OnExportPdf(wxCommandEvent&) { ExportPdfAndOpen(true); }

void CEditorView::OnExportPdfAsImages(wxCommandEvent&) { ExportPdfAndOpen(false); }

// The vector PDF warns about fonts first; the PDF of pictures has none to
// warn about. The file is opened by the desktop once written.
void CEditorView::ExportPdfAndOpen(bool vector) {
  if (!m_pEditorDoc) return;
  const std::optional<ExportChoice> chosen = ChooseExportFile(TextIds::View::kPdfFilter, ExportTitle() + L".pdf", 0);
  if (!chosen) return;
  const std::wstring path = ExportAsKinds::WithExtension(chosen->path, L".pdf");
  const bool saved =
      vector ? SaveWithFolioprint(
                   path, [](Folioprint& writer, const char* file) { return writer.SaveDocumentToPDF(file); }, true,
                   TextIds::View::kPdfNotWritten)
             : SaveWithFolioprint(
                   path, [](Folioprint& writer, const char* file) { return writer.SaveDocumentToPDFImg(file); }, false,
                   TextIds::View::kPdfNotWritten);
  std::error_code error;
  // The file is written; a desktop without an opener only leaves it unopened.
  if (saved) static_cast<void>(Platform::OpenWithDesktop(Utf8Path(path), error));
}

// The active page, drawn through the PDF library's SVG surface.
bool CEditorView::SaveSvg(const std::wstring& path) {
  return SaveWithFolioprint(
      path, [](Folioprint& writer, const char* file) { return writer.SaveDocumentToSVG(file); }, true,
      TextIds::View::kSvgNotWritten);
}

void CEditorView::OnExportSvg(wxCommandEvent&) {
  if (!m_pEditorDoc) return;
  const std::optional<ExportChoice> chosen = ChooseExportFile(TextIds::View::kSvgFilter, ExportTitle() + L".svg", 0);
  if (!chosen) return;
  SaveSvg(ExportAsKinds::WithExtension(chosen->path, L".svg"));
}

void CEditorView::OnExportPs(wxCommandEvent&) { ExportPostScriptFile(false); }

void CEditorView::OnExportEps(wxCommandEvent&) { ExportPostScriptFile(true); }

void CEditorView::ExportPostScriptFile(bool eps) {
  if (!m_pEditorDoc) return;
  const wchar_t* extension = eps ? L".eps" : L".ps";
  const std::optional<ExportChoice> chosen = ChooseExportFile(
      eps ? TextIds::View::kEpsFilter : TextIds::View::kPostScriptFilter, ExportTitle() + extension, 0);
  if (!chosen) return;
  SavePostScript(ExportAsKinds::WithExtension(chosen->path, extension), eps);
}

void CEditorView::OnExportMultiPageTiff(wxCommandEvent&) {
  if (!m_pEditorDoc || m_pEditorDoc->GetPagesCount() == 0) return;
  const std::optional<ExportChoice> chosen = ChooseExportFile(TextIds::View::kTiffFilter, L"", 0);
  if (!chosen) return;
  bool written = false;
  {
    const wxBusyCursor wait;
    written = MultiPageTiff::Write(*m_pEditorDoc, ExportAsKinds::WithExtension(chosen->path, L".tif"));
  }
  if (!written) ShowMessage(LoadResString(TextIds::View::kPictureNotSaved), wxOK | wxICON_ERROR);
}

void CEditorView::OnExportVsdx(wxCommandEvent&) {
  if (!m_pEditorDoc) return;
  const std::optional<ExportChoice> chosen = ChooseExportFile(TextIds::View::kVsdxFilter, ExportTitle() + L".vsdx", 0);
  if (!chosen) return;
  SaveVsdx(ExportAsKinds::WithExtension(chosen->path, L".vsdx"), L"testVsdx");
}

// The package is written as a folder, zipped into the target only when
// whole, and the folder removed in every case. A failure names its reason;
// cells whose formulas had no Visio form are counted for the user.
void CEditorView::SaveVsdx(const std::wstring& path, const std::wstring& workFolder) {
  std::string reason;
  bool written = false;
  int valuesOnly = 0;
  {
    const wxBusyCursor wait;
    VsdxExporter writer(m_pEditorDoc);
    written = writer.Export(workFolder) &&
              ZipPackageFolder(writer.GetRoot(), {L"_rels", L"docProps", L"visio"}, path, reason);
    if (reason.empty()) reason = writer.GetFailure();
    valuesOnly = writer.GetUntranslatedCount();
    writer.RemoveTempFiles();
  }
  if (!written)
    ShowMessage(FormatResString(TextIds::View::kVsdxNotWritten, {Platform::Utf8ToWide(reason)}), wxOK | wxICON_ERROR);
  else if (valuesOnly > 0)
    ShowMessage(FormatResString(TextIds::View::kVsdxValuesOnly, {std::to_wstring(valuesOnly)}),
                wxOK | wxICON_INFORMATION);
}

void CEditorView::OnExportOffice(wxCommandEvent& event) {
  if (!m_pEditorDoc) return;
  if (event.GetId() == CommandIds::kExportPowerPoint) {
    const std::optional<ExportChoice> chosen =
        ChooseExportFile(TextIds::View::kPowerPointFilter, ExportTitle() + L".pptx", 0);
    if (chosen) SavePowerPoint(ExportAsKinds::WithExtension(chosen->path, L".pptx"));
  } else if (event.GetId() == CommandIds::kExportWord) {
    const std::optional<ExportChoice> chosen =
        ChooseExportFile(TextIds::View::kWordFilter, ExportTitle() + L".docx", 0);
    if (chosen) SaveWord(ExportAsKinds::WithExtension(chosen->path, L".docx"));
  } else if (event.GetId() == CommandIds::kExportExcel) {
    const std::optional<ExportChoice> chosen =
        ChooseExportFile(TextIds::View::kExcelFilter, ExportTitle() + L".xlsx", 0);
    if (chosen) SaveExcel(ExportAsKinds::WithExtension(chosen->path, L".xlsx"));
  }
}

void CEditorView::SavePowerPoint(const std::wstring& path) {
  if (!m_pEditorDoc) return;
  SaveOfficeFile(path, TextIds::View::kPowerPointNotWritten, TextIds::View::kOpenPowerPoint, [&](std::string& reason) {
    return PowerPointExport::Export(*m_pEditorDoc, PowerPointExport::OptionsOf(GetGlobalConfig()), path, reason);
  });
}

void CEditorView::SaveWord(const std::wstring& path) {
  if (!m_pEditorDoc) return;
  SaveOfficeFile(path, TextIds::View::kWordNotWritten, TextIds::View::kOpenWord, [&](std::string& reason) {
    return WordDocumentExport::Export(*m_pEditorDoc, WordDocumentExport::OptionsOf(GetGlobalConfig()), path, reason);
  });
}

void CEditorView::SaveExcel(const std::wstring& path) {
  if (!m_pEditorDoc) return;
  SaveOfficeFile(path, TextIds::View::kExcelNotWritten, TextIds::View::kOpenExcel, [&](std::string& reason) {
    return ExcelWorkbookExport::Export(*m_pEditorDoc, ExcelWorkbookExport::OptionsOf(GetGlobalConfig()), path, reason);
  });
}

void CEditorView::SaveOfficeFile(const std::wstring& path, unsigned notWritten, unsigned openQuestion,
                                 const std::function<bool(std::string&)>& write) {
  std::string reason;
  bool written = false;
  {
    const wxBusyCursor busy;
    written = write(reason);
  }
  if (!written) {
    ShowMessage(LoadResString(notWritten) + L"\n" + Platform::Utf8ToWide(reason), wxOK | wxICON_ERROR);
    return;
  }
  if (ShowMessage(LoadResString(openQuestion), wxYES_NO | wxICON_INFORMATION) != wxYES) return;
  std::error_code error;
  // The file is written; a desktop without an opener only leaves it unopened.
  static_cast<void>(Platform::OpenWithDesktop(Platform::WideToUtf8(path), error));
}
