/*
 * Runs a compiled formula for a cell, either by walking its nodes with ExpVariant values or, when
 * the whole tree is numeric, by computing plain doubles. Bind ties the program to one item: it
 * resolves the paths to cells, then decides from those cells whether the tree is numeric, then
 * flattens it into steps for a small stack machine. Steps and paths hold plain pointers to the
 * item's cells, so they hold good only for the item and structure version they were bound for. Run
 * hands the formula text to the interpreter when there is no tree or the nesting would go too
 * deep. An operator has to give the same number in the walk, in Number and in RunSteps.
 */
#include "model/formula/engine/ExpProgram.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>

#include "base/DGException.h"
#include "model/core/DGItem.h"
#include "model/formula/cells/FFloat.h"
#include "model/formula/engine/ExpArithmetic.h"
#include "model/formula/engine/ExpCellNames.h"
#include "model/formula/engine/ExpCompiler.h"
#include "model/formula/engine/ExpKeywords.h"
#include "model/formula/engine/ExpToken.h"
#include "model/formula/engine/ExpValues.h"

namespace {

// Sets the interpreter's nesting count for a call out of the program (a
// name resolved, a form acting) to what the interpreter's would be there,
// so that evaluations nested in the call meet the same limit.
class NestingAt {
 public:
  // The count is global, so it is put back by the destructor, which also runs when the call leaves
  // by an exception. With a base of 2 and a node depth of 3, the call sees 5.
  explicit NestingAt(int depth) : m_saved(std::exchange(DGVurIzu::S_Nesting, depth)) {}
  ~NestingAt() { DGVurIzu::S_Nesting = m_saved; }
  NestingAt(const NestingAt&) = delete;
  NestingAt& operator=(const NestingAt&) = delete;

 private:
  int m_saved;
};

// Any token but the four named ones computes a power, so only arithmetic operators may come here.
// The result replaces the left value.
void ApplyArithmetic(int token, ExpVariant& left, const ExpVariant& right) {
  switch (token) {
    case TokPlus:
      return ExpAdd(left, right, false);
    case TokMinus:
      return ExpAdd(left, right, true);
    case TokTimes:
      return ExpMultiply(left, right);
    case TokDivide:
      return ExpDivide(left, right);
    default:
      return ExpPower(left, right);
  }
}

// The operators on two numbers as ExpAdd, ExpMultiply, ExpDivide and
// ExpPower compute them, the comparisons and the keywords of two numbers.
double BinaryNumber(ExpProgram::Op op, int token, double left, double right) {
  // The op is tested before the token: only what is left after these tests is arithmetic, where an
  // unlisted token means a power.
  if (op == ExpProgram::Op::Keyword) return KeywordBinary(token, left, right);
  if (op == ExpProgram::Op::Both) return ExpBothNumbers(left, right);
  if (op == ExpProgram::Op::Either) return ExpEitherNumbers(left, right);
  if (op == ExpProgram::Op::Compare) return ExpCompare(token, left, right) ? 1 : 0;
  switch (token) {
    case TokPlus:
      return left + right;
    case TokMinus:
      return left - right;
    case TokTimes:
      return left * right;
    case TokDivide:
      return ExpQuotient(left, right);
    default:
      return std::pow(left, right);
  }
}

// The value of a step's FFloat cell, read without a virtual call.
double FloatOf(const FValue* cell) { return static_cast<const FFloat*>(cell)->FFloat::ResultFloat(); }

}  // namespace

// One run of a program for a cell: the interpreter's parse routines turned
// into a walk over the nodes, writing into the same values.
class ExpProgram::Evaluation {
 public:
  // The cell may be null, as when ConstantValue tries a node; there is then no item to bind names
  // for.
  Evaluation(ExpProgram& program, FValue* cell)
      : m_program(program), m_item(cell ? cell->GetMaster() : nullptr), m_base(DGVurIzu::S_Nesting) {}

