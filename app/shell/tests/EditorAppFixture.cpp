/*
 * Runs the whole editor inside a test process, either afresh for each test or once for a suite
 * with a reset in between. Start launches or reuses the program and opens the files; Stop, which
 * the destructor also calls, ends it or puts it back to the state recorded at its first start, and
 * ends it after all if that fails. Meanwhile the user's folders point into the test's own folder,
 * and dialogs are answered from fields the test sets, which also record what was shown. The other
 * helpers find the active document and view, write packages, and send commands and clicks.
 */
#include "app/shell/tests/EditorAppFixture.h"

#include <wx/docview.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "app/frame/CMainFrame.h"
#include "app/frame/CMultipageManager.h"
#include "app/frame/CSplashScreenEx.h"
#include "app/panes/backstage/CBackStagePageNew.h"
#include "app/panes/backstage/CBackStageView.h"
#include "app/shell/CChildFrame.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CommandIds.h"
#include "app/shell/FolderDialog.h"
#include "app/shell/ShowMessage.h"
#include "app/shell/tests/StartedState.h"
#include "app/testing/EventPump.h"
#include "app/testing/FileDialogAnswer.h"
#include "app/testing/RibbonButtons.h"
#include "app/testing/TestApplication.h"
#include "app/view/CEditorView.h"
#include "model/document/settings/Config.h"
#include "platform/core/Paths.h"

// The tests run under the program's own application class; its InitInstance is called later, by
// StartProgram.
wxApp* QuilloGuiTest::CreateTestApplication() { return new CEditorApp; }

namespace {

// The state of the program the tests of a suite share, read when it
// started; empty while no such program runs.
std::optional<StartedState>& SharedProgramStart() {
  // A static, because fixtures are made anew for each test while the shared program lives on
  // between them.
  static std::optional<StartedState> started;
  return started;
}

}  // namespace

// The user's folders pointed at the folder for the time the object lives;
// then the variables are as they were.
class UserFoldersIn {
 public:
  explicit UserFoldersIn(const std::filesystem::path& folder) {
    // Only the temporary folder has to exist beforehand; the other two are just named.
    std::filesystem::create_directories(folder / "tmp");
    Point("XDG_CONFIG_HOME", folder / "config");
    Point("XDG_DOCUMENTS_DIR", folder / "documents");
    Point("TMPDIR", folder / "tmp");
  }
  ~UserFoldersIn() {
    // No saved value means that the variable was not set, so it is removed again and not left
    // behind as an empty one.
    for (const auto& [name, value] : m_saved)
      if (value)
        setenv(name, value->c_str(), 1);
      else
        unsetenv(name);
  }
  // A copy would put the variables back a second time, at a moment of its own.
  UserFoldersIn(const UserFoldersIn&) = delete;
  UserFoldersIn& operator=(const UserFoldersIn&) = delete;

 private:
  void Point(const char* name, const std::filesystem::path& folder) {
    // The value is copied into a string before setenv, which may invalidate the pointer getenv
    // returned.
    const char* value = std::getenv(name);
    m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    setenv(name, folder.c_str(), 1);
  }

  std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
};

// The rules hold a pointer to this object, so it has to stay where it was built for as long as
// they are in force.
DialogAnswers::DialogAnswers() {
  m_dialogs.Answer<wxMessageDialogBase>([this](wxMessageDialogBase& box) {
    // The three lists grow together, so the same index in each describes the same message box.
    messages.push_back(box.GetMessage().ToStdWstring());
    titles.push_back(box.GetCaption().ToStdWstring());
    parents.push_back(box.GetParent());
    return messageAnswer;
  });
  m_dialogs.Answer<wxFileDialog>([this](wxFileDialog& files) {
    // What the program proposed is read before ChooseFile puts the test's own path into the
    // dialog.
    proposedNames.push_back(files.GetFilename());
    wildcard = files.GetWildcard();
    filterIndex = files.GetFilterIndex();
    return QuilloGuiTest::ChooseFile(files, filePath);
  });
  m_dialogs.Answer<FolderDialog>([this](FolderDialog& folders) {
    if (folderPath.empty()) return wxID_CANCEL;
    folders.Choose(folderPath);
    return wxID_OK;
  });
  // Rules are tried in order: this one takes every dialog left.
  m_dialogs.Answer<wxDialog>([this](wxDialog&) { return showOthers ? wxID_NONE : wxID_CANCEL; });
}

