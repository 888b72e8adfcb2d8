// Turning the angles of a formula between radians and degrees, at the edges
// of what the rewrite changes: most formulas hold no angle and come back as
// they are, but a parenthesis left open, a space or PI's empty call still
// change, and a parenthesis or angle word inside a text constant does not.
#include <gtest/gtest.h>

#include <string>

#include "model/import/ForeignAngles.h"

namespace {

TEST(ForeignAnglesTest, FormulasWithoutAnglesComeBackAsTheRewriteLeavesThem) {
  const struct {
    const char* formula;
    const char* turned;
  } cases[] = {
      {"", ""},
      {"Width*0.5", "Width*0.5"},
      {"IFV(Width>1,Height*0.5,Width-2)", "IFV(Width>1,Height*0.5,Width-2)"},
      {"MAX(Width,Height", "MAX(Width,Height)"},
      {"(Width))", "(Width))"},
      {"\"(\"&Width", "\"(\"&Width"},
      {"(\")\"&Width", "(\")\"&Width)"},
      {"Width + 2", "Width+2"},
      {"\"a b\"", "\"a b\""},
      {"PI()*2", "PI*2"},
      {"\"Angle\"", "\"Angle\""},
      {"\"SIN(x) \"&\"(\"", "\"SIN(x) \"&\"(\""},
      {"\"open", "\"open"},
      {"Var.Angle*2", "Var.Angle*2"},
      {"Angle", "(Angle*-PI/180)"},
      {"SIN(Width)", "SIN((Width)*180/PI)"},
  };
  for (const auto& c : cases) {
    std::string formula = c.formula;
    ForeignAngles::TurnAngles(formula, ForeignAngles::Direction::kFromRadians);
    EXPECT_EQ(formula, c.turned) << c.formula;
  }
}

}  // namespace
