// Documents open from the command line and from the program, save under a
// new name, ask before unsaved changes are dropped, and files that cannot
// be opened are reported by name and reason while the program stays up.
#include <gtest/gtest.h>

#include <wx/aui/aui.h>

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "app/frame/CMainFrame.h"
#include "app/frame/CMainStatusBar.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "interchange/vsdx/VsdxImporter.h"
#include "model/document/DrawingPackageImport.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "platform/core/Paths.h"
#include "platform/core/ProcessMark.h"
#include "platform/testing/FileSizeLimit.h"

namespace {

namespace fs = std::filesystem;

// The tests read saved files back through the model alone, so what they compare is what reached
// the disk and not what the running program still holds.
class DocumentFilesTest : public EditorAppFixture {
 protected:
  // The document's single-file text, read back from a package by the model.
  static std::string ReadBack(const fs::path& path) {
    // A package that fails to load gives the word "unreadable" instead of ending the test, so the
    // failure shows up as a mismatch in the caller's own comparison.
    DGDocument document;
    unsigned flags = 0;
    if (document.LoadPackage(path.wstring(), flags) != DocumentLoadResult::kLoaded) return "unreadable";
    return document.PrintSingleFile(true);
  }

  static std::vector<std::wstring> PageNames(const DGDocument& document) {
    std::vector<std::wstring> names;
    for (const DGPage* page : document.GetPages()) names.push_back(page->GetName());
    return names;
  }
};

TEST_F(DocumentFilesTest, EachFileOfTheCommandLineOpensAsADocumentWithItsPages) {
  const fs::path first = WritePackage("first.dgdx");
  // The upper-case extension checks that a document is recognised whatever the case of its ending,
  // and that the title keeps the name as it is written on disk.
  const fs::path second = WritePackage("second.DGDX");
  ASSERT_TRUE(Start({first.wstring(), second.wstring()}));
  EXPECT_TRUE(answers.messages.empty());
  EXPECT_EQ(DocumentWindows(), 2u);
  CEditorDoc* document = ActiveDocument();
  ASSERT_NE(document, nullptr);
  // Files open in the order given, so the last one is left as the active document.
  EXPECT_EQ(document->GetFilename(), second.string());
  EXPECT_EQ(document->GetTitle(), "second.DGDX");
  EXPECT_EQ(PageNames(*document), (std::vector<std::wstring>{L"Plan", L"Details"}));
  // WritePackage turns the grid off before it saves, so this checks that the document's settings
  // come back from the package along with its pages.
  EXPECT_FALSE(document->GetDocConfig().ShowGrid);
  EXPECT_FALSE(document->IsModified());
  EXPECT_FALSE(CMainFrame::Get()->GetMainStatusBar()->IsProgressShown());
}

TEST_F(DocumentFilesTest, APackagedDrawingOpensThroughTheImporterTheProgramInstalled) {
  const fs::path drawing = folder.Path() / "drawing.vsdx";
  fs::copy_file(fs::path(QUILLO_PACKAGED_DRAWINGS) / "poi-test.vsdx", drawing);
  // With no importer registered the drawing has to be refused with a message that says so; the
  // second half of the test opens the same file with one in place.
  DrawingPackageImport::Register(nullptr);
  ASSERT_TRUE(Start({drawing.wstring()}));
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_NE(answers.messages[0].find(L"no importer"), std::wstring::npos) << answers.messages[0];
  // The recorded messages belong to the fixture and not to the program, so they outlive Stop and
  // have to be cleared before the second run is judged.
  Stop();
  answers.messages.clear();
  DrawingPackageImport::Register(&VsdxImporter::OpenPackage);
  ASSERT_TRUE(Start({drawing.wstring()}));
  // The registration outlives the program. It is taken back as soon as the file is open, ahead of
  // the assertions below, which may leave the test early.
  DrawingPackageImport::Register(nullptr);
  EXPECT_TRUE(answers.messages.empty());
  CEditorDoc* document = ActiveDocument();
  ASSERT_NE(document, nullptr);
  ASSERT_EQ(document->GetPagesCount(), 1);
  EXPECT_EQ(document->GetPageByIndex(0)->GetActiveLayer()->GetChildrenCount(), 4);
  EXPECT_FALSE(document->IsModified());
}

TEST_F(DocumentFilesTest, SaveAsWritesAPackageThatLoadsBackEqual) {
  const fs::path original = WritePackage("original.dgdx");
  ASSERT_TRUE(Start({original.wstring()}));
  CEditorDoc& document = *ActiveDocument();
  // Marked as changed first, so that the unmodified state checked at the end can only come from
  // the save.
  document.Modify(true);
  // The chosen name has no extension; the save is expected to add one, so "copy" becomes
  // copy.dgdx.
  answers.filePath = (folder.Path() / "copy").string();
  ASSERT_TRUE(document.SaveAs());
  const fs::path copy = folder.Path() / "copy.dgdx";
  ASSERT_TRUE(fs::exists(copy));
  EXPECT_EQ(ReadBack(copy), document.PrintSingleFile(true));
  EXPECT_EQ(PageNames(document), (std::vector<std::wstring>{L"Plan", L"Details"}));
  EXPECT_EQ(document.GetActivePageIndex(), 0);
  EXPECT_EQ(document.GetFilename(), copy.string());
  EXPECT_EQ(document.GetTitle(), "copy.dgdx");
  EXPECT_FALSE(document.IsModified());
  EXPECT_TRUE(answers.messages.empty());
}

// No file path is put into the answers, and the test relies on the file dialog being cancelled for
// that reason.
TEST_F(DocumentFilesTest, ACancelledSaveAsWritesNothing) {
  ASSERT_TRUE(Start());
  CEditorDoc& document = *ActiveDocument();
  document.Modify(true);
  EXPECT_FALSE(document.SaveAs());
  EXPECT_TRUE(document.IsModified());
  // The fixture makes folders of its own in here, such as tmp, so only an entry that is not a
  // folder counts as something written.
  for (const auto& entry : fs::directory_iterator(folder.Path())) EXPECT_TRUE(entry.is_directory()) << entry.path();
}

TEST_F(DocumentFilesTest, AFailedSaveSaysSoAndKeepsTheChanges) {
  ASSERT_TRUE(Start());
  CEditorDoc& document = *ActiveDocument();
  document.Modify(true);
  // The parent folder is never created, so the save has nowhere to put its file.
  const fs::path target = folder.Path() / "no-such-folder" / "drawing.dgdx";
  EXPECT_FALSE(document.OnSaveDocument(target.string()));
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_NE(answers.messages[0].find(target.wstring()), std::wstring::npos);
  EXPECT_TRUE(document.IsModified());
  // The document must not take the name of a file that was never written.
  EXPECT_NE(document.GetFilename(), target.string());
}

TEST_F(DocumentFilesTest, ClosingWithUnsavedChangesAsks) {
  ASSERT_TRUE(Start());
  ActiveDocument()->Modify(true);
  const std::wstring name = ActiveDocument()->GetUserReadableName().ToStdWstring();

  answers.messageAnswer = wxID_CANCEL;
  // CloseFrame waits up to two seconds for the windows to go before it reports false, so a refused
  // close makes this step last that long.
  EXPECT_FALSE(CloseFrame(false));
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_EQ(answers.messages[0], L"Save changes to " + name + L"?");
  ASSERT_NE(CMainFrame::Get(), nullptr);
  EXPECT_TRUE(ActiveDocument()->IsModified());

  answers.messageAnswer = wxID_NO;
  EXPECT_TRUE(CloseFrame(false));
  // The list was not cleared in between: one question from the cancelled attempt and one from this
  // attempt make two.
  EXPECT_EQ(answers.messages.size(), 2u);
}

TEST_F(DocumentFilesTest, AnsweringYesSavesTheDocumentBeforeItCloses) {
  const fs::path path = WritePackage("drawing.dgdx");
  ASSERT_TRUE(Start({path.wstring()}));
  ActiveDocument()->AppendPage(L"Added");
  ActiveDocument()->Modify(true);
  answers.messageAnswer = wxID_YES;
  // The document was opened from a path, so Yes writes to that same file, which is then read again
  // by a separate document because the program's own is gone.
  EXPECT_TRUE(CloseFrame(false));
  DGDocument reread;
  unsigned flags = 0;
  ASSERT_EQ(reread.LoadPackage(path.wstring(), flags), DocumentLoadResult::kLoaded);
  EXPECT_EQ(PageNames(reread), (std::vector<std::wstring>{L"Plan", L"Details", L"Added"}));
}

TEST_F(DocumentFilesTest, TheFileCommandsWorkThroughTheirIds) {
  const fs::path path = WritePackage("drawing.dgdx");
  ASSERT_TRUE(Start());
  CMainFrame& frame = *CMainFrame::Get();
  const auto run = [&frame](int id) {
    wxCommandEvent command(wxEVT_MENU, id);
    frame.ProcessWindowEvent(command);
  };

  // Start without files has made one blank document. New makes it two, opening the package makes
  // it three, and the close at the end brings it back to two.
  run(CommandIds::kFileNew);
  EXPECT_EQ(DocumentWindows(), 2u);
  answers.filePath = path.string();
  run(CommandIds::kFileOpen);
  ASSERT_EQ(DocumentWindows(), 3u);
  CEditorDoc& opened = *ActiveDocument();
  EXPECT_EQ(opened.GetFilename(), path.string());

  opened.AppendPage(L"Added");
  opened.Modify(true);
  // The view keeps each page's place in the document: let it settle on the
  // new page before the two saves are compared.
  QuilloGuiTest::PumpEvents();
  // ReadBack below looks at the file on disk, so finding "Added" there shows that the command
  // wrote the page and did not merely clear the modified mark.
  run(CommandIds::kFileSave);
  EXPECT_FALSE(opened.IsModified());
  EXPECT_NE(ReadBack(path).find("Added"), std::string::npos);

  answers.filePath = (folder.Path() / "other.dgdx").string();
  run(CommandIds::kFileSaveAs);
  EXPECT_EQ(opened.GetFilename(), answers.filePath);
  // ReadBack gives the same word for every package it cannot load, but the first file was already
  // found to hold "Added", so two failed loads cannot pass for equal files here.
  EXPECT_EQ(ReadBack(folder.Path() / "other.dgdx"), ReadBack(path));

  // The window may go only once events have been handled, so the count is waited for. The
  // reference to the opened document must not be used after this command.
  run(CommandIds::kFileClose);
  EXPECT_TRUE(QuilloGuiTest::PumpEventsUntil([] { return DocumentWindows() == 2u; }));
  EXPECT_TRUE(answers.messages.empty());
}

// One file that must be refused, with the reason as it stands in the message, without the full
// stop the test adds. The bytes are a C string and end at the first zero byte, so content with
// zeros inside cannot be given this way.
struct BadFile {
  const char* name;
  const char* bytes;  // null: the file does not exist
  const wchar_t* reason;
};

// Files named as another program's drawings go to the importer the program
// installs.
class BadInputTest : public DocumentFilesTest, public ::testing::WithParamInterface<BadFile> {
 protected:
  // Registered before any test body calls Start, so the importer is also there for files opened
  // from the command line.
  BadInputTest() { DrawingPackageImport::Register(&VsdxImporter::OpenPackage); }
  // This runs before the base fixture's destructor stops the program, and keeps the registration
  // from reaching tests that expect none.
  ~BadInputTest() override { DrawingPackageImport::Register(nullptr); }
};

TEST_P(BadInputTest, TheMessageNamesTheFileAndTheReasonAndTheProgramStaysUp) {
  const BadFile& bad = GetParam();
  const fs::path path = folder.Path() / bad.name;
  // A null pointer means that no file is made, as for missing.dgdx; the test looks at the pointer
  // and not at the length of the content.
  if (bad.bytes) folder.Write(bad.name, bad.bytes);
  ASSERT_TRUE(Start());
  // The blank document's address and name are kept to show that a refused file neither replaces it
  // nor renames it.
  CEditorDoc* fresh = ActiveDocument();
  const wxString freshName = fresh->GetFilename();

  EXPECT_EQ(App().OpenDocumentFile(path.wstring()), nullptr);
  ASSERT_EQ(answers.messages.size(), 1u);
  // For missing.dgdx the whole text is: Cannot open "<path>": the file does not exist.
  EXPECT_EQ(answers.messages[0], L"Cannot open \"" + path.wstring() + L"\": " + bad.reason + L".");
  EXPECT_EQ(answers.titles[0], L"Quillo");
  ASSERT_NE(CMainFrame::Get(), nullptr);
  EXPECT_EQ(answers.parents[0], CMainFrame::Get());
  EXPECT_EQ(DocumentWindows(), 1u);
  EXPECT_EQ(ActiveDocument(), fresh);
  EXPECT_EQ(fresh->GetFilename(), freshName);
  // A refused open must leave the disk alone: a missing file is not created, and an existing one
  // keeps its exact bytes.
  EXPECT_EQ(fs::exists(path), bad.bytes != nullptr);
  if (bad.bytes) {
    EXPECT_EQ(TestFolder::Read(path), bad.bytes);
  }
}

TEST_P(BadInputTest, OnTheCommandLineItLeavesTheProgramRunningWithoutADocument) {
  const BadFile& bad = GetParam();
  const fs::path path = folder.Path() / bad.name;
  if (bad.bytes) folder.Write(bad.name, bad.bytes);
  // The message comes over the main window, shown by then.
  std::vector<bool> frameShown;
  ChosenDialogs seen;
  // Returning wxID_NONE passes the dialog on, so this rule only watches; the fixture's own rule
  // still answers the message and records it.
  seen.Answer<wxDialog>([&frameShown](wxDialog& dialog) {
    frameShown.push_back(dialog.GetParent() == CMainFrame::Get() && CMainFrame::Get()->IsShown());
    return wxID_NONE;
  });
  ASSERT_TRUE(Start({path.wstring()}));
  EXPECT_EQ(answers.messages.size(), 1u);
  // The list must hold exactly one true: one dialog came up, and its parent was the main window,
  // already visible.
  EXPECT_EQ(frameShown, std::vector<bool>{true});
  // Start makes a blank document only when it is given no files, so a refused file leaves no
  // window at all.
  EXPECT_EQ(DocumentWindows(), 0u);
  EXPECT_EQ(ActiveDocument(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadInputTest,
    ::testing::Values(BadFile{"missing.dgdx", nullptr, L"the file does not exist"},
                      BadFile{"plain-text.dgdx", "just some words", L"it is not a Quillo document"},
                      BadFile{"notes.txt", "<Document/>", L"it is not a Quillo document"},
                      BadFile{"text.dgx", "just some words", L"it is not a Quillo document"},
                      BadFile{"broken.dgx", "<Document>\n<Pages>",
                              L"the file is damaged: its text cannot be read from line 2 on"},
                      BadFile{"truncated.dgdx", "PK\x03\x04\x14\x00\x00\x00\x08\x00",
                              L"the file is damaged: its list of contents cannot be read"},
                      BadFile{"truncated.vsdx", "PK\x03\x04\x14\x00\x00\x00\x08\x00",
                              L"the file is damaged: its list of contents cannot be read"},
                      BadFile{"empty.vsdx", "", L"it is not a Visio drawing"},
                      BadFile{"noise.vsdx", "\x8F\xE2\x11\x97\x3C\xA0 noise", L"it is not a Visio drawing"},
                      BadFile{"notes.VDX", "just some words", L"it is not a Visio drawing"},
                      BadFile{"truncated.vdx", "<?xml version='1.0'?>\n<VisioDocument>\n<Pages>\n<Page ID='0'>",
                              L"the file is damaged: its text cannot be read from line 4 on"}));

TEST_F(DocumentFilesTest, APackageWithADamagedEntryIsReportedAsDamaged) {
  const fs::path path = WritePackage("damaged.dgdx");
  std::string bytes = TestFolder::Read(path);
  // In a ZIP file an entry's name stands ahead of its data, and the list of contents comes at the
  // end. The name has 12 characters, so 40 from its start is 28 bytes past its end. The list
  // itself stays whole, and the message can therefore name the part.
  const size_t middle = bytes.find("document.xml") + 40;
  // XOR with a value other than zero changes the byte whatever it was, so the damage does not
  // depend on the content.
  bytes[middle] = static_cast<char>(bytes[middle] ^ 0x5A);
  folder.Write("damaged.dgdx", bytes);
  ASSERT_TRUE(Start());
  EXPECT_EQ(App().OpenDocumentFile(path.wstring()), nullptr);
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_EQ(answers.messages[0],
            L"Cannot open \"" + path.wstring() + L"\": the file is damaged: its part \"document.xml\" cannot be read.");
}

TEST_F(DocumentFilesTest, APackageOpenedWithoutRoomForItsWorkFolderIsNotCalledDamaged) {
  const fs::path path = WritePackage("drawing.dgdx");
  // The program starts with a usable temporary folder; only the opening below meets the one that
  // cannot work.
  ASSERT_TRUE(Start());
  // No folder can be made below a file, whoever runs the test.
  setenv("TMPDIR", folder.Write("plain-file", "not a folder").c_str(), 1);
  EXPECT_EQ(App().OpenDocumentFile(path.wstring()), nullptr);
  // Put back to the fixture's folder before the assertions, since a failing one would return and
  // leave the program to close with the unusable path.
  setenv("TMPDIR", (folder.Path() / "tmp").c_str(), 1);
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_EQ(answers.messages[0],
            L"Cannot open \"" + path.wstring() + L"\": no work folder can be made for it in the temporary folder.");
}

TEST_F(DocumentFilesTest, AFailedSaveNamesTheSystemsReasonAndPrintsNothing) {
  ASSERT_TRUE(Start());
  CEditorDoc& document = *ActiveDocument();
  document.Modify(true);
  const fs::path target = folder.Path() / "drawing.dgdx";
  testing::internal::CaptureStdout();
  // Starts as true, so the check for false below can only be met by what the save returned.
  bool saved = true;
  {
    // Writes past a few bytes fail, as on a full disk.
    const FileSizeLimit full(64);
    // The limit ends with this block, so the captured output and the test's own reports are
    // handled without it.
    saved = document.OnSaveDocument(target.string());
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_FALSE(saved);
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_EQ(answers.messages[0],
            L"Cannot save \"" + target.wstring() + L"\": File too large. The file on disk was left as it was.");
  EXPECT_EQ(answers.titles[0], L"Quillo");
  EXPECT_EQ(answers.parents[0], CMainFrame::Get());
  EXPECT_TRUE(document.IsModified());
}

TEST_F(DocumentFilesTest, StartingRemovesWhatKilledRunsLeftInTheTemporaryFolder) {
  // Two leftovers are laid out before the start: one under a mark that stands for a run that is
  // gone, the other under this process's own mark, which must be spared.
  const fs::path gone = folder.Write("tmp/quillo/temp/999999999-1/_20260703130509 42/document.xml", "<Document/>");
  const fs::path own =
      folder.Write("tmp/quillo/temp/" + Platform::OwnProcessMark() + "/_20260703130509 42/document.xml", "<Document/>");
  ASSERT_TRUE(Start());
  // Two steps up from document.xml is the folder named by the mark, so the dead run's whole folder
  // has to go, not just its content.
  EXPECT_FALSE(fs::exists(gone.parent_path().parent_path()));
  EXPECT_TRUE(fs::exists(own));
}

TEST_F(DocumentFilesTest, AFolderWithADocumentNameIsReportedAsUnreadable) {
  const fs::path path = folder.Path() / "folder.dgdx";
  // The path exists and has a document's ending, so neither the missing-file reason nor the
  // wrong-kind reason applies; only reading it fails.
  fs::create_directory(path);
  ASSERT_TRUE(Start());
  EXPECT_EQ(App().OpenDocumentFile(path.wstring()), nullptr);
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_EQ(answers.messages[0], L"Cannot open \"" + path.wstring() + L"\": the file cannot be read.");
  EXPECT_EQ(DocumentWindows(), 1u);
}

TEST_F(DocumentFilesTest, AnUnreadableFileIsReportedAsSuch) {
  if (geteuid() == 0) GTEST_SKIP() << "every file is readable to the superuser";
  const fs::path path = WritePackage("locked.dgdx");
  // The rights are taken away only after the package is written. Removing the file later needs
  // rights on its folder, not on the file.
  chmod(path.c_str(), 0);
  ASSERT_TRUE(Start());
  EXPECT_EQ(App().OpenDocumentFile(path.wstring()), nullptr);
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_EQ(answers.messages[0], L"Cannot open \"" + path.wstring() + L"\": the file cannot be read.");
}

TEST_F(DocumentFilesTest, OpeningAndClosingADocumentLeavesNoTemporaryFiles) {
  const fs::path path = WritePackage("drawing.dgdx");
  ASSERT_TRUE(Start({path.wstring()}));
  // Stopped by hand so that the check comes after the program has cleaned up; the destructor's
  // second Stop then finds nothing running and returns.
  Stop();
  EXPECT_TRUE(TemporaryFiles().empty());
}

}  // namespace
