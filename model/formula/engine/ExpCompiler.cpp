/*
 * Compiles the source of a formula into the nodes and paths of an ExpProgram by recursive descent.
 * The tokens come from the shared scanner state of DGVurIzu: a parsing method starts with its
 * first token already in Sym and leaves Sym on the first token after its construct. Methods return
 * the index of the node they built, and operands are built before the node that uses them.
 * Operations on plain numbers are folded into one constant on the way, and a syntax error abandons
 * the whole program.
 */
#include "model/formula/engine/ExpCompiler.h"

#include <algorithm>
#include <initializer_list>

#include "base/DGException.h"
#include "model/formula/engine/ExpArithmetic.h"
#include "model/formula/engine/ExpKeywords.h"
#include "model/formula/engine/ExpSavedState.h"
#include "model/formula/engine/ExpToken.h"
#include "model/formula/engine/ExpValues.h"
#include "model/formula/engine/FormulaWord.h"

namespace {

using Op = ExpProgram::Op;
using V = DGVurIzu;

bool IsAdditive(int token) { return token == TokPlus || token == TokMinus; }
// "^" binds no tighter than "*" and "/", so 2*3^2 groups as (2*3)^2.
bool IsMultiplicative(int token) { return token == TokTimes || token == TokDivide || token == TokPower; }
bool IsAssignmentToken(int token) { return token == TokSetf || token == TokSetexp || token == TokSetval; }

// The item cells that a name reads without anything computed on the way:
// XTrans, the tags, GAng, geometry and the begin and end points (which only
// one-dimensional items have) are left to the resolver.
bool IsPlainItemCell(int code) {
  switch (code) {
    case FW_Width:
    case FW_Height:
    case FW_Angle:
    case FW_GPinX:
    case FW_GPinY:
    case FW_LocPinX:
    case FW_LocPinY:
    case FW_FlipX:
    case FW_FlipY:
    case FW_AlignLeft:
    case FW_AlignCenter:
    case FW_AlignRight:
    case FW_AlignTop:
    case FW_AlignMiddle:
    case FW_AlignBottom:
    case FW_HideText:
      return true;
  }
  return false;
}

}  // namespace

void ExpCompiler::Compile(ExpProgram& program) {
  // A cell may compile its formula in the middle of another evaluation.
  const ExpSavedState saved;
  ExpCompiler compiler(program);
  try {
    // The scanner state is shared, so it must be saved before this reset. The first token is read
    // here because Formula expects it in Sym.
    V::S_Reset(program.m_source.c_str());
    V::Sym = V::S_Get();
    program.m_root = compiler.Formula();
  } catch (const DGException&) {
    // A root of -1 marks a source that did not compile. Nodes and paths added before the error
    // belong to no complete tree, so they go too.
    program.m_root = -1;
    program.m_nodes.clear();
    program.m_paths.clear();
  }
}

int ExpCompiler::Formula() {
  // Only a leading "=" is dropped; a later one is a comparison, so "=Width=1" compares Width with
  // 1.
  if (V::Sym == TokAssign) V::Sym = V::S_Get();
  const int root = Expr();
  // Trailing parts made of ";", "@" and a name are checked for their form but leave no node, as
  // Ident gets no list to fill.
  while (V::Sym == TokSemicolon) {
    V::Sym = V::S_Get();
    V::Expect(TokAt);
    V::Ident(nullptr);
  }
  if (V::Sym != TokEnd) V::GenError(FR_Incomplete);
  return root;
}

int ExpCompiler::Expr() { return LeftAssociative(&ExpCompiler::ExpMid, ExpIsComparison, Op::Compare); }

int ExpCompiler::ExpMid() { return LeftAssociative(&ExpCompiler::Term, IsAdditive, Op::Arithmetic); }

int ExpCompiler::Term() { return LeftAssociative(&ExpCompiler::Factor, IsMultiplicative, Op::Arithmetic); }

// Parses one level of precedence, with `operand` parsing the next tighter one. Folding after each
// operator works from the left: 2+3+Width becomes 5+Width, but Width+2+3 keeps both additions,
// because Width+2 is not constant.
int ExpCompiler::LeftAssociative(int (ExpCompiler::*operand)(), bool (*isOperator)(int), ExpProgram::Op op) {
  int value = (this->*operand)();
  while (isOperator(V::Sym)) {
    const int token = V::Sym;
    V::Sym = V::S_Get();
    const int right = (this->*operand)();
    value = Fold(Add(op, token, {value, right}));
  }
  return value;
}

