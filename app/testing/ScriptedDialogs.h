#pragma once
// Answers the modal dialogs a GUI test's commands open, as a user would.
// Each rule names a dialog class and what to do with a dialog of it: work
// its controls and close it with a button without showing it, or show it
// and run a script inside its modal loop. Message boxes, when asked for,
// are answered with one button and their texts kept, before any rule. A dialog no rule
// names fails the test, or is cancelled, or goes on to the hooks registered
// before this one, as the test chooses.
//
//   QuilloGuiTest::ScriptedDialogs dialogs;
//   dialogs.Answer<CZoomDialog>([](CZoomDialog& zoom) { ...; return wxID_OK; });
//   RunCommand(...);
//   EXPECT_EQ(dialogs.Opened<CZoomDialog>(), 1);
#include <wx/dialog.h>
#include <wx/modalhook.h>

#include <functional>
#include <optional>
#include <typeindex>
#include <utility>
#include <vector>

namespace QuilloGuiTest {

class ScriptedDialogs : public wxModalDialogHook {
 public:
  // What becomes of a dialog no rule names: the test fails (and the dialog
  // is cancelled), it is cancelled, or the hooks registered before answer
  // it (and it is shown when none does).
  enum class Others { Fail, Cancel, PassOn };

  explicit ScriptedDialogs(Others others = Others::Fail);
  ~ScriptedDialogs() override;
  ScriptedDialogs(const ScriptedDialogs&) = delete;
  ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

  // Each dialog of class D is worked by the answer without being shown;
  // the answer returns the button that closes it (wxID_NONE passes it on to
  // the hooks registered before, and shows it when none answers). Rules are
  // tried in the order given; a later rule for the same class replaces the
  // earlier one in its place.
  template <class D>
  ScriptedDialogs& Answer(std::function<int(D&)> answer);
  // Each dialog of class D is closed with the button as it opens.
  template <class D>
  ScriptedDialogs& Answer(int button) {
    return Answer<D>([button](D&) { return button; });
  }
  // Each dialog of class D is shown and the script runs inside its modal
  // loop; a dialog the script leaves open is then cancelled.
  template <class D>
  ScriptedDialogs& WhileShown(std::function<void(D&)> script);
  // Message boxes are closed with the button, whatever the rules say; their
  // texts, titles and parent windows are kept in order.
  ScriptedDialogs& AnswerMessages(int button = wxID_OK);
  // Drops every rule: dialogs go as the others do.
  void ForgetRules() { m_rules.clear(); }
  void SetOthers(Others others) { m_others = others; }

  // How many dialogs of class D its rule took.
  template <class D>
  int Opened() const {
    const Rule* rule = RuleFor(typeid(D));
    return rule ? rule->opened : 0;
  }

  std::vector<wxString> messages;
  std::vector<wxString> titles;
  std::vector<wxWindow*> parents;

 protected:
  int Enter(wxDialog* dialog) override;
  void Exit(wxDialog* /*dialog*/) override {}

 private:
  struct Rule {
    std::type_index kind;
    std::function<bool(wxDialog&)> takes;
    std::function<int(wxDialog&)> answer;
    int opened = 0;
  };

  void AddRule(Rule rule);
  const Rule* RuleFor(std::type_index kind) const;
  // Shows the dialog and runs the script once its modal loop runs.
  static int RunWhileShown(wxDialog& dialog, std::function<void()> script);

  std::vector<Rule> m_rules;
  std::optional<int> m_messageAnswer;
  Others m_others;
};

template <class D>
ScriptedDialogs& ScriptedDialogs::Answer(std::function<int(D&)> answer) {
  AddRule({typeid(D), [](wxDialog& dialog) { return dynamic_cast<D*>(&dialog) != nullptr; },
           [answer = std::move(answer)](wxDialog& dialog) { return answer(dynamic_cast<D&>(dialog)); }});
  return *this;
}

template <class D>
ScriptedDialogs& ScriptedDialogs::WhileShown(std::function<void(D&)> script) {
  return Answer<D>(
      [script = std::move(script)](D& dialog) { return RunWhileShown(dialog, [script, &dialog] { script(dialog); }); });
}

}  // namespace QuilloGuiTest