  // Evaluates a node into a value that already holds something. What a node does not set stays as
  // it was, so the value passed in can show in the result, and operands must be evaluated into the
  // same values as in the interpreter.
  void Eval(int index, ExpVariant& value) {
    const Node& node = m_program.m_nodes[index];
    switch (node.op) {
      case Op::Number:
        return SetNumber(value, node.constant.x);
      case Op::Text:
        // x is left alone: a text evaluated into a value with x 4 still has x 4.
        value.kind = ExpVariant::Text;
        value.text = node.constant.text;
        return;
      case Op::Folded:
        value.kind = node.constant.kind;
        value.x = node.constant.x;
        value.text = node.constant.text;
        return;
      case Op::Negate:
        Eval(node.first, value);
        TextToNumber(value);
        value.x = -value.x;
        return;
      case Op::Arithmetic: {
        Eval(node.first, value);
        ExpVariant right;
        Eval(Next(node.first), right);
        return ApplyArithmetic(node.token, value, right);
      }
      // Only x is compared and only x is replaced; kind and text stay those of the left operand.
      case Op::Compare: {
        Eval(node.first, value);
        ExpVariant right;
        Eval(Next(node.first), right);
        value.x = ExpCompare(node.token, value.x, right.x) ? 1 : 0;
        return;
      }
      case Op::Keyword:
        return Keyword(node, value);
      case Op::Name:
        return Name(node, value);
      case Op::Condition:
        return Condition(node, value);
      case Op::Act:
        return Act(node, value);
      case Op::Both:
      case Op::Either:
        break;  // only inside a condition
    }
  }

 private:
  int Next(int index) const { return m_program.m_nodes[index].next; }

  void Keyword(const Node& node, ExpVariant& value) {
    Eval(node.first, value);
    switch (KeywordArityOf(node.token)) {
      case KeywordArity::One:
        return ApplyKeywordUnary(node.token, value);
      case KeywordArity::Two: {
        ExpVariant second;
        Eval(Next(node.first), second);
        return ApplyKeywordBinary(node.token, value, second);
      }
      default:
        break;
    }
    // SUM turns its first argument into a number here because that argument becomes the running
    // value; the later ones go through AccumulateKeyword. AND and OR start from the first argument
    // as it is.
    if (node.token == TokSum) TextToNumber(value);
    for (int operand = Next(node.first); operand >= 0; operand = Next(operand)) {
      ExpVariant next;
      Eval(operand, next);
      AccumulateKeyword(node.token, value, next);
    }
  }

  // Every argument is evaluated into the value before the name is read, as
  // the interpreter does; a bound cell is read without walking the path.
  void Name(const Node& node, ExpVariant& value) {
    std::vector<ExpVariant> arguments;
    for (int argument = node.first; argument >= 0; argument = Next(argument)) {
      // All arguments go through the same value, so each one starts from what the one before left
      // behind; the list keeps a copy of each.
      Eval(argument, value);
      arguments.push_back(value);
    }
    Path& path = m_program.m_paths[node.path];
    if (path.cellAt >= 0) {
      // A path that could be bound but reached no cell for this item falls through to the full
      // lookup, which gives the value or the failure code.
      if (const FValue* cell = m_program.BoundCell(path, m_item)) return ReadCellValue(*cell, false, value);
    }
    const NestingAt nesting(m_base + node.depth);
    const unsigned code = DGVurIzu::ExpGetValue(path.parts, arguments, value, &path.classified);
    if (code != FR_Done) DGVurIzu::GenError(static_cast<int>(code));
  }

  // The untaken branch is not evaluated; the interpreter's value of an
  // untaken IF branch is replaced by the other branch's whole value.
  void Condition(const Node& node, ExpVariant& value) {
    const int taken = Next(node.first);
    // The two branches differ in where they start: the taken one is evaluated into the incoming
    // value and may keep parts of it, the other into a fresh value that then replaces everything,
    // y included.
    if (Holds(node.first)) return Eval(taken, value);
    ExpVariant otherwise;
    Eval(Next(taken), otherwise);
    value = std::move(otherwise);
  }

