/*
 * Stands between the program and its modal dialogs while the object lives. Enter is called before
 * a dialog is shown, and any result but wxID_NONE closes it unseen with that button. It tries the
 * answer for message boxes first, then the rules in order, then the choice for all others.
 */
#include "app/testing/ScriptedDialogs.h"

#include <wx/msgdlg.h>

#include <algorithm>
#include <typeinfo>

#include <gtest/gtest.h>

namespace QuilloGuiTest {

ScriptedDialogs::ScriptedDialogs(Others others) : m_others(others) { Register(); }

ScriptedDialogs::~ScriptedDialogs() { Unregister(); }

ScriptedDialogs& ScriptedDialogs::AnswerMessages(int button) {
  m_messageAnswer = button;
  return *this;
}

void ScriptedDialogs::AddRule(Rule rule) {
  const auto same =
      std::find_if(m_rules.begin(), m_rules.end(), [&](const Rule& kept) { return kept.kind == rule.kind; });
  if (same == m_rules.end()) {
    m_rules.push_back(std::move(rule));
    return;
  }
  // The count goes over to the new rule: after two dialogs under the old one, the next makes
  // Opened return 3.
  rule.opened = same->opened;
  *same = std::move(rule);
}

const ScriptedDialogs::Rule* ScriptedDialogs::RuleFor(std::type_index kind) const {
  const auto found = std::find_if(m_rules.begin(), m_rules.end(), [&](const Rule& rule) { return rule.kind == kind; });
  return found == m_rules.end() ? nullptr : &*found;
}

int ScriptedDialogs::RunWhileShown(wxDialog& dialog, std::function<void()> script) {
  // Queued now, the script runs only once the modal loop handles events; the wxID_NONE returned
  // below lets the dialog be shown.
  dialog.CallAfter([&dialog, script = std::move(script)] {
    script();
    if (dialog.IsModal()) dialog.EndModal(wxID_CANCEL);
  });
  return wxID_NONE;
}

int ScriptedDialogs::Enter(wxDialog* dialog) {
  if (const auto* box = dynamic_cast<wxMessageDialogBase*>(dialog); box && m_messageAnswer) {
    messages.push_back(box->GetMessage());
    titles.push_back(box->GetCaption());
    parents.push_back(dialog->GetParent());
    return *m_messageAnswer;
  }
  for (Rule& rule : m_rules) {
    if (!rule.takes(*dialog)) continue;
    // Counted before the answer runs, so a dialog it passes on counts too.
    ++rule.opened;
    return rule.answer(*dialog);
  }
  switch (m_others) {
    case Others::PassOn:
      return wxID_NONE;
    case Others::Fail:
      ADD_FAILURE() << "an unexpected dialog opened: " << typeid(*dialog).name() << " \""
                    << dialog->GetTitle().utf8_string() << "\"";
      return wxID_CANCEL;
    case Others::Cancel:
      break;
  }
  return wxID_CANCEL;
}

}  // namespace QuilloGuiTest
