// The translation walks the tokens once. Numbers followed by a unit become
// pixels (or radians, which the angle rewrite turns afterwards); names are checked against the formula vocabulary
// after the drawing's own words were renamed; references to other shapes go
// through the page's map of shape IDs. Everything else is copied as it is
// written, and the formula language decides later whether it evaluates.
#include "model/import/DrawingFormulaTranslator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string_view>

#include "model/core/DGItem.h"
#include "model/document/support/DGUnits.h"
#include "model/formula/engine/DGVurIzu.h"
#include "model/formula/engine/FormulaWord.h"
#include "model/import/ForeignAngles.h"
#include "model/import/ForeignFormulaRules.h"
#include "platform/core/Numbers.h"

namespace {

enum class Tok { End, Number, Identifier, Keyword, If, Guard, Quote, Dot, Comma, Bang, Equals, Operator, Error };

// Name codes of the drawing's own words, beside the formula vocabulary's.
constexpr int kSheet = 885;
constexpr int kGetRef = 890;
constexpr int kUnitDL = 904;
constexpr int kUnitDA = 907;
constexpr int kLastValueType = 10016;
constexpr int kTextHeightFunction = 10075;
// The longest texts one token or string body contributes.
constexpr size_t kMaxTokenChars = 254;
constexpr size_t kMaxStringChars = 1023;
// Bounds the recursion between TranslateIdent and TranslateSpecial, which each GetRef inside
// another deepens by one level.
constexpr int kMaxGetRefDepth = 16;

constexpr std::array<std::string_view, 34> kKeywords = {
    "ABS",   "ACOS", "AND",  "ASIN", "ATAN", "ATAN2", "CEIL", "COS", "ELSE", "EXP",  "FALSE", "FLOOR",
    "GUARD", "MOD",  "HYP",  "IF",   "IFV",  "LOG",   "MAX",  "MIN", "NOT",  "NOTV", "OR",    "PI",
    "POW",   "RAND", "SETF", "SIN",  "SIGN", "SQRT",  "SUM",  "TAN", "TRUE", "XOR"};

// The drawing's words that the formula language spells otherwise.
struct Rename {
  std::string_view from;
  std::string_view to;
  int code;
};
// The entry equal to a name's first part is used, case counting, and the rest of the name stays. A
// replacement may hold dots itself, as "Text.T1.GPinX" does, because Join only puts the parts back
// together.
constexpr Rename kRenames[] = {
    {"BITNOT", "NOT", 894},
    {"BITAND", "AND", 895},
    {"BITOR", "OR", 896},
    {"BITXOR", "XOR", 897},
    {"Connections", "CPoints", FW_CPoints},
    {"DrawingScale", "DrawingScale", 889},
    {"DropOnPageScale", "DrawScale", 10151},
    {"DL", "DL", 904},
    {"DP", "DP", 905},
    {"DT", "DT", 906},
    {"DA", "DA", 907},
    {"GetRef", "GetRef", kGetRef},
    {"NURBS", "NURBS", 898},
    {"ParentShape", "Parent", FW_Parent},
    {"PageScale", "PageScale", 888},
    {"POLYLINE", "POLYLINE", 899},
    {"PageWidth", "Width", FW_Width},
    {"PageHeight", "Height", FW_Height},
    {"Sheet", "Sheet", kSheet},
    {"SETATREFEXPR", "SETREFEXP", 891},
    {"SETATREFEVAL", "SetRefVal", 892},
    {"SETATREF", "SetRef", 893},
    {"ThePage", "Page", FW_Page},
    {"TheText", "Text.T1", FW_Text},
    {"TxtPinX", "Text.T1.GPinX", FW_TxtGPinX},
    {"TxtPinY", "Text.T1.GPinY", FW_TxtGPinY},
    {"TxtLocPinX", "Text.T1.LocPinX", FW_TxtLocPinX},
    {"TxtLocPinY", "Text.T1.LocPinY", FW_TxtLocPinY},
    {"User", "Var", FW_Var},
};
constexpr int kSetAtRef = 893;

bool EqualNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::string Number(double value) { return Platform::FormatGeneral(value); }

// The tokens of one formula text, with one token of look-ahead held as the
// current one.
class Scanner {
 public:
  explicit Scanner(const std::string& text) : m_text(text) { Next(); }

