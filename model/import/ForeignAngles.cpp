// The rewrite scans the formula into tokens once, pairs its parentheses and
// then copies the tokens, wrapping three kinds of term:
//   SIN(x)       -> SIN((x)*f)   the argument, with the argument factor;
//   ATAN2(a,b)   -> (ATAN2(a,b)*g)   the result, with the result factor;
//   Angle        -> (Angle*h)    a cell, with the cell factor (its sign
//                                turns the sense as well as the unit).
// A term already wrapped in the other direction's factor loses that
// wrapping instead of gaining another.
#include "model/import/ForeignAngles.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "model/document/support/DGUnits.h"
#include "model/formula/engine/DGVurIzu.h"
#include "model/formula/engine/ExpToken.h"
#include "model/formula/engine/ExpTokenScan.h"

namespace ForeignAngles {

namespace {

struct Factors {
  std::string_view argument;
  std::string_view result;
  std::string_view cell;
};

// Degrees are radians times 180/PI; the other program's angle cell is ours
// negated.
constexpr Factors kFromRadians = {"180/PI", "PI/180", "-PI/180"};
constexpr Factors kToRadians = {"PI/180", "180/PI", "-180/PI"};

struct Token {
  int kind = TokEnd;
  std::string_view text;
};

// The formula's tokens; a text constant is one token with its quotes, and
// PI's empty call parentheses are dropped.
std::vector<Token> Tokens(std::string_view formula) {
  const std::string text(formula);
  std::vector<Token> tokens;
  const char* cursor = text.c_str();
  while (*cursor) {
    if (*cursor == ' ') {
      ++cursor;
      continue;
    }
    const char* start = cursor;
    int kind = TokQuote;
    if (*cursor == '"') {
      const char* close = std::strchr(cursor + 1, '"');
      cursor = close ? close + 1 : cursor + std::strlen(cursor);
    } else {
      kind = ScanExpToken(cursor);
    }
    const size_t offset = static_cast<size_t>(start - text.c_str());
    tokens.push_back({kind, formula.substr(offset, static_cast<size_t>(cursor - start))});
    const size_t n = tokens.size();
    if (n >= 3 && tokens[n - 3].kind == TokPi && tokens[n - 2].kind == TokOpen && kind == TokClose)
      tokens.resize(n - 2);
  }
  return tokens;
}

class AngleTurner {
 public:
  AngleTurner(std::string_view formula, Direction direction)
      : m_tokens(Tokens(formula)),
        m_factors(direction == Direction::kFromRadians ? kFromRadians : kToRadians),
        m_undone(direction == Direction::kFromRadians ? kToRadians : kFromRadians) {
    PairParentheses();
  }

  // A formula nested deeper than the formula language evaluates is copied
  // as it is: the rewrite recurses once a level, and turns nothing that
  // could be evaluated.
  std::string Turned() const {
    return m_depth > DGVurIzu::kMaxNesting ? Compact(0, m_tokens.size()) : Range(0, m_tokens.size());
  }

  // The whole formula is an angle: wrapped as the other direction wraps a
  // cell reference (which turns the value this way), or unwrapped when
  // this direction's cell factor wraps it already.
  std::string TurnedCellFormula() const {
    const size_t end = m_tokens.size();
    if (m_depth <= DGVurIzu::kMaxNesting && IsOpen(0, end) && m_close[0] < end &&
        IsFactor(m_close[0] + 1, end, m_factors.cell))
      return Range(1, m_close[0]);
    return "(" + Turned() + ")*" + std::string(m_undone.cell);
  }

 private:
  // m_close[i]: for an opening parenthesis, the index of its closing one
  // (the end when it is not closed).
  void PairParentheses() {
    m_close.assign(m_tokens.size(), m_tokens.size());
    std::vector<size_t> open;
    for (size_t i = 0; i < m_tokens.size(); ++i) {
      if (m_tokens[i].kind == TokOpen) open.push_back(i);
      m_depth = std::max(m_depth, open.size());
      if (m_tokens[i].kind == TokClose && !open.empty()) {
        m_close[open.back()] = i;
        open.pop_back();
      }
    }
  }

  bool IsOpen(size_t i, size_t end) const { return i < end && m_tokens[i].kind == TokOpen; }

