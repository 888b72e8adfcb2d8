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

// The formula's tokens, views into it; a text constant is one token with
// its quotes, and PI's empty call parentheses are dropped. The scan ends at
// the formula's terminating (or first) nul byte.
std::vector<Token> Tokens(const std::string& formula) {
  std::vector<Token> tokens;
  tokens.reserve(std::min<size_t>(formula.size(), 64));
  const char* text = formula.c_str();
  const char* cursor = text;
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
    tokens.push_back({kind, std::string_view(start, static_cast<size_t>(cursor - start))});
    const size_t n = tokens.size();
    if (n >= 3 && tokens[n - 3].kind == TokPi && tokens[n - 2].kind == TokOpen && kind == TokClose)
      tokens.resize(n - 2);
  }
  return tokens;
}

// The rewrite appends to the one output as it goes: most of a formula is
// copied through, and a formula with an angle is short.
class AngleTurner {
 public:
  // The turner reads the formula in place: it must outlive the turner.
  AngleTurner(const std::string& formula, Direction direction)
      : m_tokens(Tokens(formula)),
        m_factors(direction == Direction::kFromRadians ? kFromRadians : kToRadians),
        m_undone(direction == Direction::kFromRadians ? kToRadians : kFromRadians) {
    PairParentheses();
  }

  // A formula nested deeper than the formula language evaluates is copied
  // as it is: the rewrite recurses once a level, and turns nothing that
  // could be evaluated.
  std::string Turned() const {
    std::string out;
    if (m_depth > DGVurIzu::kMaxNesting)
      AppendTokens(0, m_tokens.size(), out);
    else
      AppendRange(0, m_tokens.size(), out);
    return out;
  }

  // The whole formula is an angle: wrapped as the other direction wraps a
  // cell reference (which turns the value this way), or unwrapped when
  // this direction's cell factor wraps it already.
  std::string TurnedCellFormula() const {
    const size_t end = m_tokens.size();
    std::string out;
    if (m_depth <= DGVurIzu::kMaxNesting && IsOpen(0, end) && m_close[0] < end &&
        IsFactor(m_close[0] + 1, end, m_factors.cell)) {
      AppendRange(1, m_close[0], out);
      return out;
    }
    return out.append("(").append(Turned()).append(")*").append(m_undone.cell);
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
  void AppendTokens(size_t from, size_t to, std::string& out) const {
    for (size_t i = from; i < to && i < m_tokens.size(); ++i) out += m_tokens[i].text;
  }

  // The tokens [from, to) without spaces: a view of the formula where no
  // space parts them, else written into spare.
  std::string_view Joined(size_t from, size_t to, std::string& spare) const {
    const std::string_view first = m_tokens[from].text;
    const std::string_view last = m_tokens[to - 1].text;
    size_t length = 0;
    for (size_t i = from; i < to; ++i) length += m_tokens[i].text.size();
    if (static_cast<size_t>(last.data() + last.size() - first.data()) == length) return {first.data(), length};
    spare.clear();
    AppendTokens(from, to, spare);
    return spare;
  }

  // Whether the tokens [from, to) spell "*" and the factor, spaces aside.
  bool IsFactor(size_t from, size_t to, std::string_view factor) const {
    if (from >= to || from >= m_tokens.size() || m_tokens[from].text != "*") return false;
    for (size_t i = from + 1; i < to && i < m_tokens.size(); ++i) {
      if (!factor.starts_with(m_tokens[i].text)) return false;
      factor.remove_prefix(m_tokens[i].text.size());
    }
    return factor.empty();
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

  // With a name at i: its end, and whether it is an angle cell, not called.
  bool AngleCellAt(size_t i, size_t end, size_t& nameEnd, std::string_view& name, std::string& spare) const {
    nameEnd = NameEnd(i, end);
    name = Joined(i, nameEnd, spare);
    return !IsOpen(nameEnd, end) && IsAngleCell(name);
  }

  void AppendRange(size_t from, size_t to, std::string& out) const {
    for (size_t i = from; i < to;) i = Term(i, to, out);
  }

  // Appends the term at i to out; the index after it.
  size_t Term(size_t i, size_t end, std::string& out) const {
    if (m_tokens[i].kind == TokOpen) return Group(i, end, out);
    switch (FunctionAt(i, end)) {
      case AngleUse::kTakesAngle:
        return AngleArgument(i, end, out);
      case AngleUse::kGivesAngle:
        out += '(';
        AppendCall(i, out);
        out.append("*").append(m_factors.result).append(")");
        return std::min(m_close[i + 1], end) + 1;
      case AngleUse::kNone:
        break;
    }
    if (m_tokens[i].kind != TokIdent) {
      out += m_tokens[i].text;
      return i + 1;
    }
    size_t nameEnd = 0;
    std::string_view name;
    std::string spare;
    if (AngleCellAt(i, end, nameEnd, name, spare))
      out.append("(").append(name).append("*").append(m_factors.cell).append(")");
    else
      out += name;
    return nameEnd;
  }

  // The function at i called with its arguments turned.
  void AppendCall(size_t i, std::string& out) const {
    out.append(m_tokens[i].text).append("(");
    AppendRange(i + 2, m_close[i + 1], out);
    out += ')';
  }

  // A parenthesised group; a result or cell the other direction wrapped
  // comes out bare.
  size_t Group(size_t i, size_t end, std::string& out) const {
    const size_t close = std::min(m_close[i], end);
    size_t nameEnd = 0;
    std::string_view name;
    std::string spare;
    if (i + 1 < close && FunctionAt(i + 1, close) == AngleUse::kGivesAngle) {
      const size_t callEnd = m_close[i + 2] + 1;
      if (IsFactor(callEnd, close, m_undone.result)) {
        AppendCall(i + 1, out);
        return close + 1;
      }
    } else if (i + 1 < close && m_tokens[i + 1].kind == TokIdent && AngleCellAt(i + 1, close, nameEnd, name, spare) &&
               IsFactor(nameEnd, close, m_undone.cell)) {
      out += name;
      return close + 1;
    }
    out += '(';
    AppendRange(i + 1, close, out);
    out += ')';
    return close + 1;
  }

  // SIN(x) and the like: x wrapped, or unwrapped when the other direction
  // wrapped it.
  size_t AngleArgument(size_t i, size_t end, std::string& out) const {
    const size_t open = i + 1;
    const size_t close = std::min(m_close[open], end);
    out.append(m_tokens[i].text).append("(");
    const size_t inner = open + 1;
    if (IsOpen(inner, close) && m_close[inner] < close && IsFactor(m_close[inner] + 1, close, m_undone.argument)) {
      AppendRange(inner + 1, m_close[inner], out);
    } else {
      out += '(';
      AppendRange(inner, close, out);
      out.append(")*").append(m_factors.argument);
    }
    out += ')';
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
  const std::string text(formula);
  return AngleTurner(text, direction).TurnedCellFormula();
}

}  // namespace ForeignAngles
