// Files, folders and projects named in every language through the
// program's own commands, under either locale: a document opens, saves as
// every kind the export-as command writes, a project of its pages saves,
// opens and opens its pages, a library opens and saves as, and templates
// and examples come from a program folder named in any language.
#include <gtest/gtest.h>

#include <wx/filedlg.h>

#include <filesystem>
#include <string>

#include "app/frame/CMainFrame.h"
#include "app/frame/CManagePane.h"
#include "app/panes/backstage/CBackStagePageNew.h"
#include "app/panes/backstage/CBackStageView.h"
#include "app/panes/backstage/CDGChooseTypeListCtrl.h"
#include "app/panes/library/CLibPane.h"
#include "app/panes/library/CSymbolListCtrl.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/view/export/CExportImageDlg.h"
#include "app/view/export/ExportAsKinds.h"
#include "model/document/DocumentFiles.h"
#include "model/document/page/DGPage.h"
#include "model/library/LibraryFile.h"
#include "model/testing/PageWithLayer.h"
#include "platform/core/Folders.h"
#include "platform/core/Paths.h"
#include "platform/core/Utf.h"
#include "platform/testing/LetterNames.h"

namespace {

namespace fs = std::filesystem;

// Puts names from many languages into folder, file, project, library and template paths, and
// checks what the program's own commands make of them. StartOnDocumentNamed gives a test a running
// program with an open document; the test then places the next path in the fixture's answers, from
// which the file dialogs take it, and runs a command. A ScopedLocale around each pass sets the
// locale the paths are converted under. Export goes through ExportAs, which also chooses the file
// type in the dialog. The template test starts without a document and moves the program folder for
// each name instead.
class LetterNamesAppTest : public SharedStartFixture {
 protected:
  // Starts the program on a document of two pages in a folder of the name,
  // under the name.
  bool StartOnDocumentNamed(const LetterName& name) {
    // The folder has to exist before the package is written, because the package goes into it
    // under the same name.
    fs::create_directories(folder.Path() / name.Path());
    const fs::path file = WritePackage((name.Path() / (std::string(name.utf8) + ".dgdx")).string());
    return Start({Platform::WideFromPath(file)});
  }

  // Export as with the filter chosen; the image export dialog, when it
  // comes, is taken as it is.
  void ExportAs(int filter, const fs::path& path) {
    answers.filePath = Platform::WideFromPath(path);
    answers.showOthers = true;
    // The rule copies the filter, and it is asked for each dialog that comes up: the file dialog
    // only gets its filter set, while the image dialog is finished here.
    chosen.Answer<wxDialog>([filter](wxDialog& dialog) {
      if (auto* files = dynamic_cast<wxFileDialog*>(&dialog)) files->SetFilterIndex(filter);
      if (auto* image = dynamic_cast<CExportImageDlg*>(&dialog)) {
        // OK is sent as a button event, so the dialog's own handling of the button runs as it
        // would for a press.
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        image->ProcessWindowEvent(ok);
        return wxID_OK;
      }
      return wxID_NONE;
    });
    RunCommand(CommandIds::kFileSaveAs);
    // The rule carries this call's filter, so it is dropped before the next call adds one with
    // another filter.
    chosen.ForgetRules();
  }

