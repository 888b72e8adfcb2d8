// From the formula language into the package's cell language. A dotted
// name is rewritten word by word: references to other shapes, the parent
// and the page become sheet prefixes ending in "!", sections take the
// package's names, and every word must be one the formula language knows,
// apart from the row names that follow a section.
#include <memory>

#include "interchange/vsdx/formula/VsFormulaProc.h"
#include "model/core/DGItem.h"
#include "model/formula/engine/ExpToken.h"
#include "model/formula/engine/FormulaWord.h"
#include "model/import/ForeignAngles.h"

namespace {

constexpr int kTextWidthWord = 10074;
constexpr int kTextHeightWord = 10075;

// The package's name of a section whose next word names a row; empty for
// any other word.
std::string_view PackageSection(int code) {
  switch (code) {
    case FW_CPoints:
    case FW_Connections:
      return "Connections";
    case FW_Var:
      return "User";
    case FW_Numbers:
      return "Scratch";
    case FW_Controls:
      return "Controls";
    case FW_Actions:
      return "Actions";
    case FW_Prop:
      return "Prop";
  }
  return {};
}

// A cell of a section's row in the package's spelling.
std::string_view PackageRowCell(std::string_view cell) {
  if (cell == "DynX") return "XDyn";
  if (cell == "DynY") return "YDyn";
  return cell;
}

// The package's name of a text block's cell; empty for a cell it lacks.
std::string_view PackageTextCell(std::string_view cell) {
  static constexpr struct {
    std::string_view cell;
    std::string_view package;
  } kTextCells[] = {{"Width", "TxtWidth"}, {"Height", "TxtHeight"},   {"Angle", "TxtAngle"},    {"GPinX", "TxtPinX"},
                    {"GPinY", "TxtPinY"},  {"LocPinX", "TxtLocPinX"}, {"LocPinY", "TxtLocPinY"}};
  for (const auto& entry : kTextCells)
    if (entry.cell == cell) return entry.package;
  return {};
}

// A word of the formula language in the package's spelling; on the page
// the size cells have names of their own.
std::string_view PackageWord(std::string_view word, bool onPage) {
  if (onPage && word == "Width") return "PageWidth";
  if (onPage && word == "Height") return "PageHeight";
  if (word == "DrawScale") return "DropOnPageScale";
  return word;
}

// The geometry functions both languages write alike.
bool IsPackageFunction(const VisioNames::Name* name) {
  return name && (name->id == VisioNames::kNurbs || name->id == VisioNames::kPolyline);
}

// The next word of a name that began at start; after a sheet prefix, which
// ends in "!", without a dot.
void AppendWord(std::string& name, size_t start, std::string_view word) {
  if (name.size() > start && name.back() != '!') name += '.';
  name += word;
}

}  // namespace

bool VsFormulaProc::ToVisioFormula(int kind, std::string& formula, DGObject* object) {
  m_item = object ? object->ObjToItem() : nullptr;
  if (kind != kSameSense && kind != kNegatedLength && !formula.empty()) {
    ForeignAngles::TurnAngles(formula, ForeignAngles::Direction::kToRadians);
    formula = InvertExportedY(formula, kind);
    SwapInput(formula);
    TranslateInputToVisio();
  } else {
    // Most formulas hold no angle: they are translated as they are, and
    // once more after the rewrite when the scan met anything it may change
    // (or failed before it saw every token).
    SwapInput(formula);
    TranslateInputToVisio();
    if (m_failed || !m_angles.TurnsNothing()) {
      ForeignAngles::TurnAngles(m_input, ForeignAngles::Direction::kToRadians);
      Rewind();
      TranslateInputToVisio();
    }
  }
  if (m_failed) {
    LogFailure(m_input);
    formula.clear();
    return false;
  }
  formula.swap(m_output);
  return true;
}

void VsFormulaProc::TranslateInputToVisio() {
  m_output.clear();
  NextToken();
  TranslateToVisio();
}

void VsFormulaProc::TranslateToVisio() {
  if (m_token == TokAssign) NextToken();
  while (m_token != TokEnd) {
    switch (m_token) {
      case TokIdent:
        TranslateNameToVisio();
        continue;
      case TokQuote: {
        const std::string body = TranslateStringToVisio(ScanString());
        m_output.append("\"").append(body).append("\"");
        NextToken();
        if (m_token == TokQuote) NextToken();
        continue;
      }
      case TokSemicolon:
        // The statement form IF ... ; ELSE ... ; has no package spelling.
        Fail();
        continue;
      case TokCeil:
        m_output += "CEILING";
        break;
      case TokIfv:
        m_output += "IF";
        break;
      case TokPi:
        m_output += "PI()";
        break;
      case TokNotv:
        m_output += "NOT";
        break;
      case TokEqual:
        m_output += "=";
        break;
      case TokNotEqual:
        m_output += "<>";
        break;
      default:
        m_output += TokenText();
    }
    NextToken();
  }
}