  // Every operand of "&&" and "||" is evaluated, left to right.
  bool Holds(int index) {
    const Node& node = m_program.m_nodes[index];
    if (node.op == Op::Both || node.op == Op::Either) {
      const bool left = Holds(node.first);
      ExpVariant right;
      // Evaluated before the operators below can cut it short, so its effects and failures come
      // about even when the left side has already settled the answer.
      Eval(Next(node.first), right);
      return node.op == Op::Both ? left && right.x > 0 : left || right.x > 0;
    }
    ExpVariant first;
    Eval(index, first);
    return first.x > 0;
  }

  void Act(const Node& node, ExpVariant& value) {
    // A form without an operand passes the incoming value on unchanged.
    if (node.first >= 0) Eval(node.first, value);
    const ExpPath& path = m_program.m_paths[node.path].parts;
    const NestingAt nesting(m_base + node.depth);
    unsigned code = FR_Done;
    switch (node.token) {
      case TokSetf:
        code = DGVurIzu::ExpSetValue(path, value, false, false);
        break;
      case TokSetexp:
        code = DGVurIzu::ExpSetValue(path, value, true, false);
        break;
      case TokSetval:
        code = DGVurIzu::ExpSetValue(path, value, false, true);
        break;
      case TokNotv:
        code = DGVurIzu::NotVValue(path);
        break;
      default:
        code = DGVurIzu::Trigger(path, false);
        break;
    }
    if (code != FR_Done) DGVurIzu::GenError(static_cast<int>(code));
    // Whatever the form did, its own value in the formula is the number 1.
    SetNumber(value, 1);
  }

  ExpProgram& m_program;
  DGItem* m_item;
  int m_base;  // the interpreter's nesting count when the run began
};

// The delete stands where the class is complete; through an incomplete type the destructor would
// not be sure to run.
void ExpProgramDeleter::operator()(ExpProgram* program) const { delete program; }

// Gives a program for any text: one that does not parse comes back without a tree, and Run then
// leaves it to the interpreter.
ExpProgramPtr ExpProgram::Compile(const std::string& formula) {
  ExpProgramPtr program(new ExpProgram(formula));
  ExpCompiler::Compile(*program);
  return program;
}

// The copy shares the compiled tree's content but none of the binding. Bound cells, and the steps
// that point to them, belong to the first program's item, while the copy may run for another, so
// it starts unbound and not numeric.
ExpProgramPtr ExpProgram::Copy() const {
  ExpProgramPtr copy(new ExpProgram(*this));
  copy->m_boundItem = nullptr;
  copy->m_boundVersion = 0;
  copy->m_numeric = false;
  copy->m_steps.clear();
  for (Path& path : copy->m_paths) path.bound = nullptr;
  return copy;
}

void ExpProgram::Run(FValue* cell, ExpVariant& result) {
  // A number obtained here ends the run before the interpreter's global state is touched below and
  // before any node is walked.
  if (double number = 0; !m_conditional && RunNumber(cell, number)) return SetNumber(result, number);
  // Deeper than the interpreter allows from here: the interpreter fails at
  // the very place, after the same effects.
  if (!IsCompiled() || DGVurIzu::S_Nesting + m_maxDepth > DGVurIzu::kMaxNesting) {
    DGVurIzu::Interprete(m_source.c_str(), result, cell);
    return;
  }
  // The names the walk resolves start from the cell, whatever evaluation
  // ran last.
  DGVurIzu::S_Data = cell;
  DGVurIzu::S_State = ExpEvaluating;
  // Like the interpreter, a failing evaluation leaves the result untouched.
  ExpVariant value = result;
  Evaluation(*this, cell).Eval(m_root, value);
  result = std::move(value);
  DGVurIzu::S_State = ExpIdle;
}

