// From the package's cell language into the formula language. Names are
// classified by the formula language's vocabulary first, then by the
// package's own names; most pass through, a few are renamed, and the
// references to other shapes, the page and the text become the formula
// language's paths.
#include <cstdlib>

#include "interchange/vsdx/formula/VisioNames.h"
#include "interchange/vsdx/formula/VisioUnits.h"
#include "interchange/vsdx/formula/VsFormulaProc.h"
#include "model/core/DGItem.h"
#include "model/document/support/DGUnits.h"
#include "model/formula/engine/DGVurIzu.h"
#include "model/formula/engine/ExpToken.h"
#include "model/formula/engine/FormulaWord.h"
#include "model/import/ForeignFormulaRules.h"
#include "platform/core/Numbers.h"

namespace {

constexpr int kTextWidthFunction = 10074;
constexpr int kTextHeightFunction = 10075;
// GetRef inside GetRef nests no deeper than this.
constexpr int kMaxGetRefDepth = 16;

std::string JoinWords(const std::vector<std::string>& words) {
  std::string joined;
  for (const std::string& word : words) joined.append(joined.empty() ? "" : ".").append(word);
  return joined;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

bool VsFormulaProc::FromVisioFormula(DGItem* item, std::string& formula, int kind) {
  m_item = item;
  m_output.clear();
  SetInput(formula);
  NextToken();
  TranslateFromVisio();
  if (!m_failed && kind != kSameSense) m_output = InvertImportedY(m_output, kind);
  if (m_failed) {
    LogFailure(formula);
    formula.clear();
    return false;
  }
  formula = m_output;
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
        m_output += TranslateVisioName(0);
        break;
      case TokIf:
        m_output += "IFV";
        NextToken();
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
  const std::string number(TokenText());
  NextToken();
  if (m_token != TokIdent) {
    m_output += number;
    return;
  }
  const std::string unit(TokenText());
  const double value = std::strtod(number.c_str(), nullptr);
  int ignored = 0;
  const int modelUnit = DGVurIzu::HashName(unit.c_str(), ignored);
  if (m_input[m_pos] != '.' && VisioUnits::IsUnit(unit)) {
    m_output += Platform::FormatGeneral(VisioUnits::ToModel(value, unit));
  } else if (m_input[m_pos] != '.' && modelUnit >= DGUnit_MM && modelUnit <= DGUnit_DA) {
    m_output += Platform::FormatGeneral(GetPixelValue(static_cast<float>(value), modelUnit));
  } else {
    m_output += number;
    m_output += TranslateVisioName(0);
    return;
  }
  NextToken();
}

std::string VsFormulaProc::TranslateVisioName(int depth) {
  if (!CollectWords()) return {};
  const int id = ClassifyVisioName();
  switch (id) {
    case FW_DOCMD: {
      if (m_token != TokOpen) return {};
      NextToken();
      if (m_token != TokNumber) return "DOCMD(";
      std::string call = "DOCMD(" + std::string(TokenText() == "1312" ? "1000" : TokenText());
      NextToken();
      return call;
    }
    case kTextWidthFunction:
      return TranslateTextSizeCall("TEXTWIDTH");
    case kTextHeightFunction:
      return TranslateTextSizeCall("TEXTHEIGHT");
    case VisioNames::kGetRef: {
      if (m_token != TokOpen || depth >= kMaxGetRefDepth) break;
      NextToken();
      if (m_token != TokIdent) break;
      const std::string target = TranslateVisioName(depth + 1);
      if (m_token != TokClose) break;
      NextToken();
      return "\"" + target + "\"";
    }
    case VisioNames::kNurbs:
    case VisioNames::kPolyline:
      return m_words[0];
    case VisioNames::kRunAddOn:
      return TranslateAddOnCall();
    case VisioNames::kSetAtRefExpr:
    case VisioNames::kSetAtRefEval:
    case VisioNames::kSetAtRef:
      return {};
    case VisioNames::kSheet:
      return TranslateSheetReference();
    case VisioNames::kScratch: {
      int row = 0;
      const int cell = m_words.size() == 2 ? DGVurIzu::HashName(m_words[1].c_str(), row) : 0;
      if (cell != FW_X && cell != FW_Y && cell != FW_A && cell != FW_B && cell != FW_C && cell != FW_D) break;
      return "Numbers." + m_words[1].substr(0, 1) + std::to_string(row);
    }
    case VisioNames::kThePage:
      if (m_words.size() != 1 || m_token != TokBang) return JoinWords(m_words);
      NextToken();
      return "Page.";
    case FW_Unknown:
      break;
    default:
      return JoinWords(m_words);
  }
  Fail();
  return {};
}

// The formula language's vocabulary first; a name it lacks is looked up
// among the package's names. Renames the words as the formula language
// spells them; the name's id.
int VsFormulaProc::ClassifyVisioName() {
  if (m_words.empty()) return FW_Unknown;
  int number = 0;
  const int known = DGVurIzu::HashName(m_words[0].c_str(), number);
  if (known != 0 && known != FW_Unknown) {
    if (known == FW_Controls && m_words.size() == 2) m_words.emplace_back("X");
    if (known == FW_Controls && m_words.size() == 3 && m_words[2] == "XDyn") m_words[2] = "DynX";
    if (known == FW_Controls && m_words.size() == 3 && m_words[2] == "YDyn") m_words[2] = "DynY";
    if (known == FW_TxtWidth) m_words[0] = "Text.T1.Width";
    if (known == FW_TxtHeight) m_words[0] = "Text.T1.Height";
    return known;
  }
  const VisioNames::Name* name = VisioNames::Find(m_words[0]);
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
  const unsigned long sheet = std::strtoul(std::string(TokenText()).c_str(), nullptr, 10);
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