// Most names recur: a plain one met before is appended as it was
// translated.
void VsFormulaProc::TranslateNameToVisio() {
  const size_t start = m_tokenStart;
  const size_t end = PlainNameEnd();
  if (end != std::string::npos && AppendRemembered(m_exportedNames, end)) return;
  const size_t outputStart = m_output.size();
  if (TranslateWordsToVisio() && end != std::string::npos) Remember(m_exportedNames, start, end, outputStart);
}

bool VsFormulaProc::TranslateWordsToVisio() {
  if (!CollectWords()) return false;
  // The name is written straight into the output, after what is there.
  std::string& name = m_output;
  const size_t start = name.size();
  bool onPage = false;
  bool pageValueNext = false;  // the page's own values (DrawingScale) are no words of the vocabulary
  bool fromWords = true;
  for (size_t i = 0; i < m_words.size(); ++i) {
    const std::string_view word = m_words[i];
    const size_t left = m_words.size() - i;
    const WordClass& wordClass = m_wordClasses.Classify(word);
    const int code = wordClass.code;
    if (code == 0 || code == FW_Unknown) {
      if (!pageValueNext && !IsPackageFunction(wordClass.packageName)) {
        Fail();
        return false;
      }
      AppendWord(name, start, word);
      pageValueNext = false;
      continue;
    }
    pageValueNext = false;
    if (const std::string_view section = PackageSection(code); !section.empty()) {
      if (left < 2 || left > 3 || (left == 3 && code == FW_Numbers)) {
        Fail();
        return false;
      }
      AppendWord(name, start, section);
      name.append(".").append(m_words[i + 1]);
      if (left == 3) name.append(".").append(PackageRowCell(m_words[i + 2]));
      break;
    }
    switch (code) {
      case FW_DOCMD:
        fromWords = false;
        name.resize(start);
        name += "DOCMD";
        if (m_token != TokOpen) break;
        name += '(';
        NextToken();
        if (m_token != TokNumber) break;
        name += TokenText() == "1000" ? std::string_view("1312") : TokenText();
        NextToken();
        break;
      case kTextWidthWord:
      case kTextHeightWord:
        fromWords = false;
        // The package measures its one text: the block named in the call is dropped.
        if (m_token != TokOpen) {
          AppendWord(name, start, code == kTextWidthWord ? "TxtWidth" : "TxtHeight");
          break;
        }
        name.resize(start);
        name += code == kTextWidthWord ? "TEXTWIDTH(TheText" : "TEXTHEIGHT(TheText";
        NextToken();
        SkipArgument();
        break;
      case FW_Shape:
        name.append("Sheet.").append(std::to_string(wordClass.number)).append("!");
        break;
      case FW_Parent:
        fromWords = false;
        // Above a shape that is in no group is its page.
        if (const DGItem* parent = m_item ? GroupParent(*m_item) : nullptr) {
          name.append("Sheet.").append(std::to_string(parent->GetID())).append("!");
        } else {
          name += "ThePage!";
          onPage = true;
        }
        break;
      case FW_Page:
        name += "ThePage!";
        onPage = pageValueNext = true;
        break;
      case FW_Text: {
        // Text.<block> is the text itself, Text.<block>.<cell> one of its cells.
        const std::string_view cell = left == 2   ? std::string_view("TheText")
                                      : left == 3 ? PackageTextCell(m_words[i + 2])
                                                  : std::string_view();
        if (cell.empty()) {
          Fail();
          return false;
        }
        AppendWord(name, start, cell);
        i = m_words.size();
        break;
      }
      default:
        AppendWord(name, start, PackageWord(word, onPage));
    }
  }
  return fromWords;
}

// A text constant that holds one dotted name (the target of a SETF) is
// that name in the package's spelling; any other text stays as written.
std::string VsFormulaProc::TranslateStringToVisio(std::string_view body) {
  if (!m_textNames) m_textNames = std::make_unique<VsFormulaProc>();
  VsFormulaProc* name = m_textNames.get();
  name->m_item = m_item;
  name->m_output.clear();
  name->SetInput(body);
  name->NextToken();
  if (name->m_token != TokIdent) return std::string(body);
  name->TranslateNameToVisio();
  if (name->m_failed || name->m_token != TokEnd) return std::string(body);
  return name->m_output;
}