// Decides whether a node can be folded. A lone text fails: it leaves x alone, so the two runs end
// with the different x they began with.
bool ExpProgram::ConstantValue(int node, ExpVariant& value) {
  // Evaluated from two unlike values: a constant gives the same kind, x and
  // text from both and leaves y alone, so a single constant node can stand
  // for it whatever value it is evaluated into.
  ExpVariant from[2];
  from[1].kind = ExpVariant::Text;
  from[1].x = -7.25;
  from[1].y = 3.5;
  from[1].text = "constant";
  ExpVariant result[2] = {from[0], from[1]};
  try {
    for (int i = 0; i < 2; ++i) Evaluation(*this, nullptr).Eval(node, result[i]);
  } catch (const DGException&) {
    // A node that throws is not folded, so the failure comes when the formula runs.
    return false;
  }
  for (int i = 0; i < 2; ++i)
    if (result[i].y != from[i].y) return false;
  if (result[0].kind != result[1].kind || result[0].text != result[1].text) return false;
  // NaN is unequal to itself, so without the second test an operand that always gives NaN would
  // count as changing.
  const bool sameX = result[0].x == result[1].x || (std::isnan(result[0].x) && std::isnan(result[1].x));
  if (!sameX) return false;
  value = std::move(result[0]);
  return true;
}

// Binding comes before the read because it rewrites the pointer. Null means that the path reaches
// no cell from this item.
FValue* ExpProgram::BoundCell(Path& path, DGItem* item) {
  BindFor(item);
  return path.bound;
}

// The order matters: IsNumeric asks the bound cells for their kind and Flatten copies their
// pointers into the steps, so both have to follow the loop over the paths. A null item leaves the
// paths unbound.
void ExpProgram::Bind(DGItem* item) {
  m_boundItem = item;
  m_boundVersion = DGObject::StructureVersion();
  for (Path& path : m_paths) {
    if (path.cellAt < 0) continue;
    path.bound = nullptr;
    DGItem* at = item;
    const size_t cellAt = static_cast<size_t>(path.cellAt);
    // The parts left include the current one: with three parts and the cell at index 2, the two
    // steps see 3 and then 2. The first failing step ends the walk, and the path stays unbound.
    for (size_t i = 0; at && i < cellAt; ++i)
      if (ExpPathWalk::Step(path.classified[i], path.parts.size() - i, ExpPathWalk::kReading, at) != FR_Done)
        at = nullptr;
    if (at) path.bound = ExpCellNames::ItemCell(*at, path.classified[cellAt].code);
  }
  m_numeric = IsCompiled() && IsNumeric(m_root);
  m_steps.clear();
  // Flatten runs only on a numeric tree, since it relies on every name being bound. If it needs
  // more stack than RunSteps has, the steps are dropped while m_numeric stays true; Number can
  // still compute the tree from its nodes.
  if (m_numeric && Flatten(m_root) > kMaxStack) m_steps.clear();
}

// True when each node below gives a plain number, so that doubles can stand in for ExpVariant
// values. The answer depends on the current binding and is worked out anew by Bind.
bool ExpProgram::IsNumeric(int index) const {
  const Node& node = m_nodes[index];
  for (int operand = node.first; operand >= 0; operand = m_nodes[operand].next)
    if (!IsNumeric(operand)) return false;
  switch (node.op) {
    case Op::Number:
    case Op::Negate:
    case Op::Arithmetic:
    case Op::Compare:
    case Op::Condition:
    case Op::Both:
    case Op::Either:
      return true;
    case Op::Folded:
      return node.constant.kind == ExpVariant::Number;
    case Op::Keyword: {
      const KeywordArity arity = KeywordArityOf(node.token);
      // TNUM and TSTR convert whole values and are not computed by KeywordUnary. SUM, AND and OR,
      // which take one or more arguments, are left to the walk as well.
      return (arity == KeywordArity::One && node.token != TokTnum && node.token != TokTstr) ||
             arity == KeywordArity::Two;
    }
    case Op::Name: {
      const FValue* cell = m_paths[node.path].bound;
      // A name with arguments is left to the walk, which evaluates them before reading.
      return node.first < 0 && cell && cell->GetKind() == FValue::Kind::Number;
    }
    default:
      return false;
  }
}