// The folders are redirected from construction on, before any part of the program can look them
// up.
EditorAppFixture::EditorAppFixture(Starts starts)
    : m_userFolders(std::make_unique<UserFoldersIn>(folder.Path())), m_starts(starts) {
  // A shared program keeps the settings its reset put back.
  if (!SharedProgramStart()) GetGlobalConfig() = Config();
}

// Stopping here, in the destructor's body, lets the program close while the redirected folders and
// the dialog answers still exist.
EditorAppFixture::~EditorAppFixture() { Stop(); }

EditorAppFixture::Starts EditorAppFixture::SuiteStarts() {
  // Only the variable's presence counts: set to 0 it still asks for a fresh start per test.
  return std::getenv("QUILLO_FRESH_START_PER_TEST") ? Starts::kEachTest : Starts::kOncePerSuite;
}

CEditorApp& EditorAppFixture::App() { return *CEditorApp::Get(); }

// True means that the program is up, not that the files opened. A refused file shows as a message,
// and no blank document is made in its place.
bool EditorAppFixture::Start(const std::vector<std::wstring>& files) {
  if (!StartPlain(files)) return false;
  // The tests start from a blank document with the panes as start-up left
  // them; the New command would also show the library pane.
  if (files.empty()) wxDocManager::GetDocumentManager()->CreateDocument(wxEmptyString, wxDOC_NEW);
  return true;
}

bool EditorAppFixture::StartPlain(const std::vector<std::wstring>& files) {
  if (m_starts == Starts::kEachTest) return StartProgram(files);
  if (!SharedProgramStart()) {
    // The shared program starts without files, so that the state recorded below holds no document
    // of the first test; the files are opened afterwards.
    if (!StartProgram({})) return false;
    CMainFrame::Get()->ShowBackStage(false);
    QuilloGuiTest::PumpEvents();
    SharedProgramStart() = StartedState::Of(*CMainFrame::Get());
  }
  // Set for this fixture even when an earlier one launched the program, because Stop does nothing
  // without it.
  m_running = true;
  return OpenInSharedProgram(files);
}

bool EditorAppFixture::StartProgram(const std::vector<std::wstring>& files) {
  if (!App().InitInstance(files)) return false;
  // Set before the wait, so that a start that times out is still shut down by Stop.
  m_running = true;
  // The splash picture goes once the loop runs; tests start after it, so
  // that it covers nothing they look at.
  return QuilloGuiTest::PumpEventsUntil([] {
    return CMainFrame::Get() && CMainFrame::Get()->IsShown() &&
           std::none_of(wxTopLevelWindows.begin(), wxTopLevelWindows.end(),
                        [](const wxWindow* window) { return dynamic_cast<const CSplashScreenEx*>(window); });
  });
}

bool EditorAppFixture::CloseFrame(bool force) {
  CMainFrame* frame = CMainFrame::Get();
  if (!frame) return true;
  // Without force the program may ask about unsaved changes and refuse; the wait below then ends
  // with false.
  frame->Close(force);
  return QuilloGuiTest::PumpEventsUntil([] { return wxTopLevelWindows.empty(); }, std::chrono::seconds(2));
}

