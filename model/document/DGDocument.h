#pragma once
// The root of the model: the ordered list of pages and what belongs to the
// document as a whole (settings, print set-up, org-chart fields, page
// numbering, the shape libraries that go with it, its GUID), and the index
// of the active page. Pages enter through InsertPage and leave through
// RemovePage and Clear, which keep the page list, the active page and the
// view's page tabs in step; the list holds one reference to each page.
//
// The program's document class derives from this one and overrides the
// virtual callbacks, so the model reports progress and modification to the
// program without knowing it. The model keeps no modified flag of its own.
#include <string>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "model/document/page/PrintInfo.h"
#include "model/document/sOrgFieldDisplay.h"
#include "model/document/settings/DocConfig.h"
#include "model/document/support/Version.h"
#include "model/document/support/sTextFinder.h"
#include "model/render/DGWatermark.h"

class DGItem;
class DGPage;
class DGView;
class ThemeText;
class mmTheme;

class DGDocument {
 public:
  // The format version a document writes.
  static constexpr const char* kVersion = "7.9";
  // Where the page drawing places page numbers by default: 1 is left, 2
  // centre, any other value right.
  static constexpr int kPageNumberCentre = 2;

  DGDocument();
  // Releases the pages and deletes the document's temporary files.
  virtual ~DGDocument();
  DGDocument(const DGDocument&) = delete;
  DGDocument& operator=(const DGDocument&) = delete;

  // --- what the program overrides ---
  // Inserts an existing page at the index, clamped to 0 ... page count; with
  // a view, the view gets a tab for it and the page becomes active. The
  // document takes one reference. Nothing for a null page.
  virtual void InsertPage(DGPage* page, int index);
  virtual void UpdateProgress(int /*percent*/, const std::wstring& /*text*/) {}
  virtual void SetModified(bool /*modified*/) {}
  virtual bool IsModified() const { return false; }
  // The mind-map theme of that id; the model has none.
  virtual mmTheme* GetMMTheme(int /*id*/) { return nullptr; }

  // --- parts ---
  DGView* GetDGView() const { return m_pView; }
  void SetDGView(DGView* view) { m_pView = view; }
  DocConfig& GetDocConfig() { return m_docConfig; }
  const DocConfig& GetDocConfig() const { return m_docConfig; }
  // The watermark drawn on every page; its owner is the document.
  DGWatermark& GetWatermark() { return m_watermark; }
  PrintInfo& GetPrintInfo() { return m_printInfo; }
  sOrgFieldDisplay& GetOrgFieldDisplay() { return m_orgFieldDisplay; }
  const Version& GetVersion() const { return m_version; }
  // "XXXXXXXX-XXXX-xxxx-XXXX-XXXXXXXXXXXX" (the third group lower case);
  // empty when the system made no GUID.
  const std::string& GetDocGuid() const { return m_sDocGuid; }
  // The GUID a document file holds.
  void SetDocGuid(const std::string& guid) { m_sDocGuid = guid; }
  std::vector<std::string>& GetStencils() { return m_vecStencils; }
  const std::wstring& GetBackupPath() const { return m_wsBackupPath; }
  void SetBackupPath(const std::wstring& path) { m_wsBackupPath = path; }
  // A file that is deleted from disk with the document.
  void AddTemplateFileName(const std::wstring& path) { m_vecTemplateFiles.push_back(path); }

  // --- pages ---
  const std::vector<DGPage*>& GetPages() const { return m_vecPages; }
  int GetPagesCount() const { return static_cast<int>(m_vecPages.size()); }
  // Null for an index outside the list.
  DGPage* GetPageByIndex(int index) const;
  DGPage* GetPageByID(unsigned long id) const;
  // -1 when the page is not in the list.
  int GetPageIndex(const DGPage* page) const;
  // The first page of exactly that name.
  DGPage* GetPageByName(const std::wstring& name) const;
  // Null while the active index is outside the list.
  DGPage* GetActivePage() const { return GetPageByIndex(m_nActivePage); }
  int GetActivePageIndex() const { return m_nActivePage; }
  // Makes the page active through the view: its tools hear of it, its tab
  // becomes the active one and the view refreshes. Nothing without a view
  // with tools or for an index outside the list; a change marks the
  // document modified.
  void SetActivePageIndex(int index);
  void SetActivePage(const DGPage* page);
  void SetActivePage(unsigned long id);

