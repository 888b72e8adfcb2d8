#pragma once
// The formula interpreter: one static instance for the whole process. Cells
// ask it to evaluate a formula, to collect the cells a formula refers to and
// to rewrite a formula into canonical spelling. Nested uses are bracketed by
// SaveState and ResetState, which push and pop a copy of the whole state.
//
// Formulas are evaluated while they are parsed: a recursive-descent parser
// over a one-token look-ahead scanner, with no syntax tree. Every parse
// routine takes an evaluate flag; with it off the text is only checked, which
// is how untaken branches are skipped and how the dependency scan steps over
// the value of an assignment.
#include <string>
#include <string_view>
#include <vector>

#include "model/formula/engine/ExpVariant.h"
#include "model/formula/engine/ItpEntity.h"

struct ExpPart;
class FValue;
class FFloat;
class FBool;
class FString;
class FVariant;
class DGItem;

// The parts of a dotted name such as Parent.Controls.Row_1.X.
using ExpPath = std::vector<std::string>;

class DGVurIzu {
 public:
  // Evaluates the formula in the cell's context into result; failures are
  // thrown as DGException.
  static bool Interprete(const char* formula, ExpVariant& result, FValue* cell);
  // Registers every cell the cell's formula refers to; false for a null cell.
  static bool BuildDependents(FValue* cell);
  // Rewrites the formula's names into canonical spelling for the item; 2 when
  // the interpreter is busy, else the code of the rewriting (1 on success).
  static int FormatFormula(std::string& formula, DGItem* item);

  // Classifies one part of a name: its vocabulary code and the number glued
  // to a numbered word (Shape12 gives Shape and 12); 0 for a null part.
  static int HashName(const char* part, int& number);
  // Appends the canonical spelling of every part, in order, looking row
  // names up in the item's sections; appends nothing without an item.
  static void NormalizeIdents(const std::vector<std::string>& parts, std::vector<std::string>& canonical, DGItem* item);
  // The object ID of the first shape reference (Shape12.Width gives 12); 0
  // when the text has none.
  static int GetIDFromString(const std::string& text);
  // The control commands of SHAPECMD (those beginning with "c"): args holds
  // every argument of the call, the command text first. 1 when done, 7 for
  // an unknown command, else the command's failure code.
  static int ShapeCmd_Contrl(std::string command, DGItem* item, std::vector<ExpVariant>& args);

  static void SaveState();
  static void ResetState();
  static void ClearState();
  static void SetCheckFlag(bool check);

  static ExpState S_State;
  static bool S_CheckFlag;
  static void* S_Data;

  // Parentheses, unary minus and function arguments nest no deeper than
  // this, counted over nested evaluations too, so that no formula text can
  // exhaust the stack; deeper formulas fail with code 15.
  static constexpr int kMaxNesting = 200;
  // Depth of the parse routines now on the stack, over nested evaluations too.
  static int S_Nesting;
  // Token text copied out of a formula (names, text constants) is cut to this.
  static constexpr int kLexLimit = 254;

 protected:
  // Compiled formulas parse with the scanner and grammar rules, and resolve
  // names and act through the same members.
  friend class ExpCompiler;
  friend class ExpProgram;

  // Scanner.
  static void S_Reset(const char* text);
  static int S_Get();
  static int S_Get2();
  // The text of the previous token, at most kLexLimit bytes; valid until the
  // scanner is reset.
  static std::string_view LexString();
  static void Expect(int code);
  [[noreturn]] static void GenError(int code);

  // Grammar.
  static void VurIzu();
  static void Expr(ExpVariant& value, bool evaluate);
  static void ExpMid(ExpVariant& value, bool evaluate);
  static void Term(ExpVariant& value, bool evaluate);
  static void Factor(ExpVariant& value, bool evaluate);
  static double Single();
  static void TextConstant(ExpVariant& value, bool evaluate);
  static void Negation(ExpVariant& value, bool evaluate);
  static void NamedValue(ExpVariant& value, bool evaluate);
  static void Condition(ExpVariant& value, bool evaluate);
  static void BoolExpr(bool& holds, bool evaluate);
  static void CallForm(ExpVariant& value, bool evaluate);
  static void QuotedTarget(ExpPath* path);
  // Reads a dotted name; with a null path only steps over it.
  static void Ident(ExpPath* path);
  static void AllIdents(const char* formula, std::vector<std::string>& parts);
  static void SkipTextConstant();

  // The mathematical and logical keyword functions, computed by the parser
  // itself; the look-ahead is the keyword.
  static bool IsKeywordFunction(int token);
  static void KeywordFunction(ExpVariant& value, bool evaluate);

  // Names, assignments, notifications, dependencies and spelling, resolved
  // against the item that owns the current cell.
  // A compiled formula hands its parts already classified; the interpreter
  // classifies each as it walks.
  static unsigned ExpGetValue(const ExpPath& path, const std::vector<ExpVariant>& arguments, ExpVariant& result,
                              const std::vector<ExpPart>* classified = nullptr);
  static unsigned ExpSetValue(const ExpPath& path, ExpVariant value, bool asFormula, bool keepFormula);
  static unsigned NotVValue(const ExpPath& path);
  static unsigned Trigger(const ExpPath& path, bool flag);
  static unsigned BuildDep(const ExpPath& path, bool isTarget);
  static int FmtFormula(std::vector<std::string> parts, std::string& formula);

  static std::string S_Buffer;
  static int S_InputLen;
  static int S_BuffPos;
  static char S_ch;
  static int S_Pos;
  static int S_Len;
  static int S_NextPos;
  static int S_NextLen;
  static int Sym;
  static ExpVariant gresult;
  static std::vector<ItpEntity> vecExpStates;
  // The storage of the dependency scan's name path, kept from one scan to
  // the next: a page's cells mostly name paths of a few short parts, which
  // then cost no allocation. A scan nested in another finds it taken and
  // makes its own.
  static ExpPath S_ScanPath;

 private:
  // The setters of the assigning functions, one per kind of cell: each
  // stores the value as SETF, SETVAL or SETEXP asks (in check mode it only
  // validates) and answers 1 or the failure code.
  static unsigned SetFloatValue(FFloat* cell, const ExpVariant& value, bool asFormula, bool keepFormula);
  static unsigned SetBoolValue(FBool* cell, const ExpVariant& value, bool asFormula, bool keepFormula);
  static unsigned SetStringValue(FString* cell, const ExpVariant& value, bool asFormula, bool keepFormula);
  static unsigned SetVariantValue(FVariant* cell, const ExpVariant& value, bool asFormula, bool keepFormula);
  // Hands the value to the setter of the cell's kind.
  static unsigned SetCellValue(FValue* cell, const ExpVariant& value, bool asFormula, bool keepFormula);
};
