#pragma once
// A formula compiled once: the tree of its operations with its numbers
// parsed, its constant parts folded, its operators and keyword functions
// dispatched by code and its name parts classified. A reference that walks
// from the owner item over navigation words (Parent, Shape<id>, Child<n>,
// PrevShape, NextShape) to one of an item's own cells is bound to that cell;
// the binding is walked again when the owner changes or any item moves in
// its tree. Every other name (section rows, page words, functions) is
// resolved at evaluation as the interpreter resolves it.
//
// Evaluation follows the interpreter step for step: operands in the text's
// order, each written into the same value the interpreter writes it into,
// so results, kinds and error codes are the same. The formula text stays
// the cell's truth; a text that does not parse as a whole is left to the
// interpreter, which reports its error where the text stops making sense.
#include <memory>
#include <string>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "model/core/DGObject.h"
#include "model/formula/cells/FValue.h"
#include "model/formula/engine/DGVurIzu.h"
#include "model/formula/engine/ExpPathWalk.h"
#include "model/formula/engine/ExpProgramPtr.h"

class DGItem;
class FValue;

class ExpProgram {
 public:
  // What a node does with the value it is evaluated into.
  enum class Op : unsigned char {
    Number,  // a number constant
    Text,    // a text constant: kind and text, the rest as it was
    Folded,  // a folded constant: kind, x and text
    Negate,
    Arithmetic,  // token: "+", "-", "*", "/" or "^"
    Compare,     // token: the comparison
    Keyword,     // token: the keyword function
    Name,        // a name read, its arguments the operands
    Condition,   // IF and IFV: condition, taken and untaken branch
    Both,        // "&&" of a condition
    Either,      // "||" of a condition
    Act,         // token: SETF, SETEXP, SETVAL, NOTV or TRIGGER
  };

  struct Node {
    Op op = Op::Number;
    int token = 0;
    int first = -1;  // the first operand
    int next = -1;   // the operand after this one
    int path = -1;   // the name's path
    // Parse routines on the interpreter's stack where a name is resolved or
    // a form acts, which nested evaluations count on.
    int depth = 0;
    ExpVariant constant;
  };

  // The program of the formula; one that only the interpreter can evaluate
  // when the text does not parse as a whole.
  static ExpProgramPtr Compile(const std::string& formula);
  // A program of its own with the same tree, bound to no cell: what Compile
  // gave for the same text, whatever this one has been bound to since.
  ExpProgramPtr Copy() const;

  // Evaluates into result for the cell as DGVurIzu::Interprete evaluates
  // the program's text, which it falls back to where the program cannot
  // run; failures are thrown as DGException.
  void Run(FValue* cell, ExpVariant& result);
  // The number Run would give, computed without a variant, when the
  // program, as bound for the cell now, is numbers only; false otherwise,
  // with nothing evaluated (the binding is brought up to date either way).
  // Cannot fail. Defined here, as it is the steady path of every number
  // cell's evaluation: the checks inline into the cell's call.
  bool RunNumber(FValue* cell, double& number) {
    if (!IsCompiled() || DGVurIzu::S_Nesting + m_maxDepth > DGVurIzu::kMaxNesting) return false;
    DGVurIzu::S_Data = cell;
    BindFor(cell ? cell->GetMaster() : nullptr);
    if (!m_steps.empty()) {
      number = RunSteps();
      return true;
    }
    if (!m_numeric) return false;
    number = Number(m_root);
    return true;
  }

  bool IsCompiled() const { return m_root >= 0; }

 private:
  friend class ExpCompiler;
  class Evaluation;

  // A name path with its parts classified; `cellAt` is the index of the
  // part that names an item cell after navigation only, -1 when the name
  // cannot be bound ahead.
  struct Path {
    ExpPath parts;
    std::vector<ExpPart> classified;
    int cellAt = -1;
    FValue* bound = nullptr;
  };

  explicit ExpProgram(std::string source) : m_source(std::move(source)) {}

