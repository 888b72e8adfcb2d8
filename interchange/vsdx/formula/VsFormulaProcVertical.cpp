// Vertical formulas turned over between the package's upward y axis and
// the model's downward one. A value measured inside a frame of height H is
// H minus itself on the other side: simple forms over a height turn by
// their factor, formulas over other vertical cells of the same frame stay,
// and any other formula becomes the frame's height minus the formula.
#include <cmath>
#include <string_view>

#include "interchange/vsdx/formula/VsFormulaProc.h"
#include "model/core/DGItem.h"
#include "model/formula/engine/ExpToken.h"
#include "model/import/ForeignFormulaRules.h"
#include "platform/core/Numbers.h"

namespace {

// Formulas over these cells are measured the same way as the cell itself,
// so they stay as they are.
bool HoldsSameSenseCell(std::string_view formula) {
  static constexpr std::string_view kSameSenseNames[] = {"Geometry", "Controls", "LocPinY", "Connections",
                                                         "CPoints",  "EndY",     "BeginY"};
  for (const std::string_view name : kSameSenseNames)
    if (formula.find(name) != std::string_view::npos) return true;
  return false;
}

// The base less the value; a negative value is added.
std::string LessValue(const std::string& base, double value, const std::string& written) {
  return base + (value < 0 ? "+" + written.substr(1) : "-" + written);
}

// What a vertical value of each kind is measured against, in the formula
// language. The text block's height is its cell: TEXTHEIGHT needs a block
// to measure.
constexpr std::string_view kImportBases[] = {"", "Height", "Parent.Height", "Text.T1.Height", "Page.Height"};

bool IsConnector(const DGItem* item) { return item && item->ObjToConnectLine(); }

bool IsVertical(int kind) { return kind >= VsFormulaProc::kItemFrame && kind <= VsFormulaProc::kPageFrame; }

}  // namespace

std::string VsFormulaProc::DefaultYFormula(int kind, const DGItem* item, double y) {
  if (!IsVertical(kind) || (kind == kItemFrame && IsConnector(item))) return {};
  const std::string base(kImportBases[kind]);
  if (y == 0) return kind == kItemFrame ? base + "*1" : base;
  return LessValue(base, y, Platform::FormatGeneral(y));
}

std::string VsFormulaProc::InvertYFormula(int kind, const DGObject* object, double y) {
  const DGItem* item = object ? object->ObjToItem() : nullptr;
  std::string base;
  switch (kind) {
    case kItemFrame:
      if (IsConnector(item)) return {};
      base = "Height";
      break;
    case kParentFrame: {
      const DGItem* parent = item ? GroupParent(*item) : nullptr;
      if (!parent) return {};
      base = "Sheet." + std::to_string(parent->GetID()) + "!Height";
      break;
    }
    case kTextFrame:
      base = "TxtHeight";
      break;
    case kPageFrame:
      base = "ThePage!PageHeight";
      break;
    default:
      return {};
  }
  if (std::fabs(y) < 0.001) return kind == kItemFrame ? base + "*1" : base;
  return LessValue(base, y, Platform::FormatGeneral(static_cast<float>(y)));
}

std::string VsFormulaProc::InvertImportedY(const std::string& formula, int kind) {
  if (!IsVertical(kind)) return {};
  if (formula == "GUARD(0)") {
    const std::string zero = DefaultYFormula(kind, m_item, 0);
    return zero.empty() ? formula : "GUARD(" + zero + ")";
  }
  std::string inner;
  const bool guarded = IsWholeCall(formula, TokGuard, inner);
  const std::string& body = guarded ? inner : formula;
  std::string turned;
  const bool simple = ForeignFormula::InvertHeightForm(body, kind, turned);
  if (!simple) {
    turned = HoldsSameSenseCell(body) ? body : std::string(kImportBases[kind]) + "-(" + body + ")";
  }
  if (guarded) turned = turned.empty() ? "GUARD(0)" : "GUARD(" + turned + ")";
  if (!simple) {
    const std::string prefix = m_item ? ForeignFormula::LogPrefix(*m_item, m_readingMaster) : std::string();
    m_invertLog.push_back(prefix + turned);
  }
  return turned;
}

std::string VsFormulaProc::InvertExportedY(const std::string& formula, int kind) {
  if (!IsVertical(kind)) return {};
  const std::string compact = Compact(formula);
  if (compact == "GUARD(0)") {
    static constexpr std::string_view kZeros[] = {"", "Height*1", "Parent.Height", "TxtHeight", "Page.Height"};
    const bool none =
        (kind == kItemFrame && IsConnector(m_item)) || (kind == kParentFrame && !(m_item && GroupParent(*m_item)));
    return none ? std::string() : "GUARD(" + std::string(kZeros[kind]) + ")";
  }
  std::string inner;
  const bool guarded = IsWholeCall(compact, TokGuard, inner);
  const std::string& body = guarded ? inner : compact;
  std::string turned;
  if (!ForeignFormula::InvertHeightForm(body, kind, turned)) {
    static constexpr std::string_view kBases[] = {"", "Height", "Parent.Height", "TxtHeight", ""};
    const bool onPage = kind == kPageFrame && body.find("Page") != std::string::npos;
    const std::string_view base = kind != kPageFrame ? kBases[kind] : onPage ? "Page.Height" : "Parent.Height";
    turned = HoldsSameSenseCell(body) ? body : std::string(base) + "-(" + body + ")";
  }
  if (!guarded) return turned;
  return turned.empty() ? "GUARD(0)" : "GUARD(" + turned + ")";
}
