// Turning the angles of a formula between radians and degrees, at the edges
// of what the rewrite changes: most formulas hold no angle and come back as
// they are, but a parenthesis left open, a space or PI's empty call still
// change, and a parenthesis or angle word inside a text constant does not.
#include <gtest/gtest.h>

#include <string>

#include "model/import/ForeignAngles.h"

namespace {

struct TurnCase {
  const char* formula;
  const char* turned;
};

// Each formula turned from radians.
template <size_t N>
void ExpectTurnedFromRadians(const TurnCase (&cases)[N]) {
  for (const TurnCase& c : cases) {
    std::string formula = c.formula;
    ForeignAngles::TurnAngles(formula, ForeignAngles::Direction::kFromRadians);
    EXPECT_EQ(formula, c.turned) << c.formula;
  }
}

TEST(ForeignAnglesTest, FormulasWithoutAnglesComeBackAsTheRewriteLeavesThem) {
  const TurnCase cases[] = {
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
  ExpectTurnedFromRadians(cases);
}

// The rewrite reads names and the other direction's factors in place in
// the formula; spaces between their tokens must neither hide them nor
// come out, and a factor followed by more is no factor.
TEST(ForeignAnglesTest, NamesAndFactorsSpreadOverSpacesAreReadWhole) {
  const TurnCase cases[] = {
      {"Parent . Angle", "(Parent.Angle*-PI/180)"},
      {"Text . T1 . Angle+1", "(Text.T1.Angle*-PI/180)+1"},
      {"( Angle * -180 / PI )", "Angle"},
      {"SIN( ( Width ) * PI / 180 )", "SIN(Width)"},
      {"( ATAN2( 1 , 2 ) * 180 / PI )", "ATAN2(1,2)"},
      {"(Angle*-180/PI+1)", "((Angle*-PI/180)*-180/PI+1)"},
      {"(Angle*-180/P)", "((Angle*-PI/180)*-180/P)"},
  };
  ExpectTurnedFromRadians(cases);
}

}  // namespace
