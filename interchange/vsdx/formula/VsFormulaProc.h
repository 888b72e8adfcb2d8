#pragma once
// Translates formulas between the package drawings' cell language and the
// system's formula language, in both directions. It is a token-level
// rewriter, not a parser: it scans with the formula language's own token
// scanner, copies most tokens through and rewrites names, IF, a few
// functions, numbers written with a unit and references to other shapes
// and the page. Spaces between tokens are not copied.
//
// The package's y axis points up and the model's down, so the formula of a
// vertical cell is turned over on the way: the import measures it from the
// top edge of what the cell is measured in, the export from the bottom.
//
// One instance serves one thread: it holds the state of the translation in
// progress. Only the logs survive from one translation to the next.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "interchange/vsdx/formula/NameTranslations.h"
#include "interchange/vsdx/formula/WordClasses.h"
#include "model/formula/engine/DGVurIzu.h"
#include "model/formula/engine/ExpToken.h"
#include "model/formula/engine/ExpTokenScan.h"
#include "model/import/AngleTurnWatch.h"

class DGItem;
class DGObject;

class VsFormulaProc {
 public:
  // What a cell's number is measured in, shared with the cell store and the
  // package writer: 0 nothing is turned; 1 to 4 a vertical value inside the
  // item, its parent, its text block or the page; 5 an angle of the
  // opposite sense; 6 an angle that follows the item; 7 a negated length.
  static constexpr int kSameSense = 0;
  static constexpr int kItemFrame = 1;
  static constexpr int kParentFrame = 2;
  static constexpr int kTextFrame = 3;
  static constexpr int kPageFrame = 4;
  static constexpr int kOppositeAngle = 5;
  static constexpr int kFollowedAngle = 6;
  static constexpr int kNegatedLength = 7;

  // While a page is read, Sheet.n! names the shape whose ID is n plus the
  // offset the page's shapes were given; while masters are read, n itself.
  void SetSheetIdOffset(unsigned long offset) { m_sheetIdOffset = offset; }
  void SetReadingMaster(bool master) { m_readingMaster = master; }

  // Translates a package formula of the item's cell into the formula
  // language in place, turned over for the vertical kind. False when a name
  // could not be translated: the formula is then empty (the cell keeps its
  // value without a formula) and the failure is logged.
  bool FromVisioFormula(DGItem* item, std::string& formula, int kind);
  // Translates a formula of the object's cell into the package's language
  // in place, turned over for the vertical kind. False when a name has no
  // package spelling: the formula is then empty (no formula is written) and
  // the failure is logged.
  bool ToVisioFormula(int kind, std::string& formula, DGObject* object);

  // The formula the import gives a vertical cell of the kind (1 to 4) whose
  // package cell has none, from its value y; empty for other kinds and for
  // the item frame of a connector.
  static std::string DefaultYFormula(int kind, const DGItem* item, double y);
  // The package formula the export gives a vertical cell of the kind (1 to
  // 4) without a formula, from its value y; empty where there is none.
  static std::string InvertYFormula(int kind, const DGObject* object, double y);

  // One line per formula that failed: "Shape " (or "Shape[Master] "), the
  // item's universal name, " : ", its ID, " : " and the formula; "Unknow
  // Error!" without an item.
  const std::vector<std::string>& GetFailLog() const { return m_failLog; }
  // The vertical formulas turned by the general rule (base minus the
  // formula), which a user may want to check, each after the item's prefix.
  const std::vector<std::string>& GetInvertLog() const { return m_invertLog; }

 private:
  // Scanner: the formula language's tokens over m_input, with the package
  // language's keywords (TNUM, TSTR, ROUND, SETEXP, SETVAL and TRIGGER are
  // names there).
  void SetInput(std::string_view text);
  // Takes the text as the input without copying it; the text is left with
  // the previous input's buffer.
  void SwapInput(std::string& text);
  void NextToken() { m_token = m_failed ? TokEnd : Scan(); }
  // Inline: it runs once for every token of every formula.
  int Scan();
  // Keywords of the formula language that the package language has as
  // ordinary names (or not at all).
  static bool IsPackageName(int token);
  // With the opening quote current: the body of the text constant, up to
  // the closing quote (or the end), which becomes the next token scanned.
  std::string_view ScanString();
  // The current token's text, at most the formula language's token limit.
  std::string_view TokenText() const {
    return std::string_view(m_input).substr(m_tokenStart, std::min<size_t>(m_tokenLength, DGVurIzu::kLexLimit));
  }
  // Back to the start of the input, not failed.
  void Rewind();
  // Ends the translation as failed.
  void Fail();
  // With a name current: its dotted words into m_words; a number after a
  // dot (Sheet.5) ends the name and stays current. False, failed, when
  // anything else follows a dot.
  bool CollectWords();
  void AddWord(std::string_view word) { m_words.push_back(word); }
  // With a name current: where it ends when it is words joined by dots
  // alone and nothing after it goes on with it, so that its bytes say what
  // it is without scanning its words; npos otherwise.
  size_t PlainNameEnd() const;
  // With a plain name current that ends at end: appends its remembered
  // translation and moves past it; false when it is not remembered.
  bool AppendRemembered(const NameTranslations& names, size_t end);
  // After a plain name from start to end was translated into the output
  // from outputStart on: remembers the translation when the translation
  // read no token after the name.
  void Remember(NameTranslations& names, size_t start, size_t end, size_t outputStart);
  // Skips one argument of a call, up to its "," or ")" at the same depth.
  void SkipArgument();
  // True when the whole formula is one call of the token's keyword, such
  // as GUARD(...); the call's inside in inner.
  bool IsWholeCall(std::string_view formula, int token, std::string& inner);
  // The formula with the spaces between its tokens removed.
  std::string Compact(std::string_view formula);