// The numeric subtree's value, as the values would carry it.
double ExpProgram::Number(int index) const {
  const Node& node = m_nodes[index];
  switch (node.op) {
    case Op::Negate:
      return -Number(node.first);
    case Op::Name:
      return m_paths[node.path].bound->ResultFloat();
    case Op::Condition: {
      const int taken = m_nodes[node.first].next;
      return Number(node.first) > 0 ? Number(taken) : Number(m_nodes[taken].next);
    }
    case Op::Arithmetic:
    case Op::Compare:
    case Op::Keyword:
    case Op::Both:
    case Op::Either:
      break;
    default:
      return node.constant.x;
  }
  // The left operand gets its own statement because C++ does not fix the order in which a call's
  // arguments are evaluated.
  const double left = Number(node.first);
  if (node.op == Op::Keyword && node.first >= 0 && m_nodes[node.first].next < 0) return KeywordUnary(node.token, left);
  return BinaryNumber(node.op, node.token, left, Number(m_nodes[node.first].next));
}

// Appends the node's steps, operands first, and returns the most values held at once. For a * (b +
// c) with cells that are not exactly FFloat, b + c needs 2 and the whole 3, as a waits below; with
// FFloat cells, c is read by the addition itself and 2 are enough.
size_t ExpProgram::Flatten(int index) {
  const Node& node = m_nodes[index];
  Step step;
  step.token = node.token;
  switch (node.op) {
    case Op::Name:
      step.cell = m_paths[node.path].bound;
      // Exactly an FFloat: its value is read without a virtual call.
      step.code = typeid(*step.cell) == typeid(FFloat) ? Code::ReadFloat : Code::Read;
      m_steps.push_back(step);
      return 1;
    case Op::Condition:
      return FlattenCondition(node);
    case Op::Negate:
    case Op::Arithmetic:
    case Op::Compare:
    case Op::Keyword:
    case Op::Both:
    case Op::Either:
      break;
    default:
      step.number = node.constant.x;
      m_steps.push_back(step);
      return 1;
  }
  const size_t left = Flatten(node.first);
  const int second = m_nodes[node.first].next;
  const bool unary = node.op == Op::Negate || (node.op == Op::Keyword && second < 0);
  step.code = StepCode(node.op, node.token, unary);
  if (unary) {
    m_steps.push_back(step);
    return left;
  }
  // A right operand that is a constant or a plain FFloat becomes part of the operator's step and
  // takes no stack. If the left one is a plain FFloat too, x + 5 shrinks to the single step
  // FloatAddNumber.
  if (TakeRightOperand(m_nodes[second], step)) {
    if (!FuseIntoRead(m_nodes[node.first], step)) m_steps.push_back(step);
    return left;
  }
  // The extra one is the left value, which waits while the right operand is computed.
  const size_t right = 1 + Flatten(second);
  m_steps.push_back(step);
  return std::max(left, right);
}

bool ExpProgram::FuseIntoRead(const Node& left, const Step& step) {
  // Only a name's own read: the last step of another subtree, a condition's
  // branch, may be a read that a jump goes past.
  Step& read = m_steps.back();
  if (left.op != Op::Name || read.code != Code::ReadFloat) return false;
  switch (step.code) {
    case Code::AddNumber:
      read.code = Code::FloatAddNumber;
      break;
    case Code::SubtractNumber:
      read.code = Code::FloatSubtractNumber;
      break;
    case Code::MultiplyNumber:
      read.code = Code::FloatMultiplyNumber;
      break;
    case Code::DivideNumber:
      read.code = Code::FloatDivideNumber;
      break;
    default:
      return false;
  }
  read.number = step.number;
  return true;
}

