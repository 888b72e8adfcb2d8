#pragma once
// Rewrites the formulas of an imported XML drawing into the system's formula
// language. It is a token-level rewriter, not a parser: it scans the foreign
// text, copies every token in order and rewrites only names (cell names,
// references to other shapes and to the page), IF, strings and numbers
// followed by a unit. Names the formula language does not know make the
// formula fail: the caller keeps the cell's value without a formula, and
// the formula goes into the failure log that the user is shown.
//
// For a cell whose value is a vertical position, the translated formula is
// rewritten once more so that it measures from the top edge (the drawing's
// y axis points up, the model's down); rewrites by the general rule go into
// the inversion log so that the user can check them.
#include <map>
#include <string>
#include <vector>

class DGItem;

class DrawingFormulaTranslator {
 public:
  // Vertical kinds: what a vertical value is measured in. 0 is no vertical
  // value; 1 the item's own frame; 2 the parent's; 3 the text block's; 4
  // the page.
  static constexpr int kNotVertical = 0;
  static constexpr int kItemFrame = 1;
  static constexpr int kParentFrame = 2;
  static constexpr int kTextFrame = 3;
  static constexpr int kPageFrame = 4;
  // Not vertical but an angle cell: its value turns from radians too.
  static constexpr int kAngleCell = 5;

  // What the formula being translated belongs to.
  struct Context {
    // The item being built; null translates nothing.
    DGItem* item = nullptr;
    // True while the masters are built.
    bool master = false;
    // The drawing's shape IDs on the current page to the IDs of their items.
    const std::map<int, unsigned long>* shapeIds = nullptr;
  };

  // True with the translated formula, its angles in degrees (and for kinds
  // 1 to 4 inverted); false
  // with the formula emptied, the failure counted and logged.
  bool Convert(std::string& formula, int kind, const Context& context);
  // While set, SETATREF becomes GUARD (the text block's pin cells).
  void SetTextPinMode(bool on) { m_textPinMode = on; }

  // The drawing keeps a control handle's hidden behaviours as codes 5 to 9;
  // the model keeps the behaviour (0 to 4) and a visibility formula apart.
  // Rewrites the behaviour in place and fills the visibility formula when a
  // hidden code was found.
  static void SeekBehaviFormula(std::string& behaviour, std::string& visibility);

  int GetFailCount() const { return m_failCount; }
  const std::vector<std::string>& GetFailLog() const { return m_failLog; }
  const std::vector<std::string>& GetInvertLog() const { return m_invertLog; }

 private:
  // A translation of one formula; false when it failed.
  bool Translate(const std::string& formula, const Context& context, std::string& out);
  // Rewrites a translated formula to measure from the top for the kind.
  std::string InvertYAxis(const std::string& formula, int kind, const Context& context);
  // The prefix of log lines: "Shape " (or "Shape[Master] "), the item's
  // universal name and " : "; empty without an item.
  static std::string LogPrefix(const Context& context);

  int m_failCount = 0;
  bool m_textPinMode = false;
  std::vector<std::string> m_failLog;
  std::vector<std::string> m_invertLog;
};
