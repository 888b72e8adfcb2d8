#pragma once
// The application object: it brings the program up in a fixed order
// (settings, language, document handling, main frame, the files of the
// command line) and takes it down again, and holds the few values that live
// as long as the program.
#include <wx/app.h>
#include <wx/docview.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CRegistryFile.h"

class CDGDocManager;

class CEditorApp : public wxApp {
 public:
  // The appearance values the main frame reads and changes while the program
  // runs, kept in the registry between runs.
  struct Appearance {
    int ShowFloaty = 1;
    int ShowDevTab = 0;
    int ApplicationLook = kDefaultLook;
    int ShowToolTips = 1;
    int ShowKeyTips = 1;
    int bShowToolTipDescr = 1;
    int IsRTL = 0;
    // The colour of the custom look as 0x00BBGGRR; -1 while none was chosen.
    int LookColor = -1;
  };
  static constexpr int kDefaultLook = 30411;

  CEditorApp();
  ~CEditorApp() override;

  // The running application; null in a process without one.
  static CEditorApp* Get();

  // The toolkit's start: the files of the command line are opened (its
  // options were answered before the toolkit started).
  bool OnInit() override;
  int OnExit() override;
  // An exception that no command caught ends up here: the user hears what
  // went wrong in the active document and may save a copy of it, and the
  // program goes on instead of ending with the unsaved work.
  bool OnExceptionInMainLoop() override;

  // Brings the program up and opens each file, or shows the backstage view
  // when there is none; false when the program cannot run (no language).
  bool InitInstance(const std::vector<std::wstring>& files);
  // Takes the program down again; the main frame must be closed first.
  int ExitInstance();

  // Whether the application itself runs the command (new, open, about...).
  bool HandlesCommand(int id) const;

  // Opens the file as a document; null, with a message naming the file and
  // the reason, when it cannot be opened.
  wxDocument* OpenDocumentFile(const std::wstring& path);
  // The document manager; null before start-up and after the end.
  CDGDocManager* GetDocManager() const { return m_docManager.get(); }

  // Writes the module's version (CFileVersionInfo, "0.0.0.0" without one)
  // under its name, section "VersionInfo", into "VersionInfo.txt" beside the
  // program (or, where the program's folder cannot be written, in the
  // user's configuration folder); false when it cannot be written.
  static bool WriteVersionInfo(const std::wstring& module);
  // Writes every module's version, in the record's order; a module whose
  // line cannot be written is left out.
  static void WriteVersionRecord();

  // --- the application's commands (CEditorAppCommands.cpp) ---
  // A new empty document, never a template choice, with the panes of an
  // open document and the selection's help page.
  void OnFileNew(wxCommandEvent& event);
  // The open dialog; the chosen file opens as a document. The panes stay as
  // they are, so that the opened page is fitted to the room it has.
  void OnFileOpen(wxCommandEvent& event);
  // The open dialog of the other program's drawings: XML drawings and
  // packages open through the importers; a binary drawing needs that
  // program, and without it the user is told so and nothing opens.
  void OnOpenVisioDrawing(wxCommandEvent& event);
  // A folder dialog, then every drawing in the folder becomes a package
  // beside it under the main frame's progress dialog.
  void OnConvertVisioFolder(wxCommandEvent& event);
  // The conversion of the folder's drawings under the main frame's progress
  // dialog, as the command runs it once the folder is chosen.
  void ConvertVisioFolderWithProgress(const std::filesystem::path& folder);
  void OnAppAbout(wxCommandEvent& event);

  CRegistryFile& GetRegistry() { return m_registry; }
  Appearance& GetAppearance() { return m_appearance; }

 private:
  bool LoadLanguage();
  static bool HasEveryRibbonMenu();
  void BindCommands();
  void ReadAppearance();
  void WriteAppearance();

  std::unique_ptr<CLanguageLibrary> m_language;
  CRegistryFile m_registry;
  Appearance m_appearance;
  std::unique_ptr<CDGDocManager> m_docManager;
};
