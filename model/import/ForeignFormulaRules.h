#pragma once
// What the translators of other programs' formulas share: the canonical
// spelling of a dotted name written inside a text constant, the simple
// forms of a vertical formula over a height that turn over without the
// general rule, how a log line names the item a formula belongs to, and
// the parse log an import writes.
#include <string>
#include <vector>

class DGItem;

namespace ForeignFormula {

// The body of a text constant whose dotted words name cells (the target of
// a SETF, say) in the item's canonical spelling; any other body (one that
// holds more than letters, digits, "_" and dots, such as a label), and
// every body without an item, unchanged.
std::string NormalizeDottedText(const std::string& body, DGItem* item);

// The forms R, R/2, R*n, R*-n, n*R and -n*R over a height reference R,
// written without spaces, measured from the other edge: R*0.25 becomes
// R*0.75, R alone the empty formula, R/2 itself. Kind is the vertical kind
// of the translators (1 the item's frame, 2 the parent's, 3 the text
// block's, 4 the page); Height, Parent.Height and the text block's height
// start a formula only for their own kind, Page.Height for every kind.
// False for any other formula.
bool InvertHeightForm(const std::string& formula, int kind, std::string& out);

// "Shape " (or "Shape[Master] " while masters are read), the item's
// universal name and " : ": how a log line begins.
std::string LogPrefix(const DGItem& item, bool master);

// The lines of an import's parse log: the formulas that failed, then,
// under a note asking the user to check them, the vertical formulas turned
// by the general rule.
std::vector<std::string> ParseLog(const std::vector<std::string>& failed, const std::vector<std::string>& inverted);

// Writes the lines to "ParseLog.txt" when the exception catalogue's
// parse-log switch is on and there are lines; showing the file is the
// program's.
void WriteParseLog(std::vector<std::string> lines);

}  // namespace ForeignFormula