  // Import.
  void TranslateFromVisio();
  void TranslateNumber();
  // With a name current: appends its translation to the output.
  void TranslateName();
  // The same, with a dot after the name's first word.
  void TranslateDottedName();
  // With PI current: PI, with or without its empty parentheses.
  void TranslatePi();
  // Whether a dot follows the current token: a dotted name goes on.
  bool FollowedByDot() const;
  // Whether a name of this one word translates to itself.
  static bool KeepsSpelling(const WordClass& word);
  // With a name current: appends its translation to out and leaves the
  // scanner after it; depth counts the GetRef calls around it. first is the
  // class of the name's first word when the caller has it already.
  void TranslateVisioName(int depth, std::string& out, const WordClass* first = nullptr);
  // The same with the words collected and classified as the class.
  void TranslateClassifiedName(int nameClass, int depth, std::string& out);
  // Whether the translation of a name of the class follows from its words
  // alone: it reads no token after them and nothing of the item.
  static bool FollowsFromWords(int nameClass);
  // The words joined with dots.
  void AppendWords(std::string& out) const;
  int ClassifyVisioName(const WordClass* first);
  std::string TranslateSheetReference();
  std::string TranslateTextSizeCall(std::string_view function);
  std::string TranslateAddOnCall();
  std::string InvertImportedY(const std::string& formula, int kind);

  // Export.
  // The input from its start into the output.
  void TranslateInputToVisio();
  void TranslateToVisio();
  void TranslateNameToVisio();
  // With a name current: appends its translation to the output; whether
  // the translation followed from the words alone (no parent, no call).
  bool TranslateWordsToVisio();
  std::string TranslateStringToVisio(std::string_view body);
  std::string InvertExportedY(const std::string& formula, int kind);

  // The item's parent when it is a group, not the layer or the page.
  static const DGItem* GroupParent(const DGItem& item);
  void LogFailure(const std::string& formula);

  std::string m_input;
  size_t m_pos = 0;
  size_t m_tokenStart = 0;
  size_t m_tokenLength = 0;
  int m_token = 0;
  bool m_failed = false;
  std::string m_output;
  // Whether the angle rewrite would change the input: the translation
  // skips the rewrite when it would not.
  AngleTurnWatch m_angles;
  // The words of the current name, in m_input or in static tables.
  std::vector<std::string_view> m_words;
  WordClasses m_wordClasses;
  NameTranslations m_importedNames;
  NameTranslations m_exportedNames;
  DGItem* m_item = nullptr;
  unsigned long m_sheetIdOffset = 0;
  bool m_readingMaster = false;
  std::vector<std::string> m_failLog;
  std::vector<std::string> m_invertLog;
  // Translates the names held in text constants, so that this one's state
  // survives; made on first use and kept with its remembered words.
  std::unique_ptr<VsFormulaProc> m_textNames;
};

inline bool VsFormulaProc::IsPackageName(int token) {
  switch (token) {
    case TokTnum:
    case TokTstr:
    case TokRound:
    case TokSetexp:
    case TokSetval:
    case TokTrigger:
      return true;
  }
  return false;
}

inline int VsFormulaProc::Scan() {
  const char* text = m_input.c_str();
  if (text[m_pos] == ' ') {
    m_angles.SawSpace();
    while (text[m_pos] == ' ') ++m_pos;
  }
  m_tokenStart = m_pos;
  if (text[m_pos] == '\0') {
    if (m_pos != m_input.size()) m_angles.SawNul();
    m_tokenLength = 0;
    return TokEnd;
  }
  const char* cursor = text + m_pos;
  const int token = ScanExpToken(cursor);
  m_pos = static_cast<size_t>(cursor - text);
  m_tokenLength = m_pos - m_tokenStart;
  m_angles.Saw(token, std::string_view(text + m_tokenStart, m_tokenLength));
  return IsPackageName(token) ? TokIdent : token;
}