bool ExpProgram::TakeRightOperand(const Node& operand, Step& step) const {
  const bool number = operand.op == Op::Number || operand.op == Op::Folded;
  const FValue* cell = operand.op == Op::Name ? m_paths[operand.path].bound : nullptr;
  // The type has to match exactly, as FloatOf requires. Other cells get a Read step of their own,
  // with the virtual call.
  if (!number && !(cell && typeid(*cell) == typeid(FFloat))) return false;
  Code code = step.code;
  switch (step.code) {
    case Code::Add:
      code = number ? Code::AddNumber : Code::AddFloat;
      break;
    case Code::Subtract:
      code = number ? Code::SubtractNumber : Code::SubtractFloat;
      break;
    case Code::Multiply:
      code = number ? Code::MultiplyNumber : Code::MultiplyFloat;
      break;
    case Code::Divide:
      code = number ? Code::DivideNumber : Code::DivideFloat;
      break;
    case Code::Compare:
      code = number ? Code::CompareNumber : Code::CompareFloat;
      break;
    default:
      // Power, the two-number keywords, Both and Either have no form with a built-in operand; the
      // step is unchanged and the caller flattens the operand.
      return false;
  }
  step.code = code;
  if (number) step.number = operand.constant.x;
  step.cell = cell;
  return true;
}

// The holds steps leave 1 or 0 on the stack, which the jump pops; only the
// taken branch's steps run and leave its number. A comparison with a
// number or a cell of its own, as most conditions are, jumps itself.
size_t ExpProgram::FlattenCondition(const Node& node) {
  const int taken = m_nodes[node.first].next;
  const int otherwise = m_nodes[taken].next;
  const size_t holds = Flatten(node.first);
  Step& last = m_steps.back();
  if (last.code == Code::CompareNumber || last.code == Code::CompareFloat)
    last.code = last.code == Code::CompareNumber ? Code::JumpUnlessNumber : Code::JumpUnlessFloat;
  else
    m_steps.push_back({Code::JumpUnless});
  // Kept as an index, not a reference, because the steps appended below may move the vector's
  // storage.
  const size_t unless = m_steps.size() - 1;
  const size_t takenStack = Flatten(taken);
  const size_t jump = m_steps.size();
  m_steps.push_back({Code::Jump});
  // Both jumps are filled in once their targets are known. IF(a > 1, b, c) over plain FFloat cells
  // gives 0 read a, 1 JumpUnlessNumber to 4, 2 read b, 3 Jump to 5, 4 read c; 5 is the end of the
  // list.
  m_steps[unless].target = static_cast<int>(m_steps.size());
  const size_t otherwiseStack = Flatten(otherwise);
  m_steps[jump].target = static_cast<int>(m_steps.size());
  // No extra place is needed for the branches: the condition's value is popped before either runs,
  // and only one of them does.
  return std::max({holds, takenStack, otherwiseStack});
}

ExpProgram::Code ExpProgram::StepCode(Op op, int token, bool unary) {
  switch (op) {
    case Op::Negate:
      return Code::Negate;
    case Op::Both:
      return Code::Both;
    case Op::Either:
      return Code::Either;
    case Op::Compare:
      return Code::Compare;
    case Op::Keyword:
      return unary ? Code::Unary : Code::Binary;
    default:
      break;
  }
  switch (token) {
    case TokPlus:
      return Code::Add;
    case TokMinus:
      return Code::Subtract;
    case TokTimes:
      return Code::Multiply;
    case TokDivide:
      return Code::Divide;
    default:
      return Code::Power;
  }
}