bool EditorAppFixture::OpenInSharedProgram(const std::vector<std::wstring>& files) {
  // As at start-up: without files the templates are offered, and a file
  // that cannot be opened is told once the others are open.
  if (files.empty()) CMainFrame::Get()->ShowBackStage(true);
  MessageHold openingMessages;
  // A null result is not treated as a failure, since tests of bad files look at the message
  // instead.
  for (const std::wstring& file : files) App().OpenDocumentFile(file);
  openingMessages.Release();
  QuilloGuiTest::PumpEvents();
  return true;
}

void EditorAppFixture::Stop() {
  if (m_starts == Starts::kOncePerSuite)
    ResetSharedProgram();
  else
    StopProgram();
}

void EditorAppFixture::StopProgram() {
  // Makes a second call harmless, such as the destructor's after a test has stopped the program
  // itself.
  if (!m_running) return;
  CloseFrame(true);
  App().ExitInstance();
  m_running = false;
  // The record describes a program that is now gone; clearing it makes the next StartPlain launch
  // a new one.
  SharedProgramStart().reset();
}

void EditorAppFixture::ResetSharedProgram() {
  if (!m_running) return;
  CMainFrame* frame = CMainFrame::Get();
  // The test closed the main window itself, so there is nothing to put back and the program is
  // ended completely.
  if (!frame) {
    StopProgram();
    return;
  }
  // This refers to the shared record, which StopProgram clears, so it must not be used after that
  // call.
  const StartedState& started = *SharedProgramStart();
  started.PutBack(*frame);
  // The state is read again and compared, so a reset that missed something ends the program
  // instead of leaking into the next test.
  const std::string differences = StartedState::Of(*frame).DifferencesFrom(started);
  if (differences.empty()) {
    m_running = false;
    return;
  }
  if (const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info())
    std::cerr << "After " << test->test_suite_name() << '.' << test->name() << ' ';
  std::cerr << "the program starts afresh; the reset could not put back:\n" << differences;
  StopProgram();
}

void EditorAppFixture::StopSharedProgram() {
  if (!SharedProgramStart()) return;
  // What the program writes at exit goes to folders of its own.
  TestFolder exitFolder;
  // Declared after exitFolder and so destroyed first: the variables are back before their folder's
  // object goes.
  const UserFoldersIn userFolders(exitFolder.Path());
  if (CMainFrame* frame = CMainFrame::Get()) frame->Close(true);
  QuilloGuiTest::PumpEventsUntil([] { return wxTopLevelWindows.empty(); }, std::chrono::seconds(2));
  App().ExitInstance();
  SharedProgramStart().reset();
}

CEditorDoc* EditorAppFixture::ActiveDocument() const {
  CMainFrame* frame = CMainFrame::Get();
  return frame ? frame->GetActiveEditorDoc() : nullptr;
}

CEditorView* EditorAppFixture::ActiveView() {
  CMainFrame* frame = CMainFrame::Get();
  // The cast gives null when the active child is not a document's window, and the caller then gets
  // no view.
  const auto* child = frame ? dynamic_cast<const CChildFrame*>(frame->GetActiveChild()) : nullptr;
  return child ? child->GetDocumentContent()->GetEditorView() : nullptr;
}

CEditorView* EditorAppFixture::NewDrawingFromTemplate(const std::wstring& name) {
  CMainFrame::Get()->ShowBackStage(true);
  CMainFrame::Get()->GetBackStage()->GetNewPage()->NewFromTemplate(name);
  // Relies on the new drawing having become the active window by the time NewFromTemplate returns.
  CEditorView* view = ActiveView();
  if (!view) return nullptr;
  view->EndSettling();
  view->SetFocus();
  QuilloGuiTest::PumpEvents(std::chrono::milliseconds(300));
  return view;
}

size_t EditorAppFixture::DocumentWindows() { return CMainFrame::Get()->GetClientWindow()->GetPageCount(); }

