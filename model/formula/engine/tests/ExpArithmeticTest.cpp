/*
 * Runs tables of operand pairs through the arithmetic on formula values and checks the kind and
 * value of the result, or error code 9 for pairs that are refused. The functions write their
 * result into the left operand, so the test works on a copy of it. The order of the operands
 * matters as much as their kinds: in these tables a number on the left keeps the result a number,
 * while a text before a point gives a point where the pair is accepted.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/DGException.h"
#include "model/formula/engine/ExpArithmetic.h"

namespace {

ExpVariant Number(double x) { return {ExpVariant::Number, x, 0, ""}; }
ExpVariant Text(const char* text) { return {ExpVariant::Text, 0, 0, text}; }
ExpVariant Point(double x, double y) { return {ExpVariant::Point, x, y, ""}; }

enum Op { Add, Sub, Mul, Div, Pow };

struct Case {
  ExpVariant left;
  Op op;
  ExpVariant right;
  ExpVariant expected;  // kind 0: fails with code 9
};

// Addition and subtraction share ExpAdd, whose last argument is true to subtract.
void Apply(ExpVariant& left, Op op, const ExpVariant& right) {
  switch (op) {
    case Add:
      return ExpAdd(left, right, false);
    case Sub:
      return ExpAdd(left, right, true);
    case Mul:
      return ExpMultiply(left, right);
    case Div:
      return ExpDivide(left, right);
    case Pow:
      return ExpPower(left, right);
  }
}

// Kind 0 marks an expected failure, so a row that should succeed must not use it as its result
// kind.
const ExpVariant kFails = {0, 0, 0, ""};

class ExpArithmetic : public testing::TestWithParam<Case> {};

TEST_P(ExpArithmetic, CombinesKinds) {
  const Case& c = GetParam();
  ExpVariant left = c.left;
  if (c.expected.kind == 0) {
    try {
      Apply(left, c.op, c.right);
      FAIL() << "kinds accepted";
    } catch (const DGException& e) {
      EXPECT_EQ(e.GetErrorCode(), 9);
    }
    return;
  }
  Apply(left, c.op, c.right);
  EXPECT_EQ(left.kind, c.expected.kind);
  EXPECT_DOUBLE_EQ(left.x, c.expected.x);
  // A field that does not belong to the result's kind may be left over from an operand, so y is
  // compared for points and the string for texts.
  if (left.kind == ExpVariant::Point) {
    EXPECT_DOUBLE_EQ(left.y, c.expected.y);
  }
  if (left.kind == ExpVariant::Text) {
    EXPECT_EQ(left.text, c.expected.text);
  }
}

// A plus joins two texts, but a minus reads them as numbers, so "5" - "2" is 3. After a number a
// point counts by its x alone: 1 + (2, 9) gives 3. After a text both coordinates count: "1" + (2,
// 3) gives (3, 4).
INSTANTIATE_TEST_SUITE_P(
    Sums, ExpArithmetic,
    testing::Values(Case{Number(3), Add, Text("12"), Number(15)}, Case{Text("12"), Add, Number(3), Number(15)},
                    Case{Text("ab"), Add, Text("cd"), Text("abcd")}, Case{Text("5"), Sub, Text("2"), Number(3)},
                    Case{Number(1), Add, Point(2, 9), Number(3)}, Case{Text("1"), Add, Point(2, 3), Point(3, 4)},
                    Case{Text("1"), Sub, Point(2, 3), kFails}, Case{Point(1, 2), Add, Point(10, 20), Point(11, 22)},
                    Case{Point(1, 2), Sub, Number(1), Point(0, 1)},
                    Case{Point(1, 2), Add, Text("0.5"), Point(1.5, 2.5)}, Case{{7, 1, 0, ""}, Add, Number(1), kFails}));

// Dividing by zero leaves the dividend as it is, for points coordinate by coordinate: (6, 8) / (0,
// 2) gives (6, 4), since 6 is kept and 8 is halved.
INSTANTIATE_TEST_SUITE_P(
    Products, ExpArithmetic,
    testing::Values(Case{Number(2), Mul, Text("4"), Number(8)}, Case{Number(2), Mul, Point(3, 5), Number(6)},
                    Case{Text("2"), Mul, Point(3, 5), Point(6, 10)}, Case{Text("2"), Mul, Text("3"), Number(6)},
                    Case{Point(2, 3), Mul, Point(4, 5), Point(8, 15)}, Case{Point(2, 3), Mul, Number(2), Point(4, 6)},
                    Case{Number(6), Div, Number(0), Number(6)}, Case{Number(6), Div, Text("3"), Number(2)},
                    Case{Text("6"), Div, Number(0), Number(6)}, Case{Text("6"), Div, Point(1, 1), kFails},
                    Case{Point(6, 8), Div, Point(0, 2), Point(6, 4)}, Case{Point(6, 8), Div, Number(0), Point(6, 8)},
                    Case{Point(6, 8), Div, Text("2"), Point(3, 4)}));

// A text is read as a number on either side, so "2" ^ 3 is 8, while a point is refused both as the
// base and as the exponent of a text.
INSTANTIATE_TEST_SUITE_P(Powers, ExpArithmetic,
                         testing::Values(Case{Number(2), Pow, Text("3"), Number(8)},
                                         Case{Text("2"), Pow, Number(3), Number(8)},
                                         Case{Text("2"), Pow, Point(3, 3), kFails},
                                         Case{Point(2, 2), Pow, Number(2), kFails}));

}  // namespace