// Number's computation, step for step. The top of the stack stays in a
// register: a value pushed moves the old top below it.
double ExpProgram::RunSteps() const {
  double below[kMaxStack];
  size_t depth = 0;
  // This 0 is no operand. The first push moves it below, which gives a jump that pops the only
  // value something to take back.
  double top = 0;
  const Step* const first = m_steps.data();
  const Step* const end = first + m_steps.size();
  for (const Step* at = first; at != end;) {
    // Advanced before the switch, so that a jump can simply overwrite it.
    const Step& step = *at++;
    double pushed = 0;
    switch (step.code) {
      case Code::Push:
        pushed = step.number;
        break;
      case Code::ReadFloat:
        pushed = FloatOf(step.cell);
        break;
      case Code::Read:
        pushed = step.cell->ResultFloat();
        break;
      case Code::FloatAddNumber:
        pushed = FloatOf(step.cell) + step.number;
        break;
      case Code::FloatSubtractNumber:
        pushed = FloatOf(step.cell) - step.number;
        break;
      case Code::FloatMultiplyNumber:
        pushed = FloatOf(step.cell) * step.number;
        break;
      case Code::FloatDivideNumber:
        pushed = ExpQuotient(FloatOf(step.cell), step.number);
        break;
      case Code::Negate:
        top = -top;
        continue;
      case Code::Unary:
        top = KeywordUnary(step.token, top);
        continue;
      case Code::Add:
        // The value below is the left operand and the top the right one, which matters for
        // subtraction, division, power and comparison.
        top = below[--depth] + top;
        continue;
      case Code::Subtract:
        top = below[--depth] - top;
        continue;
      case Code::Multiply:
        top = below[--depth] * top;
        continue;
      case Code::Divide:
        top = ExpQuotient(below[--depth], top);
        continue;
      case Code::AddNumber:
        top += step.number;
        continue;
      case Code::SubtractNumber:
        top -= step.number;
        continue;
      case Code::MultiplyNumber:
        top *= step.number;
        continue;
      case Code::DivideNumber:
        top = ExpQuotient(top, step.number);
        continue;
      case Code::AddFloat:
        top += FloatOf(step.cell);
        continue;
      case Code::SubtractFloat:
        top -= FloatOf(step.cell);
        continue;
      case Code::MultiplyFloat:
        top *= FloatOf(step.cell);
        continue;
      case Code::DivideFloat:
        top = ExpQuotient(top, FloatOf(step.cell));
        continue;
      case Code::Power:
        top = std::pow(below[--depth], top);
        continue;
      case Code::Compare:
        top = ExpCompare(step.token, below[--depth], top) ? 1 : 0;
        continue;
      case Code::CompareNumber:
        top = ExpCompare(step.token, top, step.number) ? 1 : 0;
        continue;
      case Code::CompareFloat:
        top = ExpCompare(step.token, top, FloatOf(step.cell)) ? 1 : 0;
        continue;
      case Code::Binary:
        top = KeywordBinary(step.token, below[--depth], top);
        continue;
      case Code::Both:
        top = ExpBothNumbers(below[--depth], top);
        continue;
      case Code::Either:
        top = ExpEitherNumbers(below[--depth], top);
        continue;
      case Code::JumpUnless:
        // Written as a negation so that NaN goes to the other branch, as it does in Number and
        // Holds.
        if (!(top > 0)) at = first + step.target;
        top = below[--depth];
        continue;
      case Code::JumpUnlessNumber:
        if (!ExpCompare(step.token, top, step.number)) at = first + step.target;
        top = below[--depth];
        continue;
      case Code::JumpUnlessFloat:
        if (!ExpCompare(step.token, top, FloatOf(step.cell))) at = first + step.target;
        top = below[--depth];
        continue;
      case Code::Jump:
        at = first + step.target;
        // The taken branch's number stays on top as the value of the whole condition.
        continue;
    }
    // Only the codes that left the switch by break get here; the others have already updated the
    // top.
    below[depth++] = top;
    top = pushed;
  }
  return top;
}