  // A complete, empty page that is not in the list yet: a "Background"
  // layer and a user layer, the user layer active.
  DGPage* NewPage(const std::wstring& name);
  DGPage* InsertPage(const std::wstring& name, int index);
  DGPage* AppendPage(const std::wstring& name);
  // Takes the page out of the list and releases the list's reference; the
  // page that took its place (or the new last page) becomes active, and the
  // active index always names a page while there is one. The result is
  // valid only for a caller that held a reference of its own; null for an
  // index outside the list.
  DGPage* RemovePage(int index);
  // New position i gets the page from old position order[i]. Anything but
  // a permutation of the page positions changes nothing (false). The active
  // index stays as it is.
  bool ReOrder(const std::vector<int>& order);
  // Releases every page; the active index stays as it is.
  void Clear();

  // --- whole document ---
  // The page number text of the page by the numbering style: 1 "n", 2
  // "n/N", 3 text 104 (Page) and " n", 4 "~n~"; empty for style 0. n is 0
  // for a page outside the document.
  std::wstring GetPageNumberStr(const DGPage* page) const;
  int GetPageNumberStyle() const { return m_nPageNumberStyle; }
  int GetPageNumberPos() const { return m_nPageNumberPos; }
  void SetPageNumbering(int style, int position) {
    m_nPageNumberStyle = style;
    m_nPageNumberPos = position;
  }
  // Fits the print set-up to the active page while it fits automatically.
  void AutoPrintSetting();
  // Collects the hits of every page from the active page on, then from the
  // first page up to it; nothing for an empty text.
  void FindTextStr(std::wstring& text, std::vector<sTextFinder>& hits);
  // Every page applies the theme's text set; the theme itself is not kept.
  void ChangeThemeText(const ThemeText& text);

  // --- the single-file document ---
  // Writes the whole document as one XML file, with the preview picture of
  // the first page unless noPreview. False when the file cannot be written.
  bool SaveTo(const std::wstring& path, bool noPreview);
  // Writes the page at the index as a one-page document; false for an
  // index outside the list and when the file cannot be written.
  bool SavePageAsDoc(const std::wstring& path, int index);
  // The JPEG thumbnail of the first page and the first page as a metafile,
  // for the packages of the presentation and drawing exporters. A picture
  // that cannot be made is left out without a report.
  void SavePPTPreviewImg(const std::wstring& path);
  void SaveVsdxPreviewEmf(const std::wstring& path);

  // --- org-chart fields ---
  // Appends an "OrgFields" element's fields to the document's set.
  void ParseOrgFields(const rapidxml::xml_node<>* element);
  // Takes the field set from a library shape that starts an org chart: one
  // field per shape-data property (shown when a text block of the shape
  // has the property's text number), the shape's size, and photos unless
  // the shape's user cell "Photo" is false. False, with the set kept, for
  // a null shape and while a page holds a chart and the set has fields.
  bool InitFieldsFromShape(DGItem* shape);

 protected:
  // The active index a document file holds, restored by the program's
  // loaders whether or not a view is attached yet.
  void RestoreActivePageIndex(int index) { m_nActivePage = index; }
  // Appends the GIF preview of the page at the index to the node; nothing
  // when the page cannot be rendered.
  void SavePreviewImgToXml(rapidxml::xml_node<>* node, int index);

 private:
  // The declaration, "Document" and "DocProps" with everything but the
  // pages; the org-chart fields only when wanted.
  rapidxml::xml_node<>* BuildFrame(rapidxml::xml_document<>& document, bool withOrgFields);
  bool WriteTree(const std::wstring& path, rapidxml::xml_document<>& document);

  std::vector<std::wstring> m_vecTemplateFiles;
  int m_nActivePage = 0;
  std::vector<DGPage*> m_vecPages;
  DGView* m_pView = nullptr;
  DocConfig m_docConfig;
  DGWatermark m_watermark;
  std::wstring m_wsBackupPath;
  std::string m_sDocGuid;
  PrintInfo m_printInfo;
  Version m_version;
  std::vector<std::string> m_vecStencils;
  sOrgFieldDisplay m_orgFieldDisplay;
  int m_nPageNumberStyle = 0;
  int m_nPageNumberPos = kPageNumberCentre;
};
