// The website template commands: tools for the people who keep the site's
// template gallery. Each writes pictures of the active page, and most a
// PDF and a package, into the site's working folder under names made from
// the document's title, and fills the site's page templates; one of them
// registers the template with the site. None reports anything: a missing
// folder or template leaves that file unwritten, and a PDF that cannot be
// written ends the command before its package, pages and request.
#include <wx/utils.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/CInputTwoLineDlg.h"
#include "app/view/export/WebsiteExport.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "pdf/Folioprint.h"
#include "platform/core/Paths.h"

namespace {

namespace fs = std::filesystem;

// The registration's category question; the fixed texts of this tool.
constexpr wchar_t kCategoryCaption[] = L"Choose Category";
constexpr wchar_t kCategoryLabel[] = L"Category";
constexpr wchar_t kSubCategoryLabel[] = L"Sub Category";
constexpr wchar_t kDefaultCategory[] = L"Business";
constexpr wchar_t kDefaultSubCategory[] = L"Process";

fs::path WebsiteFile(const fs::path& folder, const std::wstring& name, const wchar_t* suffix) {
  return folder / Platform::PathFromWide(name + suffix);
}

void SaveWebsitePicture(DGDocument& document, int width, const fs::path& path) {
  if (DGPage* page = document.GetActivePage())
    static_cast<void>(WebsiteExport::SavePageThumbnail(*page, width, path, L"PNG"));
}

// The pictures of the template and example exports.
void SaveWebsitePictures(DGDocument& document, const fs::path& folder, const std::wstring& name) {
  SaveWebsitePicture(document, 600, WebsiteFile(folder, name, L".png"));
  SaveWebsitePicture(document, 300, WebsiteFile(folder, name, L"300.png"));
}

bool SaveWebsitePdf(DGDocument& document, const fs::path& path) {
  const wxBusyCursor wait;
  Folioprint writer(&document);
  return writer.SaveDocumentToPDF(path.c_str());
}

void SaveWebsitePackage(DGDocument& document, const fs::path& path) {
  static_cast<void>(document.SaveToZEV(Platform::WideFromPath(path), false));
}

void FillWebsitePages(const fs::path& siteFolder, std::initializer_list<const wchar_t*> templates,
                      const std::wstring& title, const std::wstring& name) {
  for (const wchar_t* page : templates)
    static_cast<void>(WebsiteExport::FillWebPageTemplate(siteFolder / Platform::PathFromWide(page), title,
                                                         WebsiteExport::LowerCase(title), name));
}

// Pictures, PDF and, once the PDF is written, the package and the pages of
// the templates.
void ExportWebsiteTemplate(DGDocument& document, const std::wstring& title, const std::wstring& name,
                           std::initializer_list<const wchar_t*> templates) {
  const WebsiteExport::Settings settings = WebsiteExport::ReadSettings(WebsiteExport::SettingsFile());
  const fs::path folder = settings.siteFolder / "template";
  SaveWebsitePictures(document, folder, name);
  if (!SaveWebsitePdf(document, WebsiteFile(folder / "pdf", name, L".pdf"))) return;
  SaveWebsitePackage(document, WebsiteFile(folder / "dgdx", name, L".dgdx"));
  FillWebsitePages(settings.siteFolder, templates, title, name);
}

// The shared template's pictures, PDF and package; true when the PDF was
// written.
bool WriteSharedTemplateFiles(DGDocument& document, const fs::path& siteFolder, const std::wstring& name) {
  const fs::path folder = siteFolder / "templates";
  SaveWebsitePicture(document, 650, WebsiteFile(folder / "images", name, L".png"));
  SaveWebsitePicture(document, 200, WebsiteFile(folder / "thum", name, L".png"));
  if (!SaveWebsitePdf(document, WebsiteFile(folder / "pdf", name, L".pdf"))) return false;
  SaveWebsitePackage(document, WebsiteFile(folder / "files", name, L".dgdx"));
  return true;
}

}  // namespace

void CEditorView::BindWebsiteCommands() {
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { ExportTemplateForWebsite(); }, CommandIds::kExportTemplateForWebsite);
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { ExportExampleForWebsite(); }, CommandIds::kExportExampleForWebsite);
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { ExportMakerExampleForWebsite(); },
      CommandIds::kExportMakerExampleForWebsite);
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { PublishSharedTemplate(); }, CommandIds::kPublishSharedTemplate);
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { ExportSharedTemplateFiles(); }, CommandIds::kExportSharedTemplateFiles);
}

void CEditorView::ExportTemplateForWebsite() {
  if (!m_pEditorDoc) return;
  const std::wstring title = ExportTitle();
  ExportWebsiteTemplate(*m_pEditorDoc, title, WebsiteExport::TemplateName(title),
                        {L"xxxxtemplate.php", L"xxxxtemplatepdf.php", L"xxxxtemplateppt.php", L"xxxxtemplateword.php"});
}

void CEditorView::ExportExampleForWebsite() {
  if (!m_pEditorDoc) return;
  const WebsiteExport::Settings settings = WebsiteExport::ReadSettings(WebsiteExport::SettingsFile());
  const std::wstring title = ExportTitle();
  const std::wstring name = WebsiteExport::ExampleName(title);
  SaveWebsitePictures(*m_pEditorDoc, settings.siteFolder / "template", name);
  FillWebsitePages(settings.siteFolder, {L"xxxx-example.php"}, title, name);
}

void CEditorView::ExportMakerExampleForWebsite() {
  if (!m_pEditorDoc) return;
  const std::wstring title = ExportTitle();
  ExportWebsiteTemplate(*m_pEditorDoc, title, WebsiteExport::ExampleName(title),
                        {L"xxxxmaker-example.php", L"xxxx-maker.php"});
}

void CEditorView::ExportSharedTemplateFiles() {
  if (!m_pEditorDoc) return;
  const WebsiteExport::Settings settings = WebsiteExport::ReadSettings(WebsiteExport::SettingsFile());
  static_cast<void>(
      WriteSharedTemplateFiles(*m_pEditorDoc, settings.siteFolder, WebsiteExport::SharedTemplateName(ExportTitle())));
}

// The request goes only to the address the configuration names; without
// one the files are written, and no category is asked as nothing is sent.
void CEditorView::PublishSharedTemplate() {
  if (!m_pEditorDoc) return;
  const WebsiteExport::Settings settings = WebsiteExport::ReadSettings(WebsiteExport::SettingsFile());
  const std::wstring title = ExportTitle();
  const std::wstring name = WebsiteExport::SharedTemplateName(title);
  if (!WriteSharedTemplateFiles(*m_pEditorDoc, settings.siteFolder, name) || settings.registrationAddress.empty())
    return;
  CInputTwoLineDlg dialog(this);
  dialog.SetTexts(kCategoryCaption, kCategoryLabel, kSubCategoryLabel);
  dialog.SetLines(kDefaultCategory, kDefaultSubCategory);
  if (dialog.ShowModal() != wxID_OK) return;
  const wxBusyCursor wait;
  WebsiteExport::SendRegistration(WebsiteExport::RegistrationUrl(
      settings.registrationAddress, {title, name, dialog.GetFirstLine(), dialog.GetSecondLine()}));
}