  Tok Kind() const { return m_kind; }
  std::string Text() const { return std::string(m_token.substr(0, kMaxTokenChars)); }
  bool Is(std::string_view text) const { return m_token == text; }
  void Stop() { m_kind = Tok::End, m_token = {}; }

  // Spaces only separate tokens and are not part of them, so "Width + 1" comes out as "Width+1".
  // At the end of the text the token is empty.
  void Next() {
    while (m_at < m_text.size() && m_text[m_at] == ' ') ++m_at;
    const size_t start = m_at;
    m_kind = m_at >= m_text.size() ? Tok::End : ScanOne();
    m_token = std::string_view(m_text).substr(start, m_at - start);
  }
  // The body of a string right after its opening quote, up to the closing
  // quote (or the end); the closing quote is read as the next token.
  std::string StringBody() {
    const size_t close = m_text.find('"', m_at);
    const size_t end = close == std::string::npos ? m_text.size() : close;
    std::string body = m_text.substr(m_at, std::min(end - m_at, kMaxStringChars));
    m_at = end;
    Next();
    return body;
  }

 private:
  Tok ScanOne() {
    const char c = m_text[m_at++];
    if (std::isalpha(static_cast<unsigned char>(c))) {
      const size_t start = m_at - 1;
      while (m_at < m_text.size() && (std::isalnum(static_cast<unsigned char>(m_text[m_at])) || m_text[m_at] == '_'))
        ++m_at;
      return WordKind(std::string_view(m_text).substr(start, m_at - start));
    }
    if (std::isdigit(static_cast<unsigned char>(c))) return ScanNumber();
    switch (c) {
      case '"':
        return Tok::Quote;
      case '.':
        return Tok::Dot;
      case ',':
        return Tok::Comma;
      case '!':
        return Follows('=') ? Tok::Operator : Tok::Bang;
      case '=':
        return Follows('=') ? Tok::Operator : Tok::Equals;
      case '<':
      case '>':
        // The result does not matter here: ">" and ">=" are both operators, and the call is made
        // to take the "=" into the same token.
        Follows('=');
        return Tok::Operator;
      case '&':
        return Follows('&') ? Tok::Operator : Tok::Error;
      case '|':
        return Follows('|') ? Tok::Operator : Tok::Error;
      case '@':
      case ';':
      case '+':
      case '-':
      case '*':
      case '/':
      case '^':
      case '(':
      case ')':
        return Tok::Operator;
      default:
        return Tok::Error;
    }
  }
  static Tok WordKind(std::string_view word) {
    if (word == "IF") return Tok::If;
    if (word == "GUARD") return Tok::Guard;
    return std::find(kKeywords.begin(), kKeywords.end(), word) != kKeywords.end() ? Tok::Keyword : Tok::Identifier;
  }
  // "1.5e-3" is one token. The exponent mark is a lower-case e, and without a digit behind it the
  // token is an Error.
  Tok ScanNumber() {
    Digits();
    if (m_at < m_text.size() && m_text[m_at] == '.') ++m_at, Digits();
    if (m_at < m_text.size() && m_text[m_at] == 'e') {
      ++m_at;
      if (m_at < m_text.size() && m_text[m_at] == '-') ++m_at;
      if (m_at >= m_text.size() || !std::isdigit(static_cast<unsigned char>(m_text[m_at]))) return Tok::Error;
      Digits();
    }
    return Tok::Number;
  }
  void Digits() {
    while (m_at < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_at]))) ++m_at;
  }
  bool Follows(char c) {
    if (m_at >= m_text.size() || m_text[m_at] != c) return false;
    ++m_at;
    return true;
  }

  // Held by reference, and m_token points into it, so the text must outlive the scanner unchanged.
  // Convert keeps to this by collecting into a separate string and assigning the formula after
  // Translate has returned.
  const std::string& m_text;
  size_t m_at = 0;
  Tok m_kind = Tok::End;
  std::string_view m_token;
};

