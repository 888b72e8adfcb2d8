// From the package's cell language into the formula language. Names are
// classified by the formula language's vocabulary first, then by the
// package's own names; most pass through, a few are renamed, and the
// references to other shapes, the page and the text become the formula
// language's paths.
#include <charconv>
#include <optional>

#include "interchange/vsdx/formula/VisioNames.h"
#include "interchange/vsdx/formula/VisioUnits.h"
#include "interchange/vsdx/formula/VsFormulaProc.h"
#include "model/core/DGItem.h"
#include "model/document/support/DGUnits.h"
#include "model/formula/engine/DGVurIzu.h"
#include "model/formula/engine/ExpToken.h"
#include "model/formula/engine/FormulaWord.h"
#include "model/import/ForeignAngles.h"
#include "model/import/ForeignFormulaRules.h"
#include "platform/core/Numbers.h"

namespace {

constexpr int kTextWidthFunction = 10074;
constexpr int kTextHeightFunction = 10075;
// GetRef inside GetRef nests no deeper than this.
constexpr int kMaxGetRefDepth = 16;

// A number token's value; the scanner has checked its form. Most are plain
// decimals, read exactly without the general reader.
double NumberValue(std::string_view number) {
  if (const std::optional<double> plain = Platform::ParsePlainDecimal(number)) return *plain;
  double value = 0;
  std::from_chars(number.data(), number.data() + number.size(), value);
  return value;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

bool VsFormulaProc::FromVisioFormula(DGItem* item, std::string& formula, int kind) {
  m_item = item;
  m_output.clear();
  SwapInput(formula);
  NextToken();
  TranslateFromVisio();
  if (m_failed) {
    LogFailure(m_input);
    formula.clear();
    return false;
  }
  // The translation keeps every angle, angle function, space and
  // parenthesis of the input, so the rewrite has nothing to do with what
  // came of an input it would not change.
  if (!m_angles.TurnsNothing()) ForeignAngles::TurnAngles(m_output, ForeignAngles::Direction::kFromRadians);
  if (kind != kSameSense && !m_output.empty()) m_output = InvertImportedY(m_output, kind);
  formula.swap(m_output);
  return true;
}

void VsFormulaProc::TranslateFromVisio() {
  if (m_token == TokAssign) NextToken();
  while (m_token != TokEnd) {
    switch (m_token) {
      case TokNumber:
        TranslateNumber();
        break;
      case TokIdent:
        TranslateName();
        break;
      case TokIf:
        m_output += "IFV";
        NextToken();
        break;
      case TokPi:
        TranslatePi();
        break;
      case TokQuote: {
        const std::string body(ScanString());
        m_output.append("\"").append(ForeignFormula::NormalizeDottedText(body, m_item)).append("\"");
        NextToken();
        if (m_token == TokQuote) NextToken();
        break;
      }
      case TokLess: {
        // "<>" is the package's "not equal".
        const size_t after = m_pos;
        NextToken();
        if (m_token == TokGreater && m_tokenStart == after) {
          m_output += "!=";
          NextToken();
        } else {
          m_output += '<';
        }
        break;
      }
      default:
        m_output += TokenText();
        NextToken();
    }
  }
}

// A number, and the unit written after it: the number in the model's units.
// The package's unit names convert by its own table; the formula
// language's (in, mm, deg, ...) by the model's, since the formula language
// reads no unit after a number.
void VsFormulaProc::TranslateNumber() {
  const std::string_view number = TokenText();
  NextToken();
  if (m_token == TokError && TokenText() == "%") {
    // The formula language writes no percentages.
    m_output += Platform::FormatGeneral(NumberValue(number) / 100);
    return NextToken();
  }
  if (m_token != TokIdent) {
    m_output += number;
    return;
  }
  const std::string_view unit = TokenText();
  const WordClass& unitClass = m_wordClasses.Classify(unit);
  const int modelUnit = unitClass.code;
  const bool endsName = !FollowedByDot();
  if (const auto radians = ForeignAngles::LiteralInRadians(NumberValue(number), modelUnit); endsName && radians) {
    m_output += Platform::FormatGeneral(*radians);
  } else if (endsName && VisioNames::IsUnit(unitClass.packageName)) {
    m_output += Platform::FormatGeneral(VisioUnits::LiteralToModel(NumberValue(number), unit));
  } else if (endsName && modelUnit >= DGUnit_MM && modelUnit <= DGUnit_DA) {
    m_output += Platform::FormatGeneral(GetPixelValue(static_cast<float>(NumberValue(number)), modelUnit));
  } else {
    m_output += number;
    return TranslateName();
  }
  NextToken();
}

// Most names are one word that translates to itself; they are copied
// without collecting and classifying their words once more.
void VsFormulaProc::TranslateName() {
  if (FollowedByDot()) return TranslateDottedName();
  // Copied: the next classification may move the remembered classes.
  const WordClass word = m_wordClasses.Classify(TokenText());
  if (!KeepsSpelling(word)) return TranslateVisioName(0, m_output, &word);
  m_output += TokenText();
  NextToken();
}

// Dotted names are many and their words few: a plain one met before is
// appended as it was translated.
void VsFormulaProc::TranslateDottedName() {
  const size_t start = m_tokenStart;
  const size_t end = PlainNameEnd();
  if (end != std::string::npos && AppendRemembered(m_importedNames, end)) return;
  const size_t outputStart = m_output.size();
  if (!CollectWords()) return;
  const int nameClass = ClassifyVisioName(nullptr);
  TranslateClassifiedName(nameClass, 0, m_output);
  if (end != std::string::npos && FollowsFromWords(nameClass)) Remember(m_importedNames, start, end, outputStart);
}

// PI is called with empty parentheses in the package, written bare in the
// formula language.
void VsFormulaProc::TranslatePi() {
  NextToken();
  if (m_token == TokOpen) {
    NextToken();
    if (m_token != TokClose) {
      Fail();
      return;
    }
    NextToken();
  }
  m_output += "PI";
}

bool VsFormulaProc::FollowedByDot() const {
  size_t at = m_pos;
  while (m_input[at] == ' ') ++at;
  return m_input[at] == '.';
}

// What TranslateVisioName leaves a name of one word as it is.
bool VsFormulaProc::KeepsSpelling(const WordClass& word) {
  switch (word.code) {
    case 0:
    case FW_Unknown:
      return !word.packageName;
    case FW_Connections:
    case FW_DOCMD:
    case FW_TxtWidth:
    case FW_TxtHeight:
    case kTextWidthFunction:
    case kTextHeightFunction:
      return false;
  }
  return true;
}

void VsFormulaProc::TranslateVisioName(int depth, std::string& out, const WordClass* first) {
  if (!CollectWords()) return;
  TranslateClassifiedName(ClassifyVisioName(first), depth, out);
}

void VsFormulaProc::TranslateClassifiedName(int nameClass, int depth, std::string& out) {
  switch (nameClass) {
    case FW_DOCMD:
      if (m_token != TokOpen) return;
      NextToken();
      out += "DOCMD(";
      if (m_token != TokNumber) return;
      out += TokenText() == "1312" ? std::string_view("1000") : TokenText();
      return NextToken();
    case kTextWidthFunction:
      out += TranslateTextSizeCall("TEXTWIDTH");
      return;
    case kTextHeightFunction:
      out += TranslateTextSizeCall("TEXTHEIGHT");
      return;
    case VisioNames::kGetRef: {
      if (m_token != TokOpen || depth >= kMaxGetRefDepth) break;
      NextToken();
      if (m_token != TokIdent) break;
      std::string target;
      TranslateVisioName(depth + 1, target);
      if (m_token != TokClose) break;
      NextToken();
      out.append("\"").append(target).append("\"");
      return;
    }
    case VisioNames::kNurbs:
    case VisioNames::kPolyline:
      out += m_words[0];
      return;
    case VisioNames::kRunAddOn:
      out += TranslateAddOnCall();
      return;
    case VisioNames::kSetAtRefExpr:
    case VisioNames::kSetAtRefEval:
    case VisioNames::kSetAtRef:
      return;
    case VisioNames::kSheet:
      out += TranslateSheetReference();
      return;
    case VisioNames::kScratch: {
      if (m_words.size() != 2) break;
      const WordClass& cell = m_wordClasses.Classify(m_words[1]);
      const int code = cell.code;
      if (code != FW_X && code != FW_Y && code != FW_A && code != FW_B && code != FW_C && code != FW_D) break;
      out.append("Numbers.").append(1, m_words[1][0]).append(std::to_string(cell.number));
      return;
    }
    case VisioNames::kThePage:
      if (m_words.size() != 1 || m_token != TokBang) return AppendWords(out);
      NextToken();
      out += "Page.";
      return;
    case FW_Unknown:
      break;
    default:
      return AppendWords(out);
  }
  Fail();
}

bool VsFormulaProc::FollowsFromWords(int nameClass) {
  switch (nameClass) {
    case FW_DOCMD:
    case kTextWidthFunction:
    case kTextHeightFunction:
    case VisioNames::kGetRef:
    case VisioNames::kRunAddOn:
    case VisioNames::kSetAtRefExpr:
    case VisioNames::kSetAtRefEval:
    case VisioNames::kSetAtRef:
    case VisioNames::kSheet:
    case VisioNames::kThePage:
    case FW_Unknown:
      return false;
  }
  return true;
}

void VsFormulaProc::AppendWords(std::string& out) const {
  for (size_t i = 0; i < m_words.size(); ++i) {
    if (i > 0) out += '.';
    out += m_words[i];
  }
}

// The formula language's vocabulary first; a name it lacks is looked up
// among the package's names. Renames the words as the formula language
// spells them; the name's id.
int VsFormulaProc::ClassifyVisioName(const WordClass* first) {
  if (m_words.size() == 0) return FW_Unknown;
  const WordClass& word = first ? *first : m_wordClasses.Classify(m_words[0]);
  if (const int known = word.code; known != 0 && known != FW_Unknown) {
    if (known == FW_Controls && m_words.size() == 2) AddWord("X");
    if (known == FW_Controls && m_words.size() == 3 && m_words[2] == "XDyn") m_words[2] = "DynX";
    if (known == FW_Controls && m_words.size() == 3 && m_words[2] == "YDyn") m_words[2] = "DynY";
    // The older spelling of the connection points' section.
    if (known == FW_Connections) m_words[0] = "CPoints";
    if (known == FW_TxtWidth) m_words[0] = "Text.T1.Width";
    if (known == FW_TxtHeight) m_words[0] = "Text.T1.Height";
    return known;
  }
  const VisioNames::Name* name = word.packageName;
  if (!name) return VisioNames::kUnknown;
  if (!name->renamed.empty()) m_words[0] = name->renamed;
  return name->id;
}

// Sheet.n! as the item's parent or as the shape the package's n became.
std::string VsFormulaProc::TranslateSheetReference() {
  if (!m_item || m_words.size() != 1 || m_token != TokNumber || !AllDigits(TokenText())) {
    Fail();
    return {};
  }
  unsigned long sheet = 0;
  const std::string_view digits = TokenText();
  if (std::from_chars(digits.data(), digits.data() + digits.size(), sheet).ec != std::errc()) {
    Fail();
    return {};
  }
  NextToken();
  if (m_token != TokBang) {
    Fail();
    return {};
  }
  NextToken();
  const unsigned long id = m_readingMaster ? sheet : sheet + m_sheetIdOffset;
  const DGItem* parent = GroupParent(*m_item);
  if (parent && parent->GetID() == id) return "Parent.";
  return "Shape" + std::to_string(id) + ".";
}

// TEXTWIDTH(TheText) and TEXTHEIGHT(TheText, width): the item's first
// text block, measured at its own width when a width is given.
std::string VsFormulaProc::TranslateTextSizeCall(std::string_view function) {
  if (m_token != TokOpen) {
    Fail();
    return {};
  }
  NextToken();
  SkipArgument();
  std::string call = std::string(function) + "(Text.T1";
  if (m_token == TokComma) {
    NextToken();
    SkipArgument();
    call += ",Text.T1.Width";
  }
  if (m_token != TokClose) {
    Fail();
    return {};
  }
  NextToken();
  return call + ")";
}

// An add-on run by name: the shape data dialog is the one the program has,
// as a command; every other add-on does nothing here.
std::string VsFormulaProc::TranslateAddOnCall() {
  if (m_token != TokOpen) return {};
  NextToken();
  if (m_token != TokQuote) return {};
  const bool properties = ScanString().find("PROPERTIES") != std::string_view::npos;
  NextToken();
  if (m_token == TokQuote) NextToken();
  if (m_token == TokClose) NextToken();
  return properties ? "DOCMD(1000)" : std::string();
}
