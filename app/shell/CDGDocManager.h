#pragma once
// The program's document manager: the toolkit's, with the program's own
// file dialog, which offers every form the program opens when opening and
// the two document forms when saving, and with every file
// handed to the one document class, which decides by the extension whether
// and how it can read it. Every document opened from a file joins the file
// history (as long as the settings' recent-file count), which is kept
// between runs together with the files the user pinned.
#include <wx/docview.h>

#include <string>
#include <vector>

#include "app/shell/CommandIds.h"

class CEditorView;
class CRegistryFile;

class CDGDocManager : public wxDocManager {
 public:
  CDGDocManager();

  // The history as long as the settings' recent-file count says.
  wxFileHistory* OnCreateFileHistory() override;
  // The file history, most recent first.
  std::vector<std::wstring> GetRecentFiles() const;
  // The files the user pinned to the recent list, in the order pinned.
  const std::vector<std::wstring>& GetPinnedFiles() const { return m_pinnedFiles; }
  void SetPinned(const std::wstring& path, bool pinned);
  // The history and the pinned files from the registry, and back.
  void LoadRecentFiles(const CRegistryFile& registry);
  void SaveRecentFiles(CRegistryFile& registry) const;

  // Notes the drawing view that is active before the new document's
  // window comes, for the time the document is made and read; the
  // backstage view goes once a document came.
  wxDocument* CreateDocument(const wxString& path, long flags) override;
  // That view while a document is made; null otherwise or when none was.
  CEditorView* GetViewBeforeOpen() const { return m_viewBeforeOpen; }

  // The file dialog for opening (open true) or saving, titled by the text of
  // titleId. It proposes fileName without its extension, with ".dgdx" in its
  // place when saving, and, on OK, puts the chosen full path there (with
  // ".dgdx" added when saving to a name without an extension); false, with
  // fileName unchanged, when cancelled.
  virtual bool DoPromptFileName(wxString& fileName, unsigned titleId, bool open);

  // The name the dialog proposes: everything before the last dot of the file
  // name, unless that dot is the name's first character. Dots in folder
  // names never count.
  static wxString ProposedFileName(const wxString& fileName);

  // Every path belongs to the one document template.
  wxDocTemplate* FindTemplateForPath(const wxString& path) override;
  wxDocTemplate* SelectDocumentPath(wxDocTemplate** templates, int noTemplates, wxString& path, long flags,
                                    bool save = false) override;

 private:
  CEditorView* m_viewBeforeOpen = nullptr;
  std::vector<std::wstring> m_pinnedFiles;
  wxDECLARE_DYNAMIC_CLASS(CDGDocManager);
};
