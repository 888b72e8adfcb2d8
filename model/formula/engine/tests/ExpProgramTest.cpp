// The compiled form against the text interpreter: the formulas of the
// formula tests and random formulas with references, functions and
// conditions give the same value, kind and error code both ways, on shapes
// whose cells and tree change between evaluations; and a cell's compiled
// formula follows every change that can give its names another meaning.
#include <gtest/gtest.h>

#include "platform/testing/RepeatCount.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/DGException.h"
#include "model/document/support/DGUnits.h"
#include "model/formula/cells/FFloat.h"
#include "model/formula/cells/FVariant.h"
#include "model/formula/engine/CompiledFormulaCache.h"
#include "model/formula/engine/DGVurIzu.h"
#include "model/formula/engine/ExpProgram.h"
#include "model/formula/engine/tests/ReferenceTestSupport.h"
#include "platform/core/CrtRandom.h"

namespace {

struct Outcome {
  int code = 1;
  ExpVariant value;
};

// Both ways start from the same value of the caller, which a formula's
// first operand may leave partly in place.
ExpVariant Seed() {
  ExpVariant seed;
  seed.kind = ExpVariant::Point;
  seed.x = 1.5;
  seed.y = -2.5;
  return seed;
}

template <class Run>
Outcome Capture(Run run, const ExpVariant& seed = Seed()) {
  Outcome outcome;
  outcome.value = seed;
  Platform::CrtSrand(7);
  try {
    run(outcome.value);
  } catch (const DGException& e) {
    DGVurIzu::ClearState();
    outcome.code = e.GetErrorCode();
  }
  return outcome;
}

bool SameNumber(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

::testing::AssertionResult Same(const Outcome& text, const Outcome& compiled) {
  const ExpVariant& a = text.value;
  const ExpVariant& b = compiled.value;
  if (text.code == compiled.code &&
      (text.code != 1 || (a.kind == b.kind && SameNumber(a.x, b.x) && SameNumber(a.y, b.y) && a.text == b.text)))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "text: code " << text.code << " kind " << a.kind << " x " << a.x << " y "
                                       << a.y << " \"" << a.text << "\"; compiled: code " << compiled.code << " kind "
                                       << b.kind << " x " << b.x << " y " << b.y << " \"" << b.text << "\"";
}

// A group of two shapes and a loose shape; the formulas run in a user cell
// of the group's first member, which has user, numbers and text rows.
class CompiledFormulas : public ::testing::Test {
 protected:
  CompiledFormulas() {
    group = &page.AddSized(100, 50, nullptr, eObjGroup);
    first = &page.AddSized(40, 20, group);
    second = &page.AddSized(30, 10, group);
    loose = &page.AddSized(12, 6);
    DGVariant* size = first->GetUserSheet().AutoAddVariant();
    size->Name = "Size";
    size->Value.SetResultDouble(3);
    DGVariant* label = first->GetUserSheet().AutoAddVariant();
    label->Name = "Label";
    label->Value.SetResultStringU8("12ab");
    DGVariant* result = first->GetUserSheet().AutoAddVariant();
    result->Name = "Result";
    first->GetUserSheet().SetMaster(first);
    cell = &result->Value;
    auto numbers = std::make_unique<DGVariable>();
    numbers->X.SetResultFloat(5);
    first->GetVariableSheet().AppendVariable(std::move(numbers));
    first->GetVariableSheet().SetMaster(first);
    AddText(*first, "T1", 8);
  }

  Outcome ByText(const std::string& formula) {
    return Capture([&](ExpVariant& value) { DGVurIzu::Interprete(formula.c_str(), value, cell); });
  }
  Outcome ByProgram(ExpProgram& program) {
    return Capture([&](ExpVariant& value) { program.Run(cell, value); });
  }
  // Evaluates both ways twice, with the shapes changed before each. The
  // program is the cache's copy, as a cell runs it.
  void Compare(const std::string& formula, std::mt19937& random) {
    const ExpProgramPtr program = CompiledFormulaCache::Process().Compile(formula);
    for (int round = 0; round < 2; ++round) {
      Change(random);
      ASSERT_TRUE(Same(ByText(formula), ByProgram(*program))) << formula;
    }
  }

  // New sizes, and now and then a new order or parent of the shapes.
  void Change(std::mt19937& random) {
    const auto size = [&] { return static_cast<float>(random() % 200) / 4 - 10; };
    first->GetDGWidth().SetResultFloat(size());
    second->GetDGHeight().SetResultFloat(size());
    group->GetDGWidth().SetResultFloat(size());
    loose->GetDGWidth().SetResultFloat(size());
    first->GetUserSheet().GetByName("Size", true)->Value.SetResultDouble(size());
    switch (random() % 8) {
      case 0:
        group->ChangeOrder(second, nullptr);
        break;
      case 1:
        group->ChangeOrder(first, nullptr);
        break;
      case 2:
        page.Layer().MoveChildTo(loose, group);
        break;
      case 3:
        group->MoveChildTo(loose, &page.Layer());
        break;
    }
  }

  PageWithLayer page;
  TestItem* group;
  TestItem* first;
  TestItem* second;
  TestItem* loose;
  FVariant* cell;
};

// The escapes of C that the list of test formulas uses.
std::string Unescape(const std::string& line) {
  std::string text;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '\\' || i + 1 == line.size()) {
      text += line[i];
      continue;
    }
    const char next = line[++i];
    if (next == 'n')
      text += '\n';
    else if (next == 't')
      text += '\t';
    else if (next == 'x' && i + 2 < line.size()) {
      text += static_cast<char>(std::stoi(line.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      text += next;
    }
  }
  return text;
}

TEST_F(CompiledFormulas, FormulasOfTheFormulaTestsGiveTheSameResults) {
  std::ifstream list(QUILLO_TEST_DATA_DIR "/TestFormulas.txt");
  ASSERT_TRUE(list) << "missing list of formulas";
  std::mt19937 random(31);
  std::string line;
  int formulas = 0;
  while (std::getline(list, line)) {
    if (line.empty() || line[0] == '#') continue;
    Compare(Unescape(line), random);
    ++formulas;
  }
  EXPECT_GT(formulas, 500);
}

// Formulas built from the language's pieces: numbers, texts, references of
// every form (valid or not), keyword and named functions, conditions and
// now and then a broken piece.
class FormulaGenerator {
 public:
  FormulaGenerator(std::mt19937& random, unsigned looseID) : m_random(random) {
    m_names.push_back("Shape" + std::to_string(looseID) + ".Width");
  }

  std::string Expr(int depth) {
    std::string formula = Operand(depth);
    while (Pick(3) == 0 && depth < 6) formula += Pick(kOperators) + Operand(depth + 1);
    return formula;
  }

 private:
  static constexpr const char* kOperators[] = {"+", "-", "*", "/", "^", "==", "!=", "<", "<=", ">", ">=", "=", " + "};
  static constexpr const char* kNumbers[] = {"0", "1", "2.5", "1e3", "0.1", "3.", "1e-2", "255"};
  static constexpr const char* kTexts[] = {"\"\"", "\"12\"", "\"ab\"", "\" 1.5e1x\"", "\"a b\""};
  static constexpr const char* kUnary[] = {"ABS",   "SQRT", "ROUND", "SIGN", "NOT", "TNUM", "TSTR",
                                           "FLOOR", "COS",  "ATAN",  "CEIL", "EXP", "RAND"};
  static constexpr const char* kBinary[] = {"MAX", "MIN", "POW", "MOD", "HYP", "ATAN2", "LOG", "XOR"};
  static constexpr const char* kVariadic[] = {"SUM", "AND", "OR"};
  static constexpr const char* kConstants[] = {"PI", "TRUE", "FALSE"};
  static constexpr const char* kBroken[] = {"(", ")", ",", "1 2", "\"", "IF(", ";", "Width.", "@", "1e999"};
  std::vector<std::string> m_names = {"Width",
                                      "Height",
                                      "Angle",
                                      "GPinX",
                                      "LocPinX",
                                      "LocPinY",
                                      "FlipX",
                                      "AlignLeft",
                                      "Parent.Width",
                                      "Parent.Height",
                                      "Parent.Parent.Width",
                                      "NextShape.Width",
                                      "PrevShape.Height",
                                      "Child1.Width",
                                      "Parent.Child2.Height",
                                      "Shape99999.Width",
                                      "Var.Size",
                                      "Var.Label",
                                      "Var.Missing",
                                      "Numbers.X1",
                                      "Numbers.Y9",
                                      "Page.Width",
                                      "Page.Unit",
                                      "Text.T1.Width",
                                      "Text.T1",
                                      "GAng",
                                      "XTrans",
                                      "BeginX",
                                      "Geometry1.X1",
                                      "Unknown",
                                      "width",
                                      "Width.Extra",
                                      "Parent",
                                      "HideText"};

  int Pick(int count) { return static_cast<int>(m_random() % static_cast<unsigned>(count)); }
  template <size_t N>
  std::string Pick(const char* const (&words)[N]) {
    return words[Pick(static_cast<int>(N))];
  }
  std::string Arguments(int depth, int count) {
    std::string text = Expr(depth + 1);
    for (int i = 1; i < count; ++i) text += ", " + Expr(depth + 1);
    return text;
  }

  std::string Operand(int depth) {
    if (depth > 4) return Pick(2) ? Pick(kNumbers) : m_names[Pick(static_cast<int>(m_names.size()))];
    switch (Pick(16)) {
      case 0:
      case 1:
        return Pick(kNumbers);
      case 2:
        return Pick(kTexts);
      case 3:
      case 4:
      case 5:
        return m_names[Pick(static_cast<int>(m_names.size()))];
      case 6:
        return "-" + Operand(depth + 1);
      case 7:
        return "(" + Expr(depth + 1) + ")";
      case 8:
        return Pick(kUnary) + "(" + Expr(depth + 1) + ")";
      case 9:
        return Pick(kBinary) + "(" + Arguments(depth, 2) + ")";
      case 10:
        return Pick(kVariadic) + "(" + Arguments(depth, 1 + Pick(3)) + ")";
      case 11:
        return Pick(kConstants);
      case 12:
        return "IF(" + Expr(depth + 1) + (Pick(2) ? " && " : " || ") + Expr(depth + 1) + ") " + Expr(depth + 1) +
               "; ELSE " + Expr(depth + 1) + ";";
      case 13:
        return "IFV(" + Arguments(depth, 3) + ")";
      case 14:
        return Pick(2) ? "GUARD(" + Expr(depth + 1) + ")" : "STRSAME(" + Arguments(depth, 2) + ")";
    }
    return Pick(kBroken);
  }

  std::mt19937& m_random;
};

// 100,000 formulas; the sanitizer build, where each evaluation costs many
// times more, runs fewer unless QUILLO_RANDOM_FORMULAS in the environment
// asks for another count.
#ifndef QUILLO_RANDOM_FORMULAS
#define QUILLO_RANDOM_FORMULAS 100000
#endif

int RandomFormulaCount() { return RepeatCount("QUILLO_RANDOM_FORMULAS", QUILLO_RANDOM_FORMULAS); }

TEST_F(CompiledFormulas, RandomFormulasGiveTheSameResults) {
  std::mt19937 random(2026);
  FormulaGenerator generator(random, loose->GetID());
  const int count = RandomFormulaCount();
  for (int i = 0; i < count; ++i) {
    const std::string formula = generator.Expr(0);
    Compare(formula, random);
    if (HasFatalFailure()) return;
  }
}

// A number cell runs a formula of numbers only, conditions included, as
// plain numbers: it takes the number or failure the text gives from the
// fresh value that a number cell evaluates into.
class NumberCellFormulas : public CompiledFormulas {
 protected:
  void CompareInCell(const std::string& formula, std::mt19937& random) {
    FFloat& angle = first->GetDGAngle();
    angle.SetFormulaForce(formula);
    for (int round = 0; round < 2; ++round) {
      Change(random);
      const Outcome text =
          Capture([&](ExpVariant& value) { DGVurIzu::Interprete(formula.c_str(), value, &angle); }, ExpVariant{});
      Platform::CrtSrand(7);
      const unsigned code = angle.Evaluate();
      if (text.code != FR_Done) {
        ASSERT_EQ(code, static_cast<unsigned>(text.code)) << formula;
      } else if (text.value.kind == ExpVariant::Text) {
        ASSERT_EQ(code, static_cast<unsigned>(FR_WrongResultKind)) << formula;
      } else {
        ASSERT_EQ(code, static_cast<unsigned>(FR_Done)) << formula;
        ASSERT_TRUE(SameNumber(angle.ResultFloat(), static_cast<float>(text.value.x)))
            << formula << ": " << angle.ResultFloat() << " for " << text.value.x;
      }
    }
  }
};

TEST_F(NumberCellFormulas, ConditionsGiveTheTextsNumbersAndFailures) {
  const char* const formulas[] = {
      "IF(Height>Width) Height; ELSE Width;*0.25",
      "IFV(Height>Width, Height, Width)*0.25",
      // nested, in the condition and in both branches
      "IF(IFV(Width>10, 1, 0)) IF(Height<5) 1; ELSE 2;; ELSE IFV(Width<0, 3, IFV(Width==0, 4, 5));",
      "IF(Width>0 && Height>0 || Width<-5) Width-Height; ELSE -Width;+1",
      "IF(Width && Height && LocPinX) 1; ELSE 0;",
      "IFV(SQRT(Width-100), 1, 2)",
      "IFV(Width>0, SQRT(-1), Width)",
      "IFV(Width, Height, Width)^2",
      // a condition over a text, a variant cell or a name that fails
      "IF(\"12\") 1; ELSE 2;",
      "IFV(Var.Label, Width, Height)",
      "IFV(Var.Size>2, Var.Size, Width)",
      "IFV(Width>0, \"ab\", 1)",
      "IFV(Unknown>1, 1, 2)",
      "IFV(Width>0, Shape99999.Width, 1)",
      "IFV(Width<-1000, Shape99999.Width, 1)",
      // ELSE missing, and a branch that does not parse
      "IF(Width>0) 1;",
      "IF(Width>0) 1",
      "IFV(Width>0, 1)",
      "IF(Width>0) (1; ELSE 2;",
  };
  std::mt19937 random(5);
  for (const char* formula : formulas) {
    CompareInCell(formula, random);
    if (HasFatalFailure()) return;
  }
}

// A condition that compares with a number or a cell jumps on the comparison
// itself: every comparison, on both sides of its edge and at it, takes the
// branch the text takes.
TEST_F(NumberCellFormulas, ConditionsThatCompareTakeTheTextsBranch) {
  const char* const comparisons[] = {"=", "==", "!=", "<", "<=", ">", ">="};
  // a cell, a number, and a number equal within the comparisons' rounding
  const char* const rightOperands[] = {"LocPinX", "7", "7.00000001"};
  const float heights[] = {6, 7, 8};
  first->GetDGLocalPin().X.SetResultFloat(7);
  std::mt19937 random(11);
  for (const char* comparison : comparisons)
    for (const char* right : rightOperands)
      for (const float height : heights) {
        first->GetDGHeight().SetResultFloat(height);
        const std::string test = std::string("Height") + comparison + right;
        CompareInCell("IF(" + test + ") 1; ELSE 2;", random);
        CompareInCell("IFV(" + test + ", Height, LocPinX)*3", random);
        if (HasFatalFailure()) return;
      }
}

TEST_F(NumberCellFormulas, TheLargerSideOfTheShape) {
  FFloat& angle = first->GetDGAngle();
  angle.SetFormulaForce("IF(Height>Width) Height; ELSE Width;*0.25");
  const struct { float width, height, larger; } sizes[] = {{40, 20, 40}, {12, 30, 30}, {-4, -8, -4}, {7, 7, 7}};
  for (const auto& size : sizes) {
    first->GetDGWidth().SetResultFloat(size.width);
    first->GetDGHeight().SetResultFloat(size.height);
    ASSERT_EQ(angle.Evaluate(), static_cast<unsigned>(FR_Done));
    EXPECT_EQ(angle.ResultFloat(), size.larger * 0.25f) << size.width << " x " << size.height;
  }
}

TEST_F(NumberCellFormulas, RandomFormulasGiveTheTextsNumbersAndFailures) {
  std::mt19937 random(2027);
  FormulaGenerator generator(random, loose->GetID());
  const int count = RandomFormulaCount();
  for (int i = 0; i < count; ++i) {
    CompareInCell(generator.Expr(0), random);
    if (HasFatalFailure()) return;
  }
}

// A condition is walked over the nodes, which resolve the names they did
// not bind from the program's own cell, not from the cell of the last
// evaluation.
TEST_F(CompiledFormulas, ConditionsResolveNamesFromTheirOwnCell) {
  const std::string formula = "IFV(Var.Size>1, Var.Size, 0)";
  const ExpProgramPtr program = ExpProgram::Compile(formula);
  DGVurIzu::S_Data = &second->GetDGWidth();
  const Outcome compiled = ByProgram(*program);
  EXPECT_EQ(compiled.code, 1);
  EXPECT_EQ(compiled.value.x, 3);
  EXPECT_TRUE(Same(ByText(formula), compiled));
}

// Deeper than the interpreter allows from within an evaluation already
// under way: the same failure as the text gives.
TEST_F(CompiledFormulas, NestingCountsTheEvaluationUnderWay) {
  std::string formula = "Width";
  for (int i = 0; i < 150; ++i) formula = "(" + formula + ")";
  const ExpProgramPtr program = ExpProgram::Compile(formula);
  EXPECT_EQ(ByProgram(*program).code, 1);
  DGVurIzu::S_Nesting = 100;
  const Outcome text = ByText(formula);
  const Outcome compiled = ByProgram(*program);
  DGVurIzu::S_Nesting = 0;
  EXPECT_EQ(text.code, 15);
  EXPECT_TRUE(Same(text, compiled));
}

// A cell's own formula, evaluated from its compiled form, follows every
// change that gives a name in it another meaning.
class CompiledFormulaFollows : public CompiledFormulas {
 protected:
  float Run(const std::string& formula) {
    FFloat& angle = first->GetDGAngle();
    if (angle.GetFormulaU8() != formula) angle.SetFormulaForce(formula);
    EXPECT_EQ(angle.Evaluate(), 1u) << formula;
    return angle.ResultFloat();
  }
};

TEST_F(CompiledFormulaFollows, NewDroppedAndCopiedFormulas) {
  EXPECT_EQ(Run("Width"), 40);
  EXPECT_EQ(Run("Height"), 20);
  FFloat& angle = first->GetDGAngle();
  angle.CopyFormula("Width*2");
  EXPECT_EQ(angle.Evaluate(), 1u);
  EXPECT_EQ(angle.ResultFloat(), 80);
  angle.ClearFormulaForce();
  EXPECT_EQ(angle.Evaluate(), static_cast<unsigned>(FR_CannotRun));
  EXPECT_EQ(angle.ResultFloat(), 80);
  EXPECT_EQ(Run("Width"), 40);
}

// The program of a formula that writes its own cell's formula is dropped
// with the old text, though it was running when the text changed.
TEST_F(CompiledFormulaFollows, AFormulaThatRewritesItsOwnCell) {
  FFloat& angle = first->GetDGAngle();
  angle.SetFormulaForce("SETF(\"Angle\", \"Width*2+1\")");
  EXPECT_EQ(angle.Evaluate(), 1u);
  EXPECT_EQ(angle.GetFormulaU8(), "Width*2+1");
  EXPECT_EQ(angle.Evaluate(), 1u);
  EXPECT_EQ(angle.ResultFloat(), 81);
}

TEST_F(CompiledFormulaFollows, RenamedAndDeletedRows) {
  EXPECT_EQ(Run("Var.Size*2"), 6);
  FFloat& angle = first->GetDGAngle();
  angle.BuildDependents();
  ASSERT_TRUE(first->GetUserSheet().ReNameVariant(0, L"Big"));
  EXPECT_EQ(angle.GetFormulaU8(), "Var.Big*2");
  EXPECT_EQ(angle.Evaluate(), 1u);
  EXPECT_EQ(angle.ResultFloat(), 6);
  first->GetUserSheet().AutoAddVariant()->Name = "Size";
  first->GetUserSheet().SetMaster(first);
  first->GetUserSheet().GetByName("Size", true)->Value.SetResultDouble(9);
  EXPECT_EQ(Run("Var.Size"), 9);
  ASSERT_TRUE(first->GetUserSheet().DeleteVariant(first->GetUserSheet().GetCount() - 1));
  first->GetUserSheet().AutoAddVariant()->Name = "Size";
  first->GetUserSheet().SetMaster(first);
  first->GetUserSheet().GetByName("Size", true)->Value.SetResultDouble(11);
  EXPECT_EQ(angle.Evaluate(), 1u);
  EXPECT_EQ(Run("Var.Size"), 11);
}

TEST_F(CompiledFormulaFollows, ItemsAddedDeletedAndReparented) {
  EXPECT_EQ(Run("NextShape.Width"), 30);
  TestItem& inserted = page.AddSized(7, 7);
  page.Layer().MoveChildTo(&inserted, group);
  group->ChangeOrder(&inserted, first);
  EXPECT_EQ(Run("NextShape.Width"), 7);
  group->RemoveChild(&inserted);
  EXPECT_EQ(Run("NextShape.Width"), 30);
  EXPECT_EQ(Run("Parent.Width"), 100);
  TestItem& other = page.AddSized(64, 4, nullptr, eObjGroup);
  group->MoveChildTo(first, &other);
  EXPECT_EQ(Run("Parent.Width"), 64);
}

TEST_F(CompiledFormulaFollows, ShapeIDsChangedAfterAPaste) {
  const unsigned long id = loose->GetID();
  const std::string formula = "Shape" + std::to_string(id) + ".Width";
  EXPECT_EQ(Run(formula), 12);
  // A pasted shape takes the ID over; the first one gets a new one.
  TestItem& pasted = page.AddSized(21, 1);
  ASSERT_TRUE(loose->SetID(static_cast<ShapeID>(page.Page().GetUniqueID())));
  loose->BindToID(false);
  ASSERT_TRUE(pasted.SetID(static_cast<ShapeID>(id)));
  pasted.BindToID(false);
  EXPECT_EQ(Run(formula), 21);
}

TEST_F(CompiledFormulaFollows, OwnerAndValuesChange) {
  EXPECT_EQ(Run("Width+LocPinX"), 40 + first->GetDGLocalPin().X.ResultFloat());
  first->GetDGWidth().SetResultFloat(50);
  EXPECT_EQ(Run("Width+LocPinX"), 50 + first->GetDGLocalPin().X.ResultFloat());
  FFloat& angle = first->GetDGAngle();
  angle.SetMaster(second);
  EXPECT_EQ(angle.Evaluate(), 1u);
  EXPECT_EQ(angle.ResultFloat(), 30 + second->GetDGLocalPin().X.ResultFloat());
  angle.SetMaster(first);
}

// Cells that hold the same text share one compiled program, each through a
// copy of its own: each reads its own shape, and what one cell's shape,
// formula or run changes reaches no other.
TEST_F(CompiledFormulaFollows, CellsSharingATextReadTheirOwnShapes) {
  const std::string formula = "Width*2+Parent.Width";
  FFloat& firstAngle = first->GetDGAngle();
  FFloat& secondAngle = second->GetDGAngle();
  const auto evaluated = [](FFloat& angle) {
    EXPECT_EQ(angle.Evaluate(), 1u) << angle.GetFormulaU8();
    return angle.ResultFloat();
  };
  firstAngle.SetFormulaForce(formula);
  secondAngle.SetFormulaForce(formula);
  EXPECT_EQ(evaluated(firstAngle), 180);
  EXPECT_EQ(evaluated(secondAngle), 160);
  first->GetDGWidth().SetResultFloat(50);
  EXPECT_EQ(evaluated(firstAngle), 200);
  EXPECT_EQ(evaluated(secondAngle), 160);
  firstAngle.SetFormulaForce("Width*3");
  EXPECT_EQ(evaluated(firstAngle), 150);
  EXPECT_EQ(secondAngle.GetFormulaU8(), formula);
  EXPECT_EQ(evaluated(secondAngle), 160);
  // A formula that rewrites its own cell, run in one cell, leaves the
  // other cell's copy of it to rewrite that cell when it runs.
  const std::string rewrite = "SETF(\"Angle\", \"Height\")";
  firstAngle.SetFormulaForce(rewrite);
  secondAngle.SetFormulaForce(rewrite);
  evaluated(firstAngle);
  EXPECT_EQ(firstAngle.GetFormulaU8(), "Height");
  EXPECT_EQ(secondAngle.GetFormulaU8(), rewrite);
  evaluated(secondAngle);
  EXPECT_EQ(secondAngle.GetFormulaU8(), "Height");
  EXPECT_EQ(evaluated(firstAngle), 20);
  EXPECT_EQ(evaluated(secondAngle), 10);
}

// A copy of a program that has run is bound to nothing, as a program
// freshly compiled from its text is.
TEST_F(CompiledFormulas, ACopyOfARunProgramReadsItsOwnCell) {
  const ExpProgramPtr program = CompiledFormulaCache::Process().Compile("Width+Parent.Width");
  EXPECT_TRUE(Same(ByText("Width+Parent.Width"), ByProgram(*program)));
  const ExpProgramPtr copy = program->Copy();
  DGVariant* other = second->GetUserSheet().AutoAddVariant();
  other->Name = "Other";
  second->GetUserSheet().SetMaster(second);
  cell = &other->Value;
  EXPECT_TRUE(Same(ByText("Width+Parent.Width"), ByProgram(*copy)));
  EXPECT_EQ(ByProgram(*copy).value.x, 130);
}

TEST_F(CompiledFormulaFollows, PageUnitChanges) {
  FVariant& result = *cell;
  result.SetFormulaForce("Page.Unit");
  ASSERT_EQ(result.Evaluate(), 1u);
  const std::string before = result.ResultStringU8();
  page.Page().SetPageUnit(page.Page().GetPageUnit() == DGUnit_MM ? DGUnit_IN : DGUnit_MM, false);
  ASSERT_EQ(result.Evaluate(), 1u);
  EXPECT_NE(result.ResultStringU8(), before);
  EXPECT_EQ(result.ResultStringU8(), page.Page().GetPageUnitStr());
}

}  // namespace
