#pragma once
// The process's spell checker for the tests of a suite: the dictionaries
// copied beside the test binaries and a fresh user dictionary in a folder
// of its own. Start it in SetUpTestSuite and stop it in TearDownTestSuite.
#include <memory>

#include "model/text/edit/CHSpellEdit.h"
#include "platform/core/Folders.h"
#include "platform/testing/TestFolder.h"

class SpellChecking {
 public:
  static void Start() {
    UserFolder() = std::make_unique<TestFolder>();
    CHSpellEdit::m_sDictLocation = Platform::ProgramFolder() / "dic";
    CHSpellEdit::m_sUserDictLocation = UserFolder()->Path();
    CHSpellEdit::m_bCreateUserDict = true;
    CHSpellEdit::StartHunspell();
    CHSpellEdit::StartUserDict();
  }
  // The user dictionary is written back before its folder goes.
  static void Stop() {
    CHSpellEdit::Terminate();
    UserFolder().reset();
  }

 private:
  static std::unique_ptr<TestFolder>& UserFolder() {
    static std::unique_ptr<TestFolder> folder;
    return folder;
  }
};
