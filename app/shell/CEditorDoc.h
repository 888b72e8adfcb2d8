#pragma once
// The program's one document class: the toolkit's document (views, frames,
// the file commands) joined with the model's document (pages and every
// per-document part). The model calls the program back through the
// callbacks it overrides; the toolkit opens, saves and closes it.
#include <wx/docview.h>

#include <optional>
#include <string>

#include "model/document/DGDocument.h"
#include "model/render/format/Paint.h"

class CEditorDoc : public wxDocument, public DGDocument {
 public:
  // With the program's window up, the document starts with the default
  // theme of the program's collection, so that shapes and palettes get its
  // colours; a file opened into it brings its own.
  CEditorDoc();
  // Deletes every temporary file the program has made so far.
  ~CEditorDoc() override;

  // --- the toolkit's document ---
  // Clears the document to one page named "Page-1" (in the user's language).
  bool OnNewDocument() override;
  // Reads the file in the form its extension names; a file that cannot be
  // read gives a message naming it and the reason, and the open fails, so
  // the toolkit discards this document and nothing takes over the name.
  bool OnOpenDocument(const wxString& path) override;
  // Writes the file in the form its extension names; a failure gives a
  // message and leaves both the file on disk and the modified flag alone.
  bool OnSaveDocument(const wxString& path) override;
  // A document that has no file of the program's own yet (a new one, or
  // another program's drawing that was imported) asks where to save;
  // others save in place as the toolkit does.
  bool Save() override;
  // Asks through the program's file dialog instead of the toolkit's.
  bool SaveAs() override;
  // Asks whether to save a modified document before it closes.
  bool OnSaveModified() override;
  // The shape-sheet pane lets go of the cells it shows before they go.
  bool OnCloseDocument() override;

  // Names the document's automatic backup after the file's name without
  // its extension, or after the title when the path is empty, and the
  // moment of naming.
  void ComputeBackupName(const std::wstring& path);

  // --- the page list of another document file ---
  // Reads the pages of the file (a package ".dgdx", a single file ".dgx" or
  // ".ctx", or its compressed form ".dgxz" or ".ctxz"; the extension in any
  // case) into the target, which no window shows: each page's name, and
  // from a single file its layers and object IDs, without the items,
  // settings, theme or media. A package's pages are named from the start of
  // their parts alone. False when the file cannot be read or is of another
  // kind; the target may keep the pages read before a failure.
  static bool ReadPageNames(const std::wstring& path, CEditorDoc& target);
  static bool ReadPackagePages(const std::wstring& path, CEditorDoc& target);
  // The same, and the layers and object IDs of the page at index (from 0)
  // of that list, from whichever form; false when that page is not there
  // or its part cannot be read.
  static bool ReadPageStructure(const std::wstring& path, int index, CEditorDoc& target);
  // The same from a single file's text, zero-terminated; parsed in place.
  static bool ReadXmlPageStructure(char* text, CEditorDoc& target);

  // --- the model's callbacks ---
  void UpdateProgress(int percent, const std::wstring& text) override;
  void SetModified(bool modified) override;
  // The toolkit's modified flag, for the toolkit and the model alike.
  bool IsModified() const override;
  // The mind-map theme of that ID from the main frame's list; null without
  // a main frame or for an ID the list lacks.
  mmTheme* GetMMTheme(int id) override;

  // Set by an open of a file older than format 7.7 that holds a mind map;
  // the drawing view offers to convert the old mind map and clears it.
  bool m_bOfferMindMapConversion = false;
  // While set, a successful save keeps the document's path and title.
  int m_nSaveCopy = 0;
  // The line the quick-style gallery draws every style with ("No line"
  // given with nothing selected makes it none); unset, each style keeps
  // its own.
  std::optional<Paint> m_quickStyleLine;

 private:
  // Inserts the picture file into the drawing view that was active.
  void InsertPicture(const wxString& path);
  // Makes the path the document's file and its name the title.
  void TakeFileName(const wxString& path);
  // The document was read from or saved to a file in a form the program
  // writes.
  bool HasFileOfItsOwn() const;

  wxDECLARE_DYNAMIC_CLASS(CEditorDoc);
};