  ChosenDialogs chosen;
};

TEST_F(LetterNamesAppTest, ADocumentOpensAndIsSavedAsEveryKindInEveryLanguage) {
  ASSERT_TRUE(StartOnDocumentNamed(LetterNames()[0]));
  EXPECT_EQ(ActiveDocument()->GetTitle(), wxString(Platform::Utf8ToWide(LetterNames()[0].utf8) + L".dgdx"));
  // Questions that come up during the exports are answered No.
  answers.messageAnswer = wxID_NO;
  for (const char* locale : TestLocales()) {
    const ScopedLocale scoped(locale);
    ASSERT_TRUE(scoped.IsSet()) << locale;
    // Dialog filters count from 0 and the kinds from kFirstFilter, so the loop runs over the
    // difference and the lookup below adds the first number back.
    for (int filter = 0; filter <= ExportAsKinds::kLastFilter - ExportAsKinds::kFirstFilter; ++filter) {
      // Names are dealt out in turn and start over when there are more kinds than names: with five
      // names, filters 0 and 5 would both use the first. Each kind is thus written once per
      // locale, not once per name.
      const LetterName& name = LetterNames()[static_cast<size_t>(filter) % LetterNames().size()];
      const ExportAsKinds::Kind* kind = ExportAsKinds::KindOfFilter(filter + ExportAsKinds::kFirstFilter);
      // The name stands for both the folder and the file, without an extension; the locale's
      // folder keeps the output of the passes apart.
      const fs::path target = folder.Path() / locale / name.Path() / name.Path();
      fs::create_directories(target.parent_path());
      ExportAs(filter, target);
      const fs::path written =
          Platform::PathFromWide(ExportAsKinds::WithExtension(Platform::WideFromPath(target), kind->extension));
      std::error_code error;
      EXPECT_GT(fs::file_size(written, error), 0u)
          << name.language << " " << Platform::WideToUtf8(kind->extension) << " under " << locale;
    }
  }
  // The exports must leave the one document window as it was, with no written file opened beside
  // it.
  EXPECT_EQ(CMainFrame::Get()->GetClientWindow()->GetPageCount(), 1u);
}

TEST_F(LetterNamesAppTest, ProjectsOfEveryLanguageSaveOpenAndOpenTheirPages) {
  ASSERT_TRUE(StartOnDocumentNamed(LetterNames()[0]));
  CManagePane& pane = *CMainFrame::Get()->GetManagePane();
  for (const char* locale : TestLocales()) {
    const ScopedLocale scoped(locale);
    ASSERT_TRUE(scoped.IsSet()) << locale;
    for (const LetterName& name : LetterNames()) {
      SCOPED_TRACE(std::string(name.language) + " under " + locale);
      // The locale is part of the file name, so no pass meets a project saved by another.
      const fs::path project = folder.Path() / (std::string(name.utf8) + " " + locale + ".dgm");
      pane.NewProject(Platform::Utf8ToWide(name.utf8), project);
      ASSERT_EQ(pane.AddDocumentPages(*ActiveDocument()), 2);
      // The same answer serves both the save and the open that follows.
      answers.filePath = Platform::WideFromPath(project);
      ASSERT_TRUE(RunPaneTool(pane, CommandIds::kSaveProject));
      ASSERT_TRUE(fs::exists(project));
      // With the tree emptied, the single item found after the open can only come from the project
      // file.
      pane.GetTree()->DeleteChildren(pane.GetTree()->GetRootItem());
      ASSERT_TRUE(RunPaneTool(pane, CommandIds::kOpenProject));
      ASSERT_EQ(pane.GetItems().size(), 1u);
      // Starting from the first page makes the index 1 below proof that OpenPage switched the
      // page.
      ActiveDocument()->SetActivePageIndex(0);
      wxTreeItemIdValue cookie;
      // The project is the first child of the tree's root and its pages are the project's
      // children. Each level is walked with its own cookie.
      const wxTreeItemId root = pane.GetTree()->GetFirstChild(pane.GetTree()->GetRootItem(), cookie);
      wxTreeItemIdValue pageCookie;
      pane.GetTree()->GetFirstChild(root, pageCookie);
      const wxTreeItemId second = pane.GetTree()->GetNextChild(root, pageCookie);
      EXPECT_TRUE(pane.OpenPage(second));
      EXPECT_EQ(ActiveDocument()->GetActivePageIndex(), 1);
      pane.GetTree()->DeleteChildren(pane.GetTree()->GetRootItem());
    }
  }
}

TEST_F(LetterNamesAppTest, LibrariesFiledInEveryLanguageOpenAndSaveAs) {
  ASSERT_TRUE(StartOnDocumentNamed(LetterNames()[2]));
  PageWithLayer page;
  // Declared after the page that creates it, so it is destroyed before that page.
  const std::unique_ptr<DGObject> box(page.Page().CreateObject("Rectangle", false));
  for (const char* locale : TestLocales()) {
    const ScopedLocale scoped(locale);
    ASSERT_TRUE(scoped.IsSet()) << locale;
    for (const LetterName& name : LetterNames()) {
      SCOPED_TRACE(std::string(name.language) + " under " + locale);
      const fs::path library = folder.Path() / locale / name.Path() / (std::string(name.utf8) + ".dgt");
      fs::create_directories(library.parent_path());
      SymbolLibrary written{name.utf8, name.utf8, L"", {{"Box", "Box", "", "", box->ObjToItem()->ToString()}}, {}};
      // The library has one icon for its one symbol; the two lists go by the same index.
      written.icons.push_back(std::make_unique<Gdiplus::Bitmap>(64, 64, Gdiplus::PixelFormat24bppRGB));
      std::string error;
      ASSERT_TRUE(WriteLibraryFile(Platform::WideFromPath(library), written, error)) << error;
      CSymbolListCtrl* list = CMainFrame::Get()->LoadLibraryFile(Platform::WideFromPath(library));
      ASSERT_NE(list, nullptr);
      CLibPane& pane = *CMainFrame::Get()->GetLibPane();
      const fs::path copy = library.parent_path() / (std::string(name.utf8) + " 2.dgt");
      answers.filePath = Platform::WideFromPath(copy);
      // The tab is searched by its list, since libraries of earlier passes are not closed here and
      // the index changes from pass to pass.
      int tab = 0;
      while (tab < pane.GetTabCount() && pane.GetList(tab) != list) ++tab;
      EXPECT_TRUE(pane.RunTabCommand(tab, CLibPane::kSaveLibraryAs));
      EXPECT_NE(ReadLibraryFile(Platform::WideFromPath(copy), "", error), nullptr) << error;
    }
  }
  // The streamed text is only evaluated when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(answers.messages.empty()) << answers.messages.front();
}

// Sets the program's folder for the scope.
class ProgramFolderScope {
 public:
  explicit ProgramFolderScope(const fs::path& folder) { Platform::SetProgramFolder(folder); }
  ~ProgramFolderScope() { Platform::SetProgramFolder({}); }
  // A copy's destructor would reset the program folder while the first scope still needs it.
  ProgramFolderScope(const ProgramFolderScope&) = delete;
  ProgramFolderScope& operator=(const ProgramFolderScope&) = delete;
};

TEST_F(LetterNamesAppTest, TemplatesAndExamplesComeFromAProgramFolderNamedInEveryLanguage) {
  // Read before any scope moves the program folder, as every pass copies the shipped data from
  // here.
  const fs::path shipped = Platform::ProgramFolder();
  ASSERT_TRUE(StartPlain());
  CMainFrame& frame = *CMainFrame::Get();
  for (size_t i = 0; i < LetterNames().size(); ++i) {
    const LetterName& name = LetterNames()[i];
    // Each name is tried under one locale, in turn: with two locales, names 0 and 2 get the first
    // and name 1 the second.
    const char* locale = TestLocales()[i % TestLocales().size()];
    SCOPED_TRACE(std::string(name.language) + " under " + locale);
    const ScopedLocale scoped(locale);
    ASSERT_TRUE(scoped.IsSet());
    const fs::path program = folder.Path() / name.Path() / "program";
    fs::create_directories(program);
    // The data is in place before the scope below points the program at the new folder.
    for (const char* data : {"config", "Config", "lang", "library", "samples"})
      fs::copy(shipped / data, program / data, fs::copy_options::recursive);
    const ProgramFolderScope scope(program);

    frame.ShowBackStage(true);
    CBackStagePageNew& page = *frame.GetBackStage()->GetNewPage();
    page.NewFromTemplate(L"Mind Map");
    ASSERT_NE(frame.GetActivePage(), nullptr);
    EXPECT_EQ(frame.GetActivePage()->GetSolution(), eMind);

    frame.ShowBackStage(true);
    ASSERT_TRUE(page.ShowExamples(L"General", L"Basic Drawing"));
    const fs::path example = folder.Path() / name.Path() / (std::string(name.utf8) + ".dgdx");
    DGDocument drawn;
    drawn.AppendPage(L"Page-1");
    std::wstring examplePath = Platform::WideFromPath(example);
    ASSERT_TRUE(DocumentFiles::Save(drawn, examplePath));
    CDGChooseTypeListCtrl& gallery = *page.GetGallery();
    ASSERT_TRUE(gallery.AddExampleFromFile(examplePath, {}, -1));
    // The gallery counts templates first and examples after them, so the new example is the last
    // item: with 3 templates and 5 examples it is number 7.
    const int added = page.GetTemplateCount() + page.GetExampleCount() - 1;
    EXPECT_EQ(gallery.GetItem(added)->name, Platform::Utf8ToWide(name.utf8));
    ASSERT_TRUE(gallery.SaveExamples());
    gallery.SelectItem(added);
    page.OnCreateDocument();
    ASSERT_NE(ActiveDocument(), nullptr);
    // The example opens from its own file, so the path must come back unchanged, letters included.
    EXPECT_EQ(ActiveDocument()->GetFilename().ToStdWstring(), examplePath);
  }
  EXPECT_TRUE(answers.messages.empty()) << answers.messages.front();
}

}  // namespace
