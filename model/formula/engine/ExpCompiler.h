#pragma once
// Builds an ExpProgram from a formula text with the interpreter's scanner,
// following the interpreter's grammar rule for rule: where the interpreter
// evaluates an operand, the compiler appends the node that will. Constant
// operands are folded as far as folding gives the very value evaluation
// would. A text that does not parse, or nests deeper than the interpreter
// allows, leaves the program without a tree.
#include <string>
#include <vector>

#include "model/formula/engine/DGVurIzu.h"
#include "model/formula/engine/ExpProgram.h"

class ExpCompiler {
 public:
  static void Compile(ExpProgram& program);

 private:
  explicit ExpCompiler(ExpProgram& program) : m_program(program) {}

  int Formula();
  int Expr();
  int ExpMid();
  int Term();
  int Factor();
  // One precedence level: operands of the next tighter level joined by the
  // level's operators, left to right.
  int LeftAssociative(int (ExpCompiler::*operand)(), bool (*isOperator)(int), ExpProgram::Op op);
  int Negation();
  int TextConstant();
  int NamedValue();
  int Condition();
  int BoolExpr();
  int CallForm();
  int KeywordFunction();
  // Registers a name path with its parts classified; a read path is marked
  // for binding when it reaches an item cell over navigation words only.
  int Path(const ExpPath& parts, bool read);

  // Appends a node over the operands, in order.
  int Add(ExpProgram::Op op, int token, const std::vector<int>& operands);
  int AddConstant(ExpProgram::Op op, const ExpVariant& value);
  int AddConstant(ExpProgram::Op op, double number);
  // Replaces the node by the constant it always gives, when it does.
  int Fold(int node);
  bool IsConstant(int node) const;

  ExpProgram& m_program;
  int m_depth = 0;
};
