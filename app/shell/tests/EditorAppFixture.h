#pragma once
// Runs the program's start-up and shutdown in the test process, with the
// user's folders (configuration, documents, temporary files) inside a test
// folder, and answers every dialog the program shows: message boxes with a
// chosen button, file dialogs with a chosen path.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/CEditorApp.h"
#include "app/testing/ScriptedDialogs.h"
#include "platform/testing/TestFolder.h"

class CEditorDoc;
class CEditorView;
class UserFoldersIn;
class wxRibbonButtonBar;
class wxWindow;
class wxPoint;

// The fixture's answers to every dialog the program shows: message boxes
// with a chosen button, file dialogs with a chosen path; the others are
// cancelled, or shown for the test to work them as the user does.
class DialogAnswers {
 public:
  DialogAnswers();

  // The button a message box answers with.
  int messageAnswer = wxID_CANCEL;
  // The path a file dialog answers with; empty cancels it.
  wxString filePath;
  // The folder a folder chooser answers with; empty cancels it.
  wxString folderPath;
  // The texts of the message boxes shown, in order, with their titles and
  // the windows they were shown over.
  std::vector<std::wstring> messages;
  std::vector<std::wstring> titles;
  std::vector<wxWindow*> parents;
  // Other dialogs are cancelled, or shown for the test to work them as the
  // user does.
  bool showOthers = false;
  // The file names that file dialogs proposed, in order.
  std::vector<wxString> proposedNames;
  // The filters and the chosen filter of the last file dialog.
  wxString wildcard;
  int filterIndex = -1;

 private:
  QuilloGuiTest::ScriptedDialogs m_dialogs;
};

// Answers the dialogs a test chooses before the fixture's own answers,
// which take the others.
class ChosenDialogs : public QuilloGuiTest::ScriptedDialogs {
 public:
  ChosenDialogs() : ScriptedDialogs(Others::PassOn) {}
};

class EditorAppFixture : public ::testing::Test {
 protected:
  // Whether each test starts the program afresh or the tests of a suite
  // share one start (see SharedStartFixture).
  enum class Starts { kEachTest, kOncePerSuite };

  explicit EditorAppFixture(Starts starts = Starts::kEachTest);
  // Once per suite, unless QUILLO_FRESH_START_PER_TEST is set.
  static Starts SuiteStarts();
  ~EditorAppFixture() override;

  static CEditorApp& App();
  // Starts the program with the files, or with a new blank document when
  // there are none; true when it came up with its frame shown.
  bool Start(const std::vector<std::wstring>& files = {});
  // Starts the program as the user does: without files it shows the
  // backstage view.
  bool StartPlain(const std::vector<std::wstring>& files = {});
  // Closes the main frame, forcing (no questions) or not; true when it went.
  bool CloseFrame(bool force);
  // Closes the frame without questions and takes the program down; in a
  // suite that shares the program's start, closes what the test opened
  // and puts the program back as it started.
  void Stop();
  // Takes down the program the tests of a suite shared, once they ran.
  static void StopSharedProgram();

  CEditorDoc* ActiveDocument() const;
  // The drawing view of the active document window; null without one.
  static CEditorView* ActiveView();
  // A new drawing from the template, as the backstage's gallery makes it,
  // settled and holding the keyboard; its view, null when none opened.
  static CEditorView* NewDrawingFromTemplate(const std::wstring& name);
  // The number of document windows (tabs) of the main frame.
  static size_t DocumentWindows();
  // A package of named pages without a grid, written by the model.
  std::filesystem::path WritePackage(const std::string& name,
                                     const std::vector<std::wstring>& pages = {L"Plan", L"Details"}) const;
  // Runs a command as the ribbon or a key would, through the main frame.
  static void RunCommand(int id);
  // Runs a button of a pane's toolbar and tells whether it was enabled.
  static bool RunPaneTool(wxWindow& pane, int id);
  // The ribbon's button bar under the window that holds the command's
  // button; null when there is none.
  static wxRibbonButtonBar* BarWithButton(wxWindow& window, int id);
  // The ribbon's button of the command pressed, as its button bar reports a
  // click on it. (Under the test's X server a contextual tab's bar takes no
  // pointer hover, so the click is reported rather than made with the
  // pointer.)
  static void PressRibbonButton(int id);
  // A click with the system pointer at the screen point.
  static void ClickAtScreen(wxPoint screen);
  // Shows the tab of the command's button and clicks the button with the
  // system pointer.
  static void ClickRibbonButton(int id);
  // Every file under the temporary folder.
  std::vector<std::filesystem::path> TemporaryFiles() const;

  TestFolder folder;
  DialogAnswers answers;

 private:
  // The program's user folders in the test folder for the test's time.
  std::unique_ptr<UserFoldersIn> m_userFolders;
  bool StartProgram(const std::vector<std::wstring>& files);
  void StopProgram();
  bool OpenInSharedProgram(const std::vector<std::wstring>& files);
  // Closes what the test opened and puts the shared program back as it
  // started; a program that cannot be put back is stopped, so that the
  // next test starts it afresh.
  void ResetSharedProgram();

  Starts m_starts;
  bool m_running = false;
};

// The base of a suite whose tests need no fresh start of the program. The
// first test's Start starts it with no document; each test's documents are
// then opened into it, and after each test the program closes them and puts
// back what the test changed (dialogs, full screen, backstage view, panes,
// the ribbon's tab, the frame's size, settings, recent files; see
// StartedState). The suite's end takes the program down. Tests of what the
// program reads or does at start-up or exit keep EditorAppFixture. With
// QUILLO_FRESH_START_PER_TEST set, these suites start it for each test too,
// which tells a fault of the sharing from a fault of the test.
class SharedStartFixture : public EditorAppFixture {
 protected:
  SharedStartFixture() : EditorAppFixture(SuiteStarts()) {}
  static void TearDownTestSuite() { StopSharedProgram(); }
};
