// The formula scanner: integer tokens with one token of look-ahead, driven by
// a class table of the first byte. Reading never moves past the terminating
// NUL, so every later call at the end answers TokEnd again.
#include <algorithm>
#include <array>
#include <cstdint>

#include "base/DGException.h"
#include "model/formula/cells/FormulaResult.h"
#include "model/formula/engine/DGVurIzu.h"
#include "model/formula/engine/ExpToken.h"
#include "model/formula/engine/ExpTokenScan.h"

namespace {

enum CharClass : unsigned char { None, Letter, Digit, Operator };

constexpr std::array<CharClass, 256> MakeClasses() {
  std::array<CharClass, 256> classes{};
  for (int c = 'A'; c <= 'Z'; ++c) classes[c] = Letter;
  for (int c = 'a'; c <= 'z'; ++c) classes[c] = Letter;
  for (int c = '0'; c <= '9'; ++c) classes[c] = Digit;
  for (unsigned char c : std::string_view("!\"&()*+,-./;<=>@^|")) classes[c] = Operator;
  return classes;
}
constexpr std::array<CharClass, 256> kClasses = MakeClasses();

bool IsNamePart(char c) {
  const CharClass type = kClasses[static_cast<unsigned char>(c)];
  return type == Letter || type == Digit || c == '_';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct Keyword {
  std::string_view name;
  int token;
};

constexpr Keyword kKeywords[] = {
    {"ABS", TokAbs},       {"ACOS", TokAcos},     {"AND", TokAnd},     {"ASIN", TokAsin},       {"ATAN", TokAtan},
    {"ATAN2", TokAtan2},   {"CEIL", TokCeil},     {"COS", TokCos},     {"ELSE", TokElse},       {"EXP", TokExp},
    {"FALSE", TokFalse},   {"FLOOR", TokFloor},   {"GUARD", TokGuard}, {"MOD", TokMod},         {"HYP", TokHyp},
    {"IF", TokIf},         {"IFV", TokIfv},       {"LOG", TokLog},     {"MAX", TokMax},         {"MIN", TokMin},
    {"NOT", TokNot},       {"NOTV", TokNotv},     {"TNUM", TokTnum},   {"TSTR", TokTstr},       {"OR", TokOr},
    {"PI", TokPi},         {"POW", TokPow},       {"RAND", TokRand},   {"ROUND", TokRound},     {"SETF", TokSetf},
    {"SETEXP", TokSetexp}, {"SETVAL", TokSetval}, {"SIN", TokSin},     {"SIGN", TokSign},       {"SQRT", TokSqrt},
    {"SUM", TokSum},       {"TAN", TokTan},       {"TRUE", TokTrue},   {"TRIGGER", TokTrigger}, {"XOR", TokXor},
};

constexpr bool ByName(const Keyword& a, const Keyword& b) { return a.name < b.name; }

constexpr auto kSortedKeywords = [] {
  auto sorted = std::to_array(kKeywords);
  std::sort(sorted.begin(), sorted.end(), ByName);
  return sorted;
}();

// Where the keywords of each first letter begin in the sorted table: most
// names of a formula (Width, Text, LocPinX) begin with a capital letter that
// few keywords share, so a name is compared with those few only.
constexpr auto kFirstOfLetter = [] {
  std::array<unsigned char, 27> first{};
  size_t at = 0;
  for (int letter = 0; letter <= 26; ++letter) {
    while (at < kSortedKeywords.size() && kSortedKeywords[at].name[0] - 'A' < letter) ++at;
    first[letter] = static_cast<unsigned char>(at);
  }
  return first;
}();

// Keywords are upper case only; if, Pi and guard are ordinary names.
int NameToken(std::string_view name) {
  if (name[0] < 'A' || name[0] > 'Z') return TokIdent;
  const int letter = name[0] - 'A';
  for (size_t at = kFirstOfLetter[letter]; at < kFirstOfLetter[letter + 1]; ++at)
    if (kSortedKeywords[at].name == name) return kSortedKeywords[at].token;
  return TokIdent;
}

}  // namespace

void DGVurIzu::S_Reset(const char* text) {
  if (!text) return;
  S_Buffer.assign(text);  // keeps its capacity, so steady evaluation does not allocate
  S_InputLen = static_cast<int>(std::min<size_t>(S_Buffer.size(), INT32_MAX));
  S_BuffPos = 0;
  S_NextPos = 0;
  S_NextLen = 0;
  S_ch = S_Buffer.c_str()[0];
}

namespace {

// Scans one token from the cursor, which is left on the byte after it.
// Works on locals: the scanner's statics are written once per token.
int ScanToken(const char*& cursor) {
  const char first = *cursor++;
  switch (kClasses[static_cast<unsigned char>(first)]) {
    case Letter: {
      const char* start = cursor - 1;
      while (IsNamePart(*cursor)) ++cursor;
      return NameToken(std::string_view(start, cursor - start));
    }
    case Digit:
      while (IsDigit(*cursor)) ++cursor;
      if (*cursor == '.') {
        ++cursor;
        while (IsDigit(*cursor)) ++cursor;
      }
      if (*cursor == 'e' || *cursor == 'E') {
        ++cursor;
        if (*cursor == '-') ++cursor;
        if (!IsDigit(*cursor)) return TokError;
        while (IsDigit(*cursor)) ++cursor;
      }
      return TokNumber;
    case Operator:
      break;
    case None:
      return TokError;
  }
  auto followedBy = [&](char next, int twoByte, int oneByte) {
    if (*cursor != next) return oneByte;
    ++cursor;
    return twoByte;
  };
  switch (first) {
    case '=':
      return followedBy('=', TokEqual, TokAssign);
    case '!':
      return followedBy('=', TokNotEqual, TokBang);
    case '<':
      return followedBy('=', TokLessEqual, TokLess);
    case '>':
      return followedBy('=', TokGreaterEqual, TokGreater);
    case '&':
      return followedBy('&', TokAndAnd, TokError);
    case '|':
      return followedBy('|', TokOrOr, TokError);
    case '"':
      return TokQuote;
    case '(':
      return TokOpen;
    case ')':
      return TokClose;
    case '*':
      return TokTimes;
    case '+':
      return TokPlus;
    case ',':
      return TokComma;
    case '-':
      return TokMinus;
    case '.':
      return TokDot;
    case '/':
      return TokDivide;
    case ';':
      return TokSemicolon;
    case '@':
      return TokAt;
    case '^':
      return TokPower;
  }
  return TokError;
}

}  // namespace

int ScanExpToken(const char*& cursor) { return ScanToken(cursor); }

int DGVurIzu::S_Get() {
  const char* buffer = S_Buffer.c_str();
  int position = S_BuffPos;
  while (buffer[position] == ' ') ++position;
  S_Pos = S_NextPos;
  S_Len = S_NextLen;
  S_NextPos = position;
  S_NextLen = 0;
  S_BuffPos = position;
  if (buffer[position] == '\0') {
    S_ch = '\0';
    return TokEnd;
  }
  const char* cursor = buffer + position;
  const int token = ScanToken(cursor);
  S_BuffPos = static_cast<int>(cursor - buffer);
  S_NextLen = S_BuffPos - position;
  S_ch = *cursor;
  return token;
}

// The body of a text constant: every byte up to the closing double quote,
// spaces included. There is no escape, so a constant cannot hold a quote.
int DGVurIzu::S_Get2() {
  const char* buffer = S_Buffer.c_str();
  S_Pos = S_NextPos;
  S_Len = S_NextLen;
  S_NextPos = S_BuffPos;
  S_NextLen = 0;
  if (S_ch == '\0') return TokEnd;
  while (S_ch != '"' && S_ch != '\0') {
    S_ch = buffer[++S_BuffPos];
    ++S_NextLen;
  }
  return TokQuote;
}

std::string_view DGVurIzu::LexString() {
  return std::string_view(S_Buffer.c_str() + S_Pos, std::min(S_Len, kLexLimit));
}

void DGVurIzu::Expect(int code) {
  if (Sym != code) GenError(FR_Incomplete);
  Sym = S_Get();
}

void DGVurIzu::GenError(int code) { throw DGException(code, ""); }
