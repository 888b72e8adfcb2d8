/*
 * Sets up and tears down a document and answers questions about its page list: lookup, activation,
 * numbering text, search, themes, print set-up and backup. Lookups scan the list of raw page
 * pointers and skip null entries where they read a page. Activation by page or by id ends in
 * SetActivePageIndex, which needs a view with tools and keeps tools, tab and index in step. Theme
 * changes are handed to each page, while the document's own theme stays as it was.
 */
#include "model/document/DGDocument.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "base/StringConversions.h"
#include "model/core/TextIds.h"
#include "model/document/ClipbdManager.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/Config.h"
#include "model/document/support/LanguageText.h"
#include "model/document/support/TempFileManager.h"
#include "model/render/DGView.h"
#include "model/render/ViewToolHost.h"
#include "model/undo/ActionManager.h"
#include "platform/core/Guid.h"
#include "platform/core/Paths.h"

namespace {

// The registry form, with the third group in lower case as documents have
// always carried it.
std::string GuidText(const Platform::Guid& guid) {
  // The text is 36 characters, 32 hex digits and 4 hyphens, so with the terminator it needs 37 of
  // the 40 bytes.
  char text[40];
  std::snprintf(text, sizeof text, "%08X-%04X-%04x-%02X%02X-%02X%02X%02X%02X%02X%02X", guid.Data1, guid.Data2,
                guid.Data3, guid.Data4[0], guid.Data4[1], guid.Data4[2], guid.Data4[3], guid.Data4[4], guid.Data4[5],
                guid.Data4[6], guid.Data4[7]);
  return text;
}

}  // namespace

// Both managers receive this document while the members declared after them, such as the page list
// and the view pointer, are not yet constructed; their constructors must not use those.
DGDocument::DGDocument()
    : m_pClipbdManager(std::make_unique<ClipbdManager>(this)), m_pActionManager(std::make_unique<ActionManager>(this)) {
  const Config& settings = GetGlobalConfig();
  m_printInfo.m_paperIndex = static_cast<int>(settings.PrintPaperSizeIndex);
  m_version.FromString(kVersion);
  m_theme.SetName(L"NoTheme");
  m_watermark.SetOwner(this);
  m_docConfig.OrgAutoLayout = settings.OrgAutoLayout;
  m_docConfig.mmAutoLayout = settings.mmAutoLayout;
  if (const auto guid = Platform::NewGuid()) m_sDocGuid = GuidText(*guid);
}

DGDocument::~DGDocument() {
  // Steps may hold pages of their own; they go before the page list.
  m_pClipbdManager.reset();
  m_pActionManager.reset();
  Clear();
  for (const std::wstring& file : m_vecTemplateFiles) {
    std::error_code ignored;  // a file already gone is what we want
    std::filesystem::remove(Platform::PathFromWide(file), ignored);
  }
}

DGPage* DGDocument::GetPageByIndex(int index) const {
  return index >= 0 && index < GetPagesCount() ? m_vecPages[static_cast<size_t>(index)] : nullptr;
}

DGPage* DGDocument::GetPageByID(unsigned long id) const {
  for (DGPage* page : m_vecPages)
    if (page && page->GetID() == id) return page;
  return nullptr;
}

int DGDocument::GetPageIndex(const DGPage* page) const {
  // Compares addresses only, so the page is never dereferenced, and a null or foreign pointer is
  // acceptable.
  for (int i = 0; i < GetPagesCount(); ++i)
    if (m_vecPages[static_cast<size_t>(i)] == page) return i;
  return -1;
}

DGPage* DGDocument::GetPageByName(const std::wstring& name) const {
  for (DGPage* page : m_vecPages)
    if (page && page->GetName() == name) return page;
  return nullptr;
}

void DGDocument::SetActivePageIndex(int index) {
  DGPage* page = GetPageByIndex(index);
  ViewToolHost* tools = m_pView ? m_pView->GetToolHost() : nullptr;
  if (!page || !tools) return;
  // The tools hear of the page before the active index changes, so GetActivePage still gives the
  // previous page during this call. Activating the current page again repeats the notification and
  // refresh but does not mark the document modified.
  tools->NotifyPageChanged(page);
  m_pView->SetActivePageLabel(index);
  if (index != m_nActivePage) {
    m_nActivePage = index;
    SetModified(true);
  }
  m_pView->RefreshPageInfo(DGView::kRefreshPageSize);
}