int ExpCompiler::Factor() {
  // Nested expressions come back through Factor, so this one check bounds the recursion of the
  // parser. Level counts back down on exceptions as well; "((1))" goes three levels deep.
  if (m_depth >= DGVurIzu::kMaxNesting) V::GenError(FR_TooDeep);
  struct Level {
    explicit Level(ExpCompiler& compiler) : c(compiler) {
      c.m_program.m_maxDepth = std::max(c.m_program.m_maxDepth, ++c.m_depth);
    }
    ~Level() { --c.m_depth; }
    ExpCompiler& c;
  } level(*this);
  switch (V::Sym) {
    case TokNumber:
      return AddConstant(Op::Number, V::Single());
    case TokQuote:
      return TextConstant();
    // Parentheses need no node, since the shape of the tree already holds the grouping. GUARD
    // below likewise compiles to its argument alone.
    case TokOpen: {
      V::Sym = V::S_Get();
      const int value = Expr();
      V::Expect(TokClose);
      return value;
    }
    case TokMinus:
      return Negation();
    case TokIdent:
      return NamedValue();
    case TokIf:
    case TokIfv:
      return Condition();
    case TokGuard: {
      V::Sym = V::S_Get();
      V::Expect(TokOpen);
      const int value = Expr();
      V::Expect(TokClose);
      return value;
    }
    case TokSetf:
    case TokSetexp:
    case TokSetval:
    case TokNotv:
    case TokTrigger:
      return CallForm();
  }
  if (!V::IsKeywordFunction(V::Sym)) V::GenError(FR_NoValue);
  return KeywordFunction();
}

// A minus before a number literal belongs to the number, so -2^2 groups as (-2)^2. Before anything
// else it takes in the whole term: -Width^2 is -(Width^2).
int ExpCompiler::Negation() {
  V::Sym = V::S_Get();
  if (V::Sym == TokNumber) return AddConstant(Op::Number, -V::Single());
  return Fold(Add(Op::Negate, 0, {Term()}));
}

int ExpCompiler::TextConstant() {
  V::Sym = V::S_Get2();
  if (V::Sym != TokQuote) V::GenError(FR_Incomplete);
  V::Sym = V::S_Get();
  ExpVariant text;
  // The text is copied before Expect moves the scanner past the closing quote.
  SetText(text, std::string(V::LexString()));
  V::Expect(TokQuote);
  return AddConstant(Op::Text, text);
}

int ExpCompiler::NamedValue() {
  ExpPath parts;
  V::Ident(&parts);
  std::vector<int> arguments;
  if (V::Sym == TokOpen) {
    V::Sym = V::S_Get();
    // Empty parentheses are allowed and give the same node as the bare name.
    if (V::Sym != TokClose) {
      for (;;) {
        arguments.push_back(Expr());
        if (V::Sym != TokComma) break;
        V::Sym = V::S_Get();
      }
    }
    V::Expect(TokClose);
  }
  const int node = Add(Op::Name, 0, arguments);
  m_program.m_nodes[node].path = Path(parts, true);
  return node;
}

// Handles both spellings, IF(c) a; ELSE b; and IFV(c, a, b), and builds the same node from them,
// with operands in the order condition, taken, otherwise. The semicolon that ends the IF form is
// required. The node is not folded, even over constants.
int ExpCompiler::Condition() {
  const bool functionForm = V::Sym == TokIfv;
  V::Sym = V::S_Get();
  V::Expect(TokOpen);
  const int holds = BoolExpr();
  V::Expect(functionForm ? TokComma : TokClose);
  const int taken = Expr();
  if (functionForm) {
    V::Expect(TokComma);
  } else {
    V::Expect(TokSemicolon);
    V::Expect(TokElse);
  }
  const int otherwise = Expr();
  V::Expect(functionForm ? TokClose : TokSemicolon);
  m_program.m_conditional = true;
  return Add(Op::Condition, 0, {holds, taken, otherwise});
}

// "&&" and "||" have equal rank and group from the left: a || b && c is (a || b) && c. They are
// parsed only at this level, not inside parentheses, where Expr does the parsing.
int ExpCompiler::BoolExpr() {
  int holds = Expr();
  while (V::Sym == TokAndAnd || V::Sym == TokOrOr) {
    const Op op = V::Sym == TokAndAnd ? Op::Both : Op::Either;
    V::Sym = V::S_Get();
    const int next = Expr();
    holds = Add(op, 0, {holds, next});
  }
  return holds;
}