// One translation: the scanner, what it belongs to and whether it failed.
struct Run {
  DrawingFormulaTranslator::Context context;
  bool textPinMode = false;
  bool failed = false;
  // Nested GetRef calls; a formula nested deeper is no drawing's.
  int depth = 0;

  // Stopping the scanner makes the token loops end by themselves, and the returned FW_Unknown lets
  // a caller fail and return in one statement.
  int Fail(Scanner& scan) {
    failed = true;
    scan.Stop();
    return FW_Unknown;
  }
};

// Checks and rewrites the dotted parts of a name; its code.
int CheckIdent(std::vector<std::string>& parts, const Run& run) {
  // Without an item no name is accepted, so such a formula translates only when it holds no
  // identifiers, units after numbers included.
  if (parts.empty() || !run.context.item) return FW_Unknown;
  for (const Rename& rename : kRenames) {
    if (parts[0] != rename.from) continue;
    parts[0] = rename.code == kSetAtRef && run.textPinMode ? "GUARD" : std::string(rename.to);
    return rename.code;
  }
  if (EqualNoCase(parts[0], "Scratch")) {
    parts[0] = "Numbers";
    return FW_Numbers;
  }
  int number = 0;
  const int code = DGVurIzu::HashName(parts[0].c_str(), number);
  if (code == FW_Controls) {
    // A control named without a coordinate means its X: "Controls.Row_1" becomes
    // "Controls.Row_1.X".
    if (parts.size() == 2) parts.push_back("X");
    if (parts.size() == 3 && parts[2] == "XDyn") parts[2] = "DynX";
    if (parts.size() == 3 && parts[2] == "YDyn") parts[2] = "DynY";
  }
  return code == 0 ? FW_Unknown : code;
}

std::string Join(const std::vector<std::string>& parts) {
  std::string joined;
  for (const std::string& part : parts) joined += (joined.empty() ? "" : ".") + part;
  return joined;
}

// Skips the tokens of one argument up to its "," or ")" at the same depth.
void SkipArgument(Scanner& scan) {
  int depth = 0;
  for (; scan.Kind() != Tok::End; scan.Next()) {
    if (scan.Is("(")) ++depth;
    // This test comes before the depth is lowered, so the ")" that closes the surrounding call is
    // left for the caller. In "MAX(a,b),c)" the comma inside MAX is at depth 1 and the one after
    // it ends the skip.
    if ((scan.Is(")") || scan.Kind() == Tok::Comma) && depth == 0) return;
    if (scan.Is(")")) --depth;
  }
}

// A scratch cell (C3) as the number row cell that holds it: X, Y, A, B of
// row i in row 2i - 1, C and D in X and Y of row 2i.
bool ScratchCell(const std::string& cell, std::string& out) {
  if (cell.size() < 2) return false;
  const int row = std::atoi(cell.c_str() + 1);
  const char letter = cell[0];
  // The upper bound keeps 2 * row well inside an int. C3 becomes X6, D3 becomes Y6 and A3 becomes
  // A5.
  if (row <= 0 || row > 1 << 20) return false;
  if (letter == 'X' || letter == 'Y' || letter == 'A' || letter == 'B') {
    out = std::string(1, letter) + std::to_string(2 * row - 1);
    return true;
  }
  if (letter == 'C' || letter == 'D') {
    out = std::string(1, letter == 'C' ? 'X' : 'Y') + std::to_string(2 * row);
    return true;
  }
  return false;
}

int TranslateIdent(Scanner& scan, Run& run, std::string& out);