void DGDocument::SetActivePage(const DGPage* page) {
  for (int i = 0; i < GetPagesCount(); ++i)
    if (m_vecPages[static_cast<size_t>(i)] == page) SetActivePageIndex(i);
}

void DGDocument::SetActivePage(unsigned long id) {
  for (int i = 0; i < GetPagesCount(); ++i)
    if (const DGPage* page = m_vecPages[static_cast<size_t>(i)]; page && page->GetID() == id) SetActivePageIndex(i);
}

std::wstring DGDocument::GetPageNumberStr(const DGPage* page) const {
  // A missing page has index -1 and so number 0. The page at index 1 of 5 gives "2", "2/5" or
  // "~2~" in styles 1, 2 and 4.
  const std::wstring n = std::to_wstring(GetPageIndex(page) + 1);
  switch (m_nPageNumberStyle) {
    case 1:
      return n;
    case 2:
      return n + L"/" + std::to_wstring(GetPagesCount());
    case 3:
      return GetLanguageText(TextIds::Shell::kPageName) + L" " + n;
    case 4:
      return L"~" + n + L"~";
    default:
      return {};
  }
}

void DGDocument::AutoPrintSetting() {
  const DGPage* page = GetActivePage();
  if (!m_printInfo.m_autoFitPage || !page) return;
  m_printInfo.m_portrait = page->IsPortrait();
  m_printInfo.m_paperIndex = page->GetPreDefinedPaper();
  // Custom paper has no predefined index to print on, so the measuring units choose one: 13 for
  // units 1, 0 for units 2, otherwise the configured paper. The orientation still comes from the
  // page.
  if (m_printInfo.m_paperIndex == DGPage::kCustomPaper) {
    const Config& settings = GetGlobalConfig();
    m_printInfo.m_paperIndex = settings.MetricUnits == 1   ? 13
                               : settings.MetricUnits == 2 ? 0
                                                           : static_cast<int>(settings.PrintPaperSizeIndex);
  }
  m_printInfo.m_showGrid = false;
  m_printInfo.m_showGuideLines = false;
  m_printInfo.m_furtherOption = false;
  m_printInfo.m_fitToSheet = false;
  m_printInfo.m_zoom = 1;
  m_printInfo.m_sheetsAcross = 1;
  m_printInfo.m_sheetsDown = 1;
}

void DGDocument::FindTextStr(std::wstring& text, std::vector<sTextFinder>& hits) {
  if (text.empty()) return;
  const int count = GetPagesCount();
  // The clamp allows the page count itself, which the modulo below wraps to page 0. With 4 pages
  // and page 2 active the order is 2, 3, 0, 1; with no pages the loop never reaches the modulo.
  const int start = std::clamp(m_nActivePage, 0, count);
  for (int i = 0; i < count; ++i)
    if (DGPage* page = m_vecPages[static_cast<size_t>((start + i) % count)]) page->FindTextStr(text, hits);
}

void DGDocument::ChangeTheme(const Theme& theme) {
  for (DGPage* page : m_vecPages)
    if (page) {
      page->ApplyTheme(theme);
      page->SetMMThemeClrID(theme.GetThemeColor().GetID());
    }
}

void DGDocument::ChangeThemeColor(const ThemeColor& colors) {
  for (DGPage* page : m_vecPages)
    if (page) {
      page->ApplyThemeColor(colors);
      page->SetMMThemeClrID(colors.GetID());
    }
}

void DGDocument::ChangeThemeEffect(const ThemeEffect& effect) {
  for (DGPage* page : m_vecPages)
    if (page) page->ApplyThemeEffect(effect, m_theme.GetThemeColor());
}

void DGDocument::ChangeThemeText(const ThemeText& text) {
  for (DGPage* page : m_vecPages)
    if (page) page->ApplyThemeText(text);
}

bool DGDocument::SaveBackup() {
  // The path is tested first, so a document without one reports false even when it is unmodified.
  if (m_wsBackupPath.empty()) return false;
  if (!IsModified()) return true;
  // A folder that cannot be made shows in the package write's result.
  std::error_code ignored;
  std::filesystem::create_directories(Platform::PathFromWide(TempFileManager::GetAutoSaveDirName()), ignored);
  return SaveToZEV(m_wsBackupPath, true);
}