std::filesystem::path EditorAppFixture::WritePackage(const std::string& name,
                                                     const std::vector<std::wstring>& pages) const {
  // Built by the model alone, so a package can be written before the program is started.
  DGDocument document;
  for (const std::wstring& page : pages) document.AppendPage(page);
  document.GetDocConfig().ShowGrid = false;
  const std::filesystem::path path = folder.Path() / name;
  // EXPECT and not ASSERT, because an ASSERT can only be used in a function that returns nothing.
  EXPECT_TRUE(document.SaveToZEV(Platform::WideFromPath(path), false));
  return path;
}

void EditorAppFixture::RunCommand(int id) {
  wxCommandEvent command(wxEVT_MENU, id);
  // The handler has run when this returns, but no waiting events are handled; a caller that needs
  // their effects pumps them itself.
  CMainFrame::Get()->ProcessWindowEvent(command);
}

bool EditorAppFixture::RunPaneTool(wxWindow& pane, int id) {
  wxUpdateUIEvent state(id);
  pane.ProcessWindowEvent(state);
  // A disabled tool cannot be clicked by a user, so the command is not sent and the caller is
  // told.
  if (!state.GetEnabled()) return false;
  wxCommandEvent tool(wxEVT_TOOL, id);
  pane.ProcessWindowEvent(tool);
  return true;
}

wxRibbonButtonBar* EditorAppFixture::BarWithButton(wxWindow& window, int id) {
  // The ribbon builds a tab's panels when the tab is first shown.
  if (CMainFrame* frame = CMainFrame::Get()) frame->BuildAllCategoryPanels();
  return QuilloGuiTest::BarWithButton(window, id);
}

void EditorAppFixture::PressRibbonButton(int id) {
  wxRibbonButtonBar* bar = BarWithButton(*CMainFrame::Get()->GetRibbonBar(), id);
  ASSERT_NE(bar, nullptr) << id;
  // The bar's click event is sent directly, so the button need not be visible; ClickRibbonButton
  // goes through the mouse instead.
  wxRibbonButtonBarEvent event(wxEVT_RIBBONBUTTONBAR_CLICKED, id, bar);
  event.SetEventObject(bar);
  bar->ProcessWindowEvent(event);
  QuilloGuiTest::PumpEvents();
}

void EditorAppFixture::ClickAtScreen(wxPoint screen) {
  wxUIActionSimulator simulator;
  ASSERT_TRUE(simulator.MouseMove(screen));
  // The window under the pointer handles the move before the press arrives.
  QuilloGuiTest::PumpEvents();
  ASSERT_TRUE(simulator.MouseClick());
  QuilloGuiTest::PumpEvents();
}

void EditorAppFixture::ClickRibbonButton(int id) {
  wxRibbonBar& ribbon = *CMainFrame::Get()->GetRibbonBar();
  wxRibbonButtonBar* bar = BarWithButton(ribbon, id);
  ASSERT_NE(bar, nullptr) << id;
  // Climbs from the bar to the ribbon page that holds it, which must be the active one before the
  // button can be hit.
  wxWindow* tab = bar;
  while (tab && !dynamic_cast<wxRibbonPage*>(tab)) tab = tab->GetParent();
  ASSERT_NE(tab, nullptr);
  ribbon.SetActivePage(static_cast<wxRibbonPage*>(tab));
  QuilloGuiTest::PumpEvents();
  ASSERT_TRUE(bar->IsShownOnScreen()) << id << " shows on its tab";
  const wxRect item = bar->GetItemRect(id);
  // Aims at the middle across and a third of the way down: a button 60 by 66 at (10, 0) is clicked
  // at (40, 22) in the bar.
  ClickAtScreen(bar->ClientToScreen(wxPoint(item.x + item.width / 2, item.y + item.height / 3)));
}

std::vector<std::filesystem::path> EditorAppFixture::TemporaryFiles() const {
  std::vector<std::filesystem::path> files;
  // Empty folders left behind do not count, only entries that are not folders, at any depth.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path() / "tmp"))
    if (!entry.is_directory()) files.push_back(entry.path());
  return files;
}