// Sheet.N!: the shape N as the parent or as a shape of the page.
int TranslateSheet(Scanner& scan, Run& run, std::string& out) {
  // For "Sheet.5!Width", TranslateIdent has taken "Sheet" and the dot, so the number is current
  // here; "Width" is left for Translate to handle as the next name.
  if (scan.Kind() != Tok::Number) return run.Fail(scan);
  const long sheet = std::strtol(scan.Text().c_str(), nullptr, 10);
  scan.Next();
  if (scan.Kind() != Tok::Bang) return run.Fail(scan);
  const DGObject* parent = run.context.item->GetParent();
  // A parent that is a layer or a page does not count, so a shape directly on either is not
  // addressed through "Parent.".
  const bool groupParent = parent && parent->ObjToItem() && !parent->ObjToLayer() && !parent->ObjToPage();
  // In a master the number is compared with the parent's own ID, without the map, and a reference
  // to another shape fails.
  if (run.context.master) {
    if (!groupParent || static_cast<long>(parent->GetID()) != sheet) return run.Fail(scan);
    out = "Parent.";
  } else {
    const auto* ids = run.context.shapeIds;
    const auto found = ids ? ids->find(static_cast<int>(sheet)) : decltype(ids->end()){};
    if (!ids || found == ids->end()) return run.Fail(scan);
    // With 5 mapped to 12, "Sheet.5!" becomes "Shape12.", or "Parent." when shape 12 is the group
    // that holds the item.
    out = groupParent && parent->GetID() == found->second ? "Parent." : "Shape" + std::to_string(found->second) + ".";
  }
  scan.Next();
  return kSheet;
}

int TranslateSpecial(int code, std::vector<std::string>& parts, Scanner& scan, Run& run, std::string& out) {
  if (code == kGetRef) {
    if (!scan.Is("(")) return code;
    if (run.depth >= kMaxGetRefDepth) return run.Fail(scan);
    scan.Next();
    std::string inner;
    ++run.depth;
    TranslateIdent(scan, run, inner);
    --run.depth;
    // The call itself disappears and its name stays as quoted text: GetRef(Width) gives "Width" in
    // quotes. The closing parenthesis is taken here because nothing was opened in out.
    out = "\"" + inner + "\"";
    if (scan.Is(")")) scan.Next();
  } else if (code == FW_DOCMD) {
    if (!scan.Is("(")) return code;
    scan.Next();
    if (scan.Kind() != Tok::Number) return code;
    // The ")" is left unread, so Translate copies it: "DOCMD(1312)" gives "DOCMD(1000" here and
    // the rest afterwards.
    out = "DOCMD(" + (scan.Is("1312") ? std::string("1000") : scan.Text());
    scan.Next();
  } else if (code == kTextHeightFunction) {
    if (!scan.Is("(")) return run.Fail(scan);
    scan.Next();
    // The arguments written in the drawing are dropped: the text is always Text.T1, and a second
    // argument of whatever kind becomes Text.T1.Width.
    SkipArgument(scan);
    out = "TEXTHEIGHT(Text.T1";
    if (scan.Kind() == Tok::Comma) {
      out += ",Text.T1.Width)";
      scan.Next();
      SkipArgument(scan);
    } else {
      out += ")";
    }
    if (scan.Is(")")) scan.Next();
  } else if (code == FW_Page && parts.size() == 1 && scan.Kind() == Tok::Bang) {
    // "ThePage!PageWidth" arrives here as Page with a "!" behind it and becomes "Page.", to which
    // the next name adds "Width".
    out = "Page.";
    scan.Next();
  } else if (code == FW_Numbers) {
    std::string cell;
    if (parts.size() < 2 || !ScratchCell(parts[1], cell)) return run.Fail(scan);
    out = "Numbers." + cell;
  } else {
    out = Join(parts);
  }
  return code;
}

// One name with its dotted parts and what follows it; leaves the scanner on
// the first token it did not use.
int TranslateIdent(Scanner& scan, Run& run, std::string& out) {
  out.clear();
  if (scan.Kind() != Tok::Identifier) {
    scan.Stop();
    return FW_Unknown;
  }
  std::vector<std::string> parts{scan.Text()};
  scan.Next();
  while (scan.Kind() == Tok::Dot) {
    scan.Next();
    if (scan.Kind() == Tok::Number) break;
    if (scan.Kind() != Tok::Identifier) {
      scan.Stop();
      break;
    }
    parts.push_back(scan.Text());
    scan.Next();
  }
  const int code = CheckIdent(parts, run);
  if (code == FW_Unknown) return run.Fail(scan);
  if (code == kSheet) return TranslateSheet(scan, run, out);
  // A unit gives only its code and leaves out empty; TranslateNumber applies it to the number
  // before it.
  if ((code >= DGUnit_MM && code <= kLastValueType) || (code >= kUnitDL && code <= kUnitDA)) return code;
  if (code == FW_TxtWidth) {
    out = "Text.T1.Width";
    return code;
  }
  return TranslateSpecial(code, parts, scan, run, out);
}

