#pragma once
// The report tests' shapes: a named box on a layer of the page with shape-data
// fields of the given labels and values and, unless empty, a first text
// block showing a text.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGRect.h"
#include "model/text/DGText.h"

using ReportFields = std::vector<std::pair<std::wstring, std::wstring>>;

inline DGRect& AddShapeWithData(DGPage& page, DGLayer& layer, const std::wstring& name, const ReportFields& fields,
                                const std::wstring& text = L"") {
  auto* box = static_cast<DGRect*>(page.CreateObject("Rectangle", true));
  layer.AppendChild(box, true);
  box->SetName(name);
  box->GetTextSheet().Clear();
  if (!text.empty()) box->AddTextObj(std::make_unique<DGText>(box))->CreateTextFromPlainText(text);
  for (const auto& [label, value] : fields) {
    auto field = std::make_unique<DGProperty>();
    field->Label = label;
    field->Value.SetResultString(value);
    DGProperty* added = field.get();
    box->GetPropertySheet().AppendProperty(std::move(field));
    added->SetMaster(box);
  }
  return *box;
}