  // The constant that the node's subtree always gives, if it does.
  bool ConstantValue(int node, ExpVariant& value);
  // Walks every bindable path from the item again.
  void Bind(DGItem* item);
  void BindFor(DGItem* item) {
    if (item != m_boundItem || DGObject::StructureVersion() != m_boundVersion) Bind(item);
  }
  // A subtree of numbers only: number constants, bound number cells,
  // arithmetic, comparisons, the keyword functions of numbers and conditions
  // over such subtrees. Its value is the number alone, computed without the
  // values' kinds and texts; a condition's "&&" and "||" give 1 or 0.
  bool IsNumeric(int node) const;
  double Number(int node) const;
  // A numeric program flattened into steps run over a stack of numbers, so
  // that the steady path of a cell's evaluation is one loop over a small
  // array instead of a walk over the nodes. Each step's code says all it
  // does, so that one switch runs it. The operators that most formulas use
  // have forms that take their right operand, a number or a plain FFloat
  // cell, from the step itself instead of from the stack, which spares
  // the operand a step of its own.
  enum class Code : unsigned char {
    Push,       // the number
    ReadFloat,  // the cell, known at binding to be a plain FFloat
    Read,       // the cell, any other number cell
    Negate,
    Add,
    Subtract,
    Multiply,
    Divide,
    AddNumber,  // the top and the number
    SubtractNumber,
    MultiplyNumber,
    DivideNumber,
    AddFloat,  // the top and the FFloat cell
    SubtractFloat,
    MultiplyFloat,
    DivideFloat,
    Power,
    Compare,        // token: the comparison
    CompareNumber,  // token: the comparison of the top with the number
    CompareFloat,   // token: the comparison of the top with the FFloat cell
    Unary,          // token: a keyword of one argument
    Binary,         // token: a keyword of two arguments
    Both,           // "&&" of a condition
    Either,         // "||" of a condition
    JumpUnless,     // the step to go on from when the popped number is not above 0
    Jump,           // the step to go on from
    // A condition's comparison of the top with the number or the FFloat cell
    // and the jump on its truth in one step: the top is popped and the run
    // goes on from the target unless the comparison holds.
    JumpUnlessNumber,
    JumpUnlessFloat,
    // The FFloat cell's value and the number: an operation whose left
    // operand is a cell read and whose right one a number (Width*0.5) pushes
    // its result in one step.
    FloatAddNumber,
    FloatSubtractNumber,
    FloatMultiplyNumber,
    FloatDivideNumber,
  };
  struct Step {
    Code code = Code::Push;
    int token = 0;
    int target = 0;  // of a jump
    double number = 0;
    const FValue* cell = nullptr;
  };
  static constexpr size_t kMaxStack = 32;
  // Appends the node's steps; gives the stack the subtree needs.
  size_t Flatten(int node);
  size_t FlattenCondition(const Node& node);
  // The code of an operator's step.
  static Code StepCode(Op op, int token, bool unary);
  // Gives the operator's step its right operand when the step has a form
  // that takes it; false, with the step unchanged, otherwise.
  bool TakeRightOperand(const Node& operand, Step& step) const;
  // Makes the last step, the read of the operation's left operand, push the
  // operation's result when the step has that form; false, with the steps
  // unchanged, otherwise.
  bool FuseIntoRead(const Node& left, const Step& step);
  double RunSteps() const;
  // The bound cell of the path, rebinding first when the tree changed.
  FValue* BoundCell(Path& path, DGItem* item);

  // What RunNumber reads comes first, the few steps of most formulas inside
  // the program: a recalculation of many cells meets each program cold, and
  // a run then waits for one block of memory instead of two in a row.
  DGItem* m_boundItem = nullptr;
  unsigned long m_boundVersion = 0;
  int m_root = -1;
  int m_maxDepth = 0;
  bool m_numeric = false;  // the whole program, as bound now
  // The program has a condition, which leaves a variant's y as the branch
  // taken decides: only the walk over the nodes gives that, so Run leaves
  // such a program's numbers to the cells that want the number alone.
  bool m_conditional = false;
  static constexpr size_t kInlineSteps = 4;
  // Empty when the program is not numeric or too deep.
  boost::container::small_vector<Step, kInlineSteps> m_steps;
  std::string m_source;
  std::vector<Node> m_nodes;
  std::vector<Path> m_paths;
};