// A number and the unit that may follow it.
void TranslateNumber(Scanner& scan, Run& run, std::string& out) {
  const std::string number = scan.Text();
  scan.Next();
  if (scan.Kind() != Tok::Identifier) {
    out += number;
    return;
  }
  std::string ident;
  const int code = TranslateIdent(scan, run, ident);
  const double value = std::strtod(number.c_str(), nullptr);
  // Angles are tried first, so the later branches see only what that test declined: codes in the
  // value type range become pixels, "2 DL" becomes 192 at 96 to the unit, and the codes after DL
  // up to DA keep their number. A name that is no unit stays behind the number.
  if (const auto radians = ForeignAngles::LiteralInRadians(value, code))
    out += Number(*radians);
  else if (code >= DGUnit_MM && code <= kLastValueType)
    out += Number(GetPixelValue(static_cast<float>(value), code));
  else if (code == kUnitDL)
    out += Number(value * 96);
  else if (code > kUnitDL && code <= kUnitDA)
    out += Number(value);
  else
    out += number + ident;
}

// The formula a vertical reference of the kind is written with.
const char* KindReference(int kind) {
  switch (kind) {
    case DrawingFormulaTranslator::kItemFrame:
      return "Height";
    case DrawingFormulaTranslator::kParentFrame:
      return "Parent.Height";
    case DrawingFormulaTranslator::kTextFrame:
      return "TEXTHEIGHT";
    default:
      return "";
  }
}

}  // namespace

// Appends to out without clearing it, and on failure leaves there what was written so far; Convert
// therefore starts with an empty string and drops it when this returns false.
bool DrawingFormulaTranslator::Translate(const std::string& formula, const Context& context, std::string& out) {
  Run run{context, m_textPinMode, false};
  Scanner scan(formula);
  if (scan.Kind() == Tok::Equals) scan.Next();
  while (scan.Kind() != Tok::End && !run.failed) {
    if (scan.Kind() == Tok::Number) {
      TranslateNumber(scan, run, out);
    } else if (scan.Kind() == Tok::Identifier) {
      std::string ident;
      TranslateIdent(scan, run, ident);
      out += ident;
    } else if (scan.Kind() == Tok::If) {
      out += "IFV";
      scan.Next();
    } else if (scan.Kind() == Tok::Quote) {
      // A string cut off by the end of the text still gets its closing quote; a quote that is
      // there is taken so that it does not open another string.
      out += "\"" + ForeignFormula::NormalizeDottedText(scan.StringBody(), context.item) + "\"";
      if (scan.Kind() == Tok::Quote) scan.Next();
    } else {
      out += scan.Text();
      scan.Next();
    }
  }
  return !run.failed;
}

bool DrawingFormulaTranslator::Convert(std::string& formula, int kind, const Context& context) {
  std::string out;
  if (!Translate(formula, context, out)) {
    ++m_failCount;
    m_failLog.push_back(context.item ? LogPrefix(context) + formula : formula);
    formula.clear();
    return false;
  }
  // An angle cell is turned as a whole and is not mirrored; other formulas go through TurnAngles,
  // which rewrites out in place, and only a vertical kind goes on to InvertYAxis.
  if (kind == kAngleCell) {
    formula = ForeignAngles::TurnAngleCellFormula(out, ForeignAngles::Direction::kFromRadians);
    return true;
  }
  ForeignAngles::TurnAngles(out, ForeignAngles::Direction::kFromRadians);
  formula = kind == kNotVertical ? out : InvertYAxis(out, kind, context);
  return true;
}