  // The tokens [from, to) written without spaces.
  std::string Compact(size_t from, size_t to) const {
    std::string text;
    for (size_t i = from; i < to && i < m_tokens.size(); ++i) text += m_tokens[i].text;
    return text;
  }

  bool IsFactor(size_t from, size_t to, std::string_view factor) const {
    return Compact(from, to) == "*" + std::string(factor);
  }

  // The end of the dotted name that starts at i.
  size_t NameEnd(size_t i, size_t end) const {
    ++i;
    while (i + 1 < end && m_tokens[i].kind == TokDot && m_tokens[i + 1].kind == TokIdent) i += 2;
    return i;
  }

  AngleUse FunctionAt(size_t i, size_t end) const {
    return IsOpen(i + 1, end) ? UseOfFunction(m_tokens[i].text) : AngleUse::kNone;
  }

  bool AngleCellAt(size_t i, size_t end, size_t& nameEnd) const {
    if (m_tokens[i].kind != TokIdent) return false;
    nameEnd = NameEnd(i, end);
    return !IsOpen(nameEnd, end) && IsAngleCell(Compact(i, nameEnd));
  }

  std::string Range(size_t from, size_t to) const {
    std::string out;
    for (size_t i = from; i < to;) i = Term(i, to, out);
    return out;
  }

  // Appends the term at i to out; the index after it.
  size_t Term(size_t i, size_t end, std::string& out) const {
    size_t nameEnd = 0;
    if (m_tokens[i].kind == TokOpen) return Group(i, end, out);
    switch (FunctionAt(i, end)) {
      case AngleUse::kTakesAngle:
        return AngleArgument(i, end, out);
      case AngleUse::kGivesAngle:
        out += "(" + Call(i) + "*" + std::string(m_factors.result) + ")";
        return std::min(m_close[i + 1], end) + 1;
      case AngleUse::kNone:
        break;
    }
    if (AngleCellAt(i, end, nameEnd)) {
      out += "(" + Compact(i, nameEnd) + "*" + std::string(m_factors.cell) + ")";
      return nameEnd;
    }
    if (m_tokens[i].kind == TokIdent) {
      out += Compact(i, nameEnd);
      return nameEnd;
    }
    out += m_tokens[i].text;
    return i + 1;
  }

  // The function at i called with its arguments turned.
  std::string Call(size_t i) const { return std::string(m_tokens[i].text) + "(" + Range(i + 2, m_close[i + 1]) + ")"; }

  // A parenthesised group; a result or cell the other direction wrapped
  // comes out bare.
  size_t Group(size_t i, size_t end, std::string& out) const {
    const size_t close = std::min(m_close[i], end);
    size_t nameEnd = 0;
    if (i + 1 < close && FunctionAt(i + 1, close) == AngleUse::kGivesAngle) {
      const size_t callEnd = m_close[i + 2] + 1;
      if (IsFactor(callEnd, close, m_undone.result)) {
        out += Call(i + 1);
        return close + 1;
      }
    } else if (i + 1 < close && AngleCellAt(i + 1, close, nameEnd) && IsFactor(nameEnd, close, m_undone.cell)) {
      out += Compact(i + 1, nameEnd);
      return close + 1;
    }
    out += "(" + Range(i + 1, close) + ")";
    return close + 1;
  }

  // SIN(x) and the like: x wrapped, or unwrapped when the other direction
  // wrapped it.
  size_t AngleArgument(size_t i, size_t end, std::string& out) const {
    const size_t open = i + 1;
    const size_t close = std::min(m_close[open], end);
    out += std::string(m_tokens[i].text) + "(";
    const size_t inner = open + 1;
    if (IsOpen(inner, close) && m_close[inner] < close && IsFactor(m_close[inner] + 1, close, m_undone.argument)) {
      out += Range(inner + 1, m_close[inner]);
    } else {
      out += "(" + Range(inner, close) + ")*" + std::string(m_factors.argument);
    }
    out += ")";
    return close + 1;
  }

