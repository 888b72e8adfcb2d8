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
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "model/document/DocumentLoadResult.h"
#include "model/document/page/PrintInfo.h"
#include "model/document/sOrgFieldDisplay.h"
#include "model/document/settings/DocConfig.h"
#include "model/document/support/Version.h"
#include "model/document/support/sTextFinder.h"
#include "model/render/DGWatermark.h"
#include "model/render/Theme.h"

namespace Gdiplus {
class Bitmap;
}
class ActionManager;
class ClipbdManager;
class DGGantt;
class DGItem;
class DGPage;
class DGView;
class mmTheme;
class PackageParts;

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
  // Whether to go on reading a file of a newer format than this program
  // writes; the program asks the user.
  virtual bool AcceptNewerVersion(const Version& /*version*/) { return true; }
  // A package save could not store the attached file of that name (it was
  // moved or deleted): the attachment keeps only its name.
  virtual void ReportMissingAttachment(const std::wstring& /*name*/) {}

  // --- parts ---
  DGView* GetDGView() const { return m_pView; }
  void SetDGView(DGView* view) { m_pView = view; }
  DocConfig& GetDocConfig() { return m_docConfig; }
  // The document's undo and redo lists.
  ActionManager& GetActionManager() { return *m_pActionManager; }
  // Copy and paste between the document and the system clipboard.
  ClipbdManager& GetClipbdManager() { return *m_pClipbdManager; }
  const DocConfig& GetDocConfig() const { return m_docConfig; }
  // The watermark drawn on every page; its owner is the document.
  DGWatermark& GetWatermark() { return m_watermark; }
  PrintInfo& GetPrintInfo() { return m_printInfo; }
  sOrgFieldDisplay& GetOrgFieldDisplay() { return m_orgFieldDisplay; }
  const Version& GetVersion() const { return m_version; }
  // The document theme; "NoTheme" in a new document.
  Theme& GetTheme() { return m_theme; }
  const Theme& GetTheme() const { return m_theme; }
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
  // Gives the target the source's page settings and copies the source's
  // items onto it through the clipboard as the view's active tool selects
  // them: the user layer's to the target's user layer (unless
  // backgroundOnly), the background layer's to its first layer. The target
  // ends up the active page, with nothing selected. Nothing without a view
  // with an active tool.
  void CopyPage(DGPage* target, DGPage* source, bool backgroundOnly);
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
  // The full-screen show's settings: whether the document is meant for it,
  // and the background around its pages, opaque ARGB.
  bool IsFullScreenShow() const { return m_bFullScreenShow; }
  void SetFullScreenShow(bool on) { m_bFullScreenShow = on; }
  unsigned GetFullScreenColor() const { return m_fullScreenColor; }
  void SetFullScreenColor(unsigned argb) { m_fullScreenColor = argb; }
  // Fits the print set-up to the active page while it fits automatically.
  void AutoPrintSetting();
  // Collects the hits of every page from the active page on, then from the
  // first page up to it; nothing for an empty text.
  void FindTextStr(std::wstring& text, std::vector<sTextFinder>& hits);
  // Every page applies the theme, or one of its sets; the theme itself is
  // not kept. A whole theme or colour set also gives the pages' mind-map
  // themes its colour set as their colour variant.
  void ChangeTheme(const Theme& theme);
  void ChangeThemeColor(const ThemeColor& colors);
  // The effect set in the colours of the document's theme.
  void ChangeThemeEffect(const ThemeEffect& effect);
  void ChangeThemeText(const ThemeText& text);
  // Writes the document as a package to its backup path, without the
  // thumbnail, while it is modified: false without a backup path or when
  // the package cannot be written; true, writing nothing, while unmodified.
  bool SaveBackup();
  // Adds a shape to the active page's active layer for each "<Shape" that
  // follows the "Shapes>" tag of a foreign drawing's XML text, up to the
  // first shape that is not closed. Nothing for a null text or without an
  // active page.
  void ReadForeignXml(const char* text);
  // Builds organisational charts from the rows of a table, with the
  // columns' roles in their flags: one shape per row cloned from the
  // template, its shape data and field texts from the columns kept,
  // linked under the row its superior key names (rows whose superior is
  // missing, or whose superiors lead back to them, become roots); the
  // trees laid out side by side on one page or one per page, on a new
  // page when the active one holds a chart. The field display is rebuilt
  // from the columns. The area to repaint; empty, changing nothing,
  // without a view, an active layer or a template.
  Gdiplus::RectF ImportOrgChartCSV(const std::vector<std::vector<std::wstring>>& rows,
                                   const std::vector<sOrgField>& columns, DGItem* templateShape, bool onePage);
  // --- diagram conversions (DGDocumentConversionPages.cpp,
  // DGDocumentGanttTimeline.cpp, DGDocumentGanttMindMap.cpp) ---
  // A new page named as the language's page word, "-" and its number,
  // appended, shown with its middle in the view and made active; null
  // without a view.
  DGPage* CreateNewPage();
  // The library's Gantt chart placed at the middle of the active page in
  // the conventions of the language; null without a view or an active
  // page, or when the library gives no chart.
  DGGantt* CreateGanttFromLib();
  // A new page with a time bar over the chart's dates and one milestone
  // per task, placed on the bar by its start date and named as the task.
  // The chart is not changed. Always the empty rectangle.
  Gdiplus::RectF GanttToTimeline(DGGantt* gantt);
  // A new page with a mind map of the chart: a central topic, one topic
  // per task under its parent task, curved arrows for the links, laid out.
  // The chart is not changed. Always the empty rectangle.
  Gdiplus::RectF GanttToMindmap(DGGantt* gantt);
  // The topics below the root as a task table: the column names (the
  // topics' shape-data labels, then ID, task name, predecessors and
  // level), one row of texts per topic and the topics in row order, each
  // appended to the caller's lists. Nothing without a root or an active
  // page.
  void MindMapToGantt(DGItem* root, std::vector<std::wstring>& columns, std::vector<std::vector<std::wstring>>& rows,
                      std::vector<DGItem*>& topics);
  // Imports another program's XML drawing (root "VisioDocument") into a
  // document of its own and, only when that succeeded, replaces this
  // document's pages by the imported ones; a failed import leaves this
  // document as it was. When the catalogue's parse-log switch is on, the
  // formulas the import could not translate are written to "ParseLog.txt"
  // (DGException::_Exp_FlushToFile); showing that file is the program's.
  [[nodiscard]] bool LoadFromDrawingXml(const std::wstring& path);
  // The end of every import of another program's drawing, which builds a
  // document of its own: its pages replace this document's, the imported
  // document is left without pages and the first page becomes active.
  void TakeImportedPages(DGDocument& imported);

  // --- the single-file document ---
  // Writes the whole document as one XML file, with the preview picture of
  // the first page unless noPreview. False when the file cannot be written.
  bool SaveTo(const std::wstring& path, bool noPreview);
  // The same, saying why when the file cannot be written.
  bool SaveTo(const std::wstring& path, bool noPreview, std::error_code& error);
  // The same file's text.
  std::string PrintSingleFile(bool noPreview);
  // Writes the page at the index as a one-page document; false for an
  // index outside the list and when the file cannot be written.
  bool SavePageAsDoc(const std::wstring& path, int index);
  // The JPEG thumbnail of the first page and the first page as a metafile,
  // for the packages of the presentation and drawing exporters. A picture
  // that cannot be made is left out without a report.
  void SavePPTPreviewImg(const std::wstring& path);
  void SaveVsdxPreviewEmf(const std::wstring& path);

  // --- the package ---
  // Writes the document as a package, replacing the file at the path in
  // one step only once every part and media file was written; without the
  // thumbnail when noThumbnail. False, with the file at the path untouched,
  // when anything could not be written, and at once while another package
  // save runs.
  bool SaveToZEV(const std::wstring& path, bool noThumbnail);
  // The same, saying why where the system gave a reason; error stays clear
  // for a failure without one (a picture or the archive not written).
  bool SaveToZEV(const std::wstring& path, bool noThumbnail, std::error_code& error);
  // The media file name under which a bitmap with the same pixels was
  // written during the running package save; empty when none (or null).
  static std::string ExistInSavedList(Gdiplus::Bitmap* bitmap);

  // --- reading document files ---
  // Each reads a whole file into this document, which is normally fresh:
  // settings, print set-up, org-chart fields, page numbering, stencils, the
  // active page, the pages appended, the format version. A file that fails
  // leaves the document as it was and writes nothing outside its own
  // temporary folder. parseFlags receives the flags of the file's format.
  // The package: a ZIP archive of parts and media.
  virtual DocumentLoadResult LoadPackage(const std::wstring& path, unsigned& parseFlags);
  // The single XML file; the pages replace those the document held.
  virtual DocumentLoadResult LoadXmlFile(const std::wstring& path, unsigned& parseFlags);
  // The same from its text, as a compressed file gives it.
  virtual DocumentLoadResult LoadXmlBuffer(std::string text, unsigned& parseFlags);
  // The same three, saying for a damaged file what could not be read.
  DocumentLoadResult LoadPackage(const std::wstring& path, unsigned& parseFlags, DamageSpot& damage);
  DocumentLoadResult LoadXmlFile(const std::wstring& path, unsigned& parseFlags, DamageSpot& damage);
  DocumentLoadResult LoadXmlBuffer(std::string text, unsigned& parseFlags, DamageSpot& damage);

  // The package save state, one for the whole program (a single user
  // interface thread runs every save): a package is being written; the next
  // reference number; the relationship list of the part being written (null
  // outside one); the media folder, ending in a separator; the bitmaps
  // written so far with their file names; a media file that failed.
  static bool m_bSaveZEV;
  static int m_nResID;
  static rapidxml::xml_node<>* m_pRelsNode;
  static std::wstring m_wsMediaPath;
  static std::map<Gdiplus::Bitmap*, std::string> m_mapBitmaps;
  // Picture file bytes -> media file of the running package save.
  static std::map<std::string, std::string> m_mapPictureFiles;
  static bool m_bSaveFailed;
  // While a package is read: reference id to the extracted media file of
  // the part being built.
  static std::map<std::string, std::wstring> m_mapRels;

  // --- org-chart fields ---
  // Appends an "OrgFields" element's fields to the document's set.
  void ParseOrgFields(const rapidxml::xml_node<>* element);
  // Takes the field set from a library shape that starts an org chart: one
  // field per shape-data property (shown when a text block of the shape
  // has the property's text number), the shape's size, and photos unless
  // the shape's user cell "Photo" is false. False, with the set kept, for
  // a null shape and while a page holds a chart and the set has fields.
  bool InitFieldsFromShape(DGItem* shape);
  // Every page's org-chart shapes follow the field set (flags as
  // DGItem::ApplyOrgDisplay takes them) and, with flag 0x1, every page's
  // charts are laid out again, each page's layout one undo step unless the
  // caller has a step pending; the document is marked modified. The page
  // area of the active page that changed; empty without one.
  Gdiplus::RectF ApplyOrgChartDisplay(unsigned flags, bool unused);
  // Every page's org-chart shapes carry the set's fields, after the fields
  // labelled as in `removed` went, and show them. The area of the active
  // page that changed.
  Gdiplus::RectF ApplyOrgFields(const std::vector<std::wstring>& removed, bool unused);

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
  bool WriteTree(const std::wstring& path, rapidxml::xml_document<>& document, std::error_code& error);
  void SaveStencilsTo(rapidxml::xml_node<>* parent) const;
  void SavePageNumberTo(rapidxml::xml_node<>* parent) const;
  // The single-file tree of the whole document.
  void BuildSingleFile(rapidxml::xml_document<>& document, bool noPreview);

  // The package parts, printed into the work folder; false when one could
  // not be written.
  bool WritePackageParts(const std::wstring& folder, bool noThumbnail, std::error_code& error);
  void BuildPackageDocumentPart(rapidxml::xml_document<>& document);
  // Reads the parts of an extracted package; its media are in the folder.
  DocumentLoadResult ReadPackageParts(const std::wstring& folder, PackageParts& parts, int entries,
                                      unsigned& parseFlags, DamageSpot& damage);
  // The document theme from "theme.xml", its fill pictures through the
  // theme's own relationship part.
  void ReadThemePart(const std::wstring& folder, PackageParts& parts, unsigned flags);

  // The root's "Version", else "version", else this program's own.
  static Version FileVersion(const rapidxml::xml_node<>& root);
  // The file's version and the root's GUID taken; the parse flags of the
  // version.
  unsigned ApplyRootAttributes(const rapidxml::xml_node<>& root, const Version& version);
  void ParsePageNumber(const rapidxml::xml_node<>* element);
  void ParseStencils(const rapidxml::xml_node<>* element);
  void ParseActivePageIndex(const rapidxml::xml_node<>* element);
  // A new page built from the element and appended; the oldest files' pages
  // are brought to whole-number scales.
  void BuildPage(const rapidxml::xml_node<>& element, unsigned flags, bool integerScale);
  // The single-file tree, parsed: the properties and the pages.
  DocumentLoadResult ReadSingleFile(rapidxml::xml_document<>& document, unsigned& parseFlags);
  // After the pages: the document counts as of this program's format and
  // the print set-up follows the active page.
  void FinishLoad();

  std::vector<std::wstring> m_vecTemplateFiles;
  std::unique_ptr<ClipbdManager> m_pClipbdManager;
  std::unique_ptr<ActionManager> m_pActionManager;
  int m_nActivePage = 0;
  std::vector<DGPage*> m_vecPages;
  DGView* m_pView = nullptr;
  DocConfig m_docConfig;
  DGWatermark m_watermark;
  std::wstring m_wsBackupPath;
  std::string m_sDocGuid;
  PrintInfo m_printInfo;
  Version m_version;
  Theme m_theme;
  std::vector<std::string> m_vecStencils;
  sOrgFieldDisplay m_orgFieldDisplay;
  int m_nPageNumberStyle = 0;
  int m_nPageNumberPos = kPageNumberCentre;
  bool m_bFullScreenShow = false;
  unsigned m_fullScreenColor = 0xFF000000;
};