// Turns a vertical value over to count from the frame's other edge, by subtracting it from the
// frame's height. With kItemFrame, "GUARD(Width*2)" becomes "GUARD(Height-(Width*2))" unless
// InvertHeightForm finds a simpler form. Only formulas that get past that simpler form are logged.
std::string DrawingFormulaTranslator::InvertYAxis(const std::string& formula, int kind, const Context& context) {
  // Zero from one edge is the full height from the other, so the height alone is written. A
  // connector in its own frame keeps its zero.
  if (formula == "GUARD(0)") {
    if (kind == kPageFrame) return "GUARD(Page.Height)";
    const bool connector = context.item && context.item->ObjToConnectLine();
    return kind == kItemFrame && connector ? formula : "GUARD(" + std::string(KindReference(kind)) + ")";
  }
  // StartsWith comes first, so back() is not called on an empty formula. "GUARD(Width)" has 12
  // characters, so 5 are taken from position 6, leaving "Width".
  const bool guarded = StartsWith(formula, "GUARD(") && formula.back() == ')';
  const std::string inner = guarded ? formula.substr(6, formula.size() - 7) : formula;
  const auto wrap = [guarded](const std::string& text) {
    if (!guarded) return text;
    return text.empty() ? std::string("GUARD(0)") : "GUARD(" + text + ")";
  };
  std::string simple;
  if (ForeignFormula::InvertHeightForm(inner, kind, simple)) return wrap(simple);
  static constexpr std::string_view kKeptNames[] = {"Geometry", "Controls", "LocPinY", "Connections", "EndY", "BeginY"};
  std::string general = inner;
  // A formula that mentions one of these names anywhere is kept without the subtraction, yet still
  // guarded again and logged.
  if (std::none_of(std::begin(kKeptNames), std::end(kKeptNames),
                   [&inner](std::string_view name) { return inner.find(name) != std::string::npos; })) {
    // Under kPageFrame the height is the page's only when the formula speaks of the page, and the
    // parent's otherwise.
    const bool page = kind == kPageFrame && inner.find("Page") != std::string::npos;
    const std::string reference = page ? "Page.Height" : kind == kPageFrame ? "Parent.Height" : KindReference(kind);
    general = reference + "-(" + inner + ")";
  }
  general = wrap(general);
  m_invertLog.push_back(LogPrefix(context) + general);
  return general;
}

std::string DrawingFormulaTranslator::LogPrefix(const Context& context) {
  return context.item ? ForeignFormula::LogPrefix(*context.item, context.master) : std::string();
}

// Splits digits that follow a comma: 5 to 9 stand for the same choices as 0 to 4, but hidden.
// "IFV(Width>5,1,6)" leaves "IFV(Width>5,1,1)" as behaviour and "IFV(Width>5,FALSE,TRUE)" as
// visibility. The 5 after ">" is untouched because no comma stands before it. Without a digit from
// 5 to 9 behind a comma neither text changes.
void DrawingFormulaTranslator::SeekBehaviFormula(std::string& behaviour, std::string& visibility) {
  if (behaviour.size() < 4) return;
  const auto replaceAll = [](std::string& text, const std::string& from, const std::string& to) {
    bool any = false;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
      text.replace(at, from.size(), to);
      any = true;
    }
    return any;
  };
  const std::string given = behaviour;
  bool replaced = false;
  // The |= runs the replacement for each digit, where || would stop after the first hit.
  for (char hidden = '5'; hidden <= '9'; ++hidden)
    replaced |= replaceAll(behaviour, std::string(",") + hidden, std::string(",") + static_cast<char>(hidden - 5));
  if (!replaced) return;
  // The untouched copy is needed, since behaviour no longer tells hidden digits from shown ones.
  visibility = given;
  for (char hidden = '5'; hidden <= '9'; ++hidden) replaceAll(visibility, std::string(",") + hidden, ",TRUE");
  for (char shown = '0'; shown <= '4'; ++shown) replaceAll(visibility, std::string(",") + shown, ",FALSE");
}
