#pragma once
// Answers every message box of a GUI test with OK and keeps its text; any
// other dialog fails the test.
#include "app/testing/ScriptedDialogs.h"

class MessageAnswers : public QuilloGuiTest::ScriptedDialogs {
 public:
  MessageAnswers() { AnswerMessages(); }
};