// The assignments take a quoted target and a value, NOTV and TRIGGER a target alone. The node is
// not passed to Fold, because it stands for an action to be run and not for a value.
int ExpCompiler::CallForm() {
  const int form = V::Sym;
  V::Sym = V::S_Get();
  ExpPath parts;
  V::QuotedTarget(&parts);
  std::vector<int> operands;
  if (IsAssignmentToken(form)) {
    V::Expect(TokComma);
    operands.push_back(Expr());
  }
  V::Expect(TokClose);
  const int node = Add(Op::Act, form, operands);
  m_program.m_nodes[node].path = Path(parts, false);
  return node;
}

int ExpCompiler::KeywordFunction() {
  const int token = V::Sym;
  const KeywordArity arity = KeywordArityOf(token);
  V::Sym = V::S_Get();
  // A keyword without arguments takes no parentheses and becomes its constant at once.
  if (arity == KeywordArity::None) return AddConstant(Op::Number, KeywordConstant(token));
  V::Expect(TokOpen);
  std::vector<int> operands{Expr()};
  if (arity == KeywordArity::Two) {
    V::Expect(TokComma);
    operands.push_back(Expr());
  } else if (arity == KeywordArity::OneOrMore) {
    while (V::Sym == TokComma) {
      V::Sym = V::S_Get();
      operands.push_back(Expr());
    }
  }
  V::Expect(TokClose);
  const int node = Add(Op::Keyword, token, operands);
  // RAND draws a number each time it runs.
  return token == TokRand ? node : Fold(node);
}

int ExpCompiler::Path(const ExpPath& parts, bool read) {
  ExpProgram::Path path;
  path.parts = parts;
  for (const std::string& part : parts) path.classified.push_back(ExpPathWalk::Classify(part));
  // Looks past navigation parts to the first other part and notes its position if it is a plain
  // item cell: one navigation word and then Width gives 1. Other names leave cellAt unset, as do
  // the targets of CallForm, which are not read.
  for (size_t at = 0; read && at < parts.size(); ++at) {
    const int code = path.classified[at].code;
    if (ExpPathWalk::IsNavigation(code)) continue;
    if (IsPlainItemCell(code)) path.cellAt = static_cast<int>(at);
    break;
  }
  m_program.m_paths.push_back(std::move(path));
  return static_cast<int>(m_program.m_paths.size()) - 1;
}

// Operands form a list: `first` points to the first one and each `next` to the one after. Links
// are indexes because the vector may move its nodes as it grows. A node has a single `next`, so it
// can be an operand of one parent only.
int ExpCompiler::Add(ExpProgram::Op op, int token, const std::vector<int>& operands) {
  ExpProgram::Node node;
  node.op = op;
  node.token = token;
  node.depth = m_depth;
  for (size_t i = 0; i < operands.size(); ++i) {
    if (i == 0) node.first = operands[0];
    if (i + 1 < operands.size()) m_program.m_nodes[operands[i]].next = operands[i + 1];
  }
  m_program.m_nodes.push_back(std::move(node));
  return static_cast<int>(m_program.m_nodes.size()) - 1;
}

int ExpCompiler::AddConstant(ExpProgram::Op op, const ExpVariant& value) {
  const int node = Add(op, 0, {});
  m_program.m_nodes[node].constant = value;
  return node;
}

int ExpCompiler::AddConstant(ExpProgram::Op op, double number) {
  ExpVariant value;
  value.x = number;
  return AddConstant(op, value);
}

// A text constant keeps the x of the value it is evaluated into, and so
// does much that is computed from it: only numbers fold.
bool ExpCompiler::IsConstant(int node) const {
  const Op op = m_program.m_nodes[node].op;
  // Folded counts as well, so that a folded result can be folded again into the operation around
  // it.
  return op == Op::Number || op == Op::Folded;
}

// Must be called right after Add, while the node is still the last one, and the node needs at
// least one operand. For 2+3 the nodes 0, 1 and 2 hold 2, 3 and the sum; afterwards only node 0 is
// left, with 5.
int ExpCompiler::Fold(int node) {
  for (int operand = m_program.m_nodes[node].first; operand >= 0; operand = m_program.m_nodes[operand].next)
    if (!IsConstant(operand)) return node;
  ExpVariant value;
  // The value is worked out while the operands still exist; if there is none, the node stays to be
  // evaluated later.
  if (!m_program.ConstantValue(node, value)) return node;
  // The operands were appended just before the node: the constant takes
  // the first operand's place and the rest goes.
  const int first = m_program.m_nodes[node].first;
  m_program.m_nodes.resize(static_cast<size_t>(first) + 1);
  // A fresh node also clears the link to the next operand, which has just been cut off.
  m_program.m_nodes[first] = ExpProgram::Node{};
  m_program.m_nodes[first].op = Op::Folded;
  m_program.m_nodes[first].constant = std::move(value);
  return first;
}
