/*
 * Checks the formula scanner of DGVurIzu by turning whole formulas into token lists and comparing
 * them with written-out expectations. A probe derived from the class drives the inherited static
 * scanner, so each scan starts with a reset that replaces the text left by the one before. The
 * text of a token is read after the next token has been fetched, and the probe's loop is built
 * around that lag of one step. A table checks codes alone; the other tests add texts, keywords and
 * the behaviour at the end of the input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/formula/engine/DGVurIzu.h"
#include "model/formula/engine/ExpToken.h"

namespace {

struct Token {
  int code;
  std::string text;
  bool operator==(const Token&) const = default;
};

// Reads a formula as the parser does: a double quote starts a text constant
// whose body is one token, shown once with its text.
class ScannerProbe : public DGVurIzu {
 public:
  // Sym is the token in hand and LexString() gives the text of the token before it, so the loop
  // fetches one further before it records. For "Width*2" it holds TokIdent, fetches TokTimes, and
  // then stores TokIdent with the text Width.
  static std::vector<Token> Scan(const char* formula) {
    S_Reset(formula);
    std::vector<Token> tokens;
    Sym = S_Get();
    while (Sym != TokEnd) {
      if (Sym == TokQuote) {
        // S_Get2() reads the body after an opening quote as one token, spaces included. When
        // nothing follows the quote it reports the end and no text token is recorded, so a lone
        // quote yields just TokEnd.
        if (S_Get2() == TokEnd) break;
        Sym = S_Get();
        tokens.push_back({TokQuote, std::string(LexString())});
        // Sym now holds what follows the body. A closing quote is stepped over below; the end
        // after an unterminated text goes straight back to the loop condition.
        if (Sym != TokQuote) continue;
      } else {
        const int code = Sym;
        Sym = S_Get();
        tokens.push_back({code, std::string(LexString())});
        continue;
      }
      Sym = S_Get();
    }
    tokens.push_back({TokEnd, ""});
    return tokens;
  }

  static std::vector<int> Codes(const char* formula) {
    std::vector<int> codes;
    for (const Token& token : Scan(formula)) codes.push_back(token.code);
    return codes;
  }

  // Reads on twice after the first TokEnd and returns the second result, so the end has to hold
  // for more than one extra call.
  static int CodeAfterEnd(const char* formula) {
    S_Reset(formula);
    while (S_Get() != TokEnd) {
    }
    S_Get();
    return S_Get();
  }
};

struct CodesCase {
  const char* formula;
  std::vector<int> codes;
};

class ScannerCodes : public testing::TestWithParam<CodesCase> {};

TEST_P(ScannerCodes, GivesTheTokens) {
  EXPECT_EQ(ScannerProbe::Codes(GetParam().formula), GetParam().codes) << GetParam().formula;
}

// Spaces are skipped, but a tab, carriage return or line feed gives TokError, as does each byte of
// a non-ASCII character outside quotes. An exponent may have a minus but no plus: 1e-3 is one
// number, while 1e+3 gives TokError for 1e, then TokPlus and the number 3. A number may end in a
// dot but not begin with one, so 1.2.3 splits into 1.2, a dot and 3.
INSTANTIATE_TEST_SUITE_P(
    Formulas, ScannerCodes,
    testing::Values(
        CodesCase{"Width*2", {TokIdent, TokTimes, TokNumber, TokEnd}},
        CodesCase{"  Width  *  2  ", {TokIdent, TokTimes, TokNumber, TokEnd}},
        CodesCase{"Width\t*2", {TokIdent, TokError, TokTimes, TokNumber, TokEnd}},
        CodesCase{"1\r\n", {TokNumber, TokError, TokError, TokEnd}}, CodesCase{"1e-3", {TokNumber, TokEnd}},
        CodesCase{"1E7", {TokNumber, TokEnd}}, CodesCase{"1e+3", {TokError, TokPlus, TokNumber, TokEnd}},
        CodesCase{"2e", {TokError, TokEnd}}, CodesCase{"1.e5", {TokNumber, TokEnd}},
        CodesCase{"1.", {TokNumber, TokEnd}}, CodesCase{".5", {TokDot, TokNumber, TokEnd}},
        CodesCase{"1.2.3", {TokNumber, TokDot, TokNumber, TokEnd}},
        CodesCase{"if Pi guard Sum", {TokIdent, TokIdent, TokIdent, TokIdent, TokEnd}},
        CodesCase{"Row_1.X2", {TokIdent, TokDot, TokIdent, TokEnd}}, CodesCase{"_a", {TokError, TokIdent, TokEnd}},
        CodesCase{"a&b", {TokIdent, TokError, TokIdent, TokEnd}},
        CodesCase{"a|b", {TokIdent, TokError, TokIdent, TokEnd}},
        CodesCase{"a&&b||c", {TokIdent, TokAndAnd, TokIdent, TokOrOr, TokIdent, TokEnd}},
        CodesCase{"@ ; + - * / ^ ( ) , . ! = == != < <= > >=",
                  {TokAt,       TokSemicolon, TokPlus,      TokMinus,   TokTimes,        TokDivide, TokPower,
                   TokOpen,     TokClose,     TokComma,     TokDot,     TokBang,         TokAssign, TokEqual,
                   TokNotEqual, TokLess,      TokLessEqual, TokGreater, TokGreaterEqual, TokEnd}},
        CodesCase{"a:b?[]{}", {TokIdent, TokError, TokIdent, TokError, TokError, TokError, TokError, TokError, TokEnd}},
        CodesCase{"\xC3\xA9", {TokError, TokError, TokEnd}}, CodesCase{"\"\xC3\xA9 x\"", {TokQuote, TokEnd}},
        CodesCase{"", {TokEnd}}));

TEST(DGVurIzuScannerTest, KeywordsAreUpperCaseWordsWithFixedCodes) {
  // The codes are literal numbers, so a renumbering fails here even if the named constants move
  // with it.
  const std::vector<std::pair<const char*, int>> keywords = {
      {"ABS", 2},    {"ACOS", 3},  {"AND", 4},     {"ASIN", 5},     {"ATAN", 6},   {"ATAN2", 7},  {"CEIL", 8},
      {"COS", 9},    {"ELSE", 10}, {"EXP", 11},    {"FALSE", 12},   {"FLOOR", 13}, {"GUARD", 14}, {"MOD", 15},
      {"HYP", 16},   {"IF", 18},   {"IFV", 19},    {"LOG", 20},     {"MAX", 21},   {"MIN", 22},   {"NOT", 23},
      {"NOTV", 24},  {"TNUM", 25}, {"TSTR", 26},   {"OR", 27},      {"PI", 28},    {"POW", 29},   {"RAND", 30},
      {"ROUND", 31}, {"SETF", 32}, {"SETEXP", 33}, {"SETVAL", 34},  {"SIN", 36},   {"SIGN", 37},  {"SQRT", 38},
      {"SUM", 39},   {"TAN", 40},  {"TRUE", 41},   {"TRIGGER", 42}, {"XOR", 43}};
  for (const auto& [word, code] : keywords) {
    EXPECT_EQ(ScannerProbe::Codes(word), (std::vector<int>{code, TokEnd})) << word;
    // One more letter must turn the keyword into a plain name, which shows that the whole word is
    // matched: IFX is not IF followed by X.
    const std::string longer = std::string(word) + "X";
    EXPECT_EQ(ScannerProbe::Codes(longer.c_str()), (std::vector<int>{TokIdent, TokEnd})) << longer;
  }
}

TEST(DGVurIzuScannerTest, TokensCarryTheirText) {
  const std::vector<Token> expected = {{TokIdent, "Parent"}, {TokDot, "."},          {TokIdent, "Width"},
                                       {TokLessEqual, "<="}, {TokNumber, "12.5e-1"}, {TokEnd, ""}};
  EXPECT_EQ(ScannerProbe::Scan("Parent.Width <= 12.5e-1"), expected);
}

TEST(DGVurIzuScannerTest, TextConstantsKeepSpacesAndStandApart) {
  const std::vector<Token> expected = {{TokQuote, " a b "}, {TokQuote, ""}, {TokQuote, "c"}, {TokEnd, ""}};
  // A quote right after a closing quote opens the next text; it is not an escaped quote. The six
  // quotes pair up as " a b ", an empty text and "c".
  EXPECT_EQ(ScannerProbe::Scan("\" a b \"\"\"\"c\""), expected);
}

TEST(DGVurIzuScannerTest, TextConstantIsCutToTheTokenLimit) {
  const std::string body(300, 'q');
  const std::string formula = "\"" + body + "\"";
  // Of the 300 characters 254 are kept. The other 46 are dropped and the closing quote is still
  // found, so no stray token comes before TokEnd.
  const std::vector<Token> expected = {{TokQuote, body.substr(0, 254)}, {TokEnd, ""}};
  EXPECT_EQ(ScannerProbe::Scan(formula.c_str()), expected);
}

TEST(DGVurIzuScannerTest, UnterminatedTextConstantStopsAtTheEnd) {
  const std::vector<Token> expected = {{TokQuote, "abc"}, {TokEnd, ""}};
  EXPECT_EQ(ScannerProbe::Scan("\"abc"), expected);
  EXPECT_EQ(ScannerProbe::Scan("\""), (std::vector<Token>{{TokEnd, ""}}));
}

TEST(DGVurIzuScannerTest, EndRepeatsOnceReached) {
  EXPECT_EQ(ScannerProbe::CodeAfterEnd("a+1"), TokEnd);
  EXPECT_EQ(ScannerProbe::CodeAfterEnd("\"x"), TokEnd);
}

}  // namespace