  std::vector<Token> m_tokens;
  std::vector<size_t> m_close;
  size_t m_depth = 0;
  Factors m_factors;
  Factors m_undone;
};

// The bytes TurnsNothing stops at: the ends of text constants, nul bytes,
// spaces, parentheses and the first letters of the words it looks for.
constexpr std::array<bool, 256> kWatchedBytes = [] {
  std::array<bool, 256> watched{};
  for (const unsigned char c : std::string_view("\0 \"()SCTAP", 10)) watched[c] = true;
  return watched;
}();

// Whether the word begins at the text's byte i.
template <size_t N>
bool WordAt(std::string_view text, size_t i, const char (&word)[N]) {
  return text.size() - i >= N - 1 && std::char_traits<char>::compare(text.data() + i, word, N - 1) == 0;
}

// Whether the rewrite gives the formula back as it is, which it does for
// most formulas: outside its text constants (copied as they are) no angle
// function or cell to wrap (their names hold one of the words below), no
// PI whose parentheses go, no space to drop and no parenthesis left open
// for the rewrite to close; and no nul byte, where the rewrite stops. One
// look at the characters instead of tokenizing, pairing and rebuilding.
bool TurnsNothing(std::string_view formula) {
  int open = 0;
  for (size_t i = 0; i < formula.size(); ++i) {
    if (!kWatchedBytes[static_cast<unsigned char>(formula[i])]) continue;
    switch (formula[i]) {
      case '\0':
      case ' ':
        return false;
      case '"': {
        const size_t close = std::min(formula.find('"', i + 1), formula.size());
        if (formula.substr(i + 1, close - i - 1).find('\0') != std::string_view::npos) return false;
        i = close;
        break;
      }
      case '(':
        ++open;
        break;
      case ')':
        if (open > 0) --open;
        break;
      case 'S':
        if (WordAt(formula, i, "SIN")) return false;
        break;
      case 'C':
        if (WordAt(formula, i, "COS")) return false;
        break;
      case 'T':
        if (WordAt(formula, i, "TAN")) return false;
        break;
      case 'A':
        if (WordAt(formula, i, "Angle")) return false;
        break;
      case 'P':
        if (WordAt(formula, i, "PI")) return false;
        break;
    }
  }
  return open == 0;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// This item's parent or another shape of the page.
bool IsItem(std::string_view owner) {
  return owner == "Parent" || (owner.starts_with("Shape") && AllDigits(owner.substr(5)));
}

// A text block (Text.T1) of this item or of another.
bool IsTextBlock(std::string_view owner) {
  const size_t dot = owner.rfind('.');
  if (dot == std::string_view::npos) return false;
  const std::string_view block = owner.substr(dot + 1);
  const std::string_view text = owner.substr(0, dot);
  const size_t textDot = text.rfind('.');
  const bool ownItem = textDot == std::string_view::npos || IsItem(text.substr(0, textDot));
  return block.size() > 1 && block[0] == 'T' && AllDigits(block.substr(1)) &&
         (text == "Text" || (ownItem && text.substr(textDot + 1) == "Text"));
}

}  // namespace

std::optional<double> LiteralInRadians(double value, int modelUnit) {
  if (modelUnit == DGUnit_DEG) return value * kRadiansPerDegree;
  if (modelUnit == DGUnit_RAD) return value;
  return std::nullopt;
}

AngleUse UseOfFunction(std::string_view function) {
  static constexpr struct {
    std::string_view name;
    AngleUse use;
  } kFunctions[] = {
      {"SIN", AngleUse::kTakesAngle},   {"COS", AngleUse::kTakesAngle},  {"TAN", AngleUse::kTakesAngle},
      {"ASIN", AngleUse::kGivesAngle},  {"ACOS", AngleUse::kGivesAngle}, {"ATAN", AngleUse::kGivesAngle},
      {"ATAN2", AngleUse::kGivesAngle},
  };
  for (const auto& entry : kFunctions)
    if (entry.name == function) return entry.use;
  return AngleUse::kNone;
}

bool IsAngleCell(std::string_view name) {
  const size_t dot = name.rfind('.');
  const std::string_view cell = dot == std::string_view::npos ? name : name.substr(dot + 1);
  const std::string_view owner = dot == std::string_view::npos ? std::string_view() : name.substr(0, dot);
  if (cell == "TxtAngle") return owner.empty() || IsItem(owner);
  return cell == "Angle" && (owner.empty() || IsItem(owner) || IsTextBlock(owner));
}

void TurnAngles(std::string& formula, Direction direction) {
  if (!TurnsNothing(formula)) formula = AngleTurner(formula, direction).Turned();
}

std::string TurnAngleCellFormula(std::string_view formula, Direction direction) {
  return AngleTurner(formula, direction).TurnedCellFormula();
}

}  // namespace ForeignAngles
