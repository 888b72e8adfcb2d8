#pragma once
// What an org-chart import takes, as the tests give it: a chart shape of
// 120 by 60 on a page of a library document, and the columns of a table
// of people by their roles ("Name" kept and shown, "Key" the key, "Boss"
// the superior's key).
#include <string>
#include <vector>

#include "model/core/ShapeKinds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/sOrgField.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGRect.h"
#include "model/import/TableText.h"

namespace org_import {

struct ChartShapeLibrary {
  ChartShapeLibrary() {
    shape = static_cast<DGRect*>(page->CreateObject("Rectangle", true));
    page->GetActiveLayer()->AppendChild(shape, true);
    shape->SetRectSize(Gdiplus::PointF(0, 0), Gdiplus::PointF(120, 60));
    shape->GetMiscSheet().SetShapeType(ShapeKinds::kOrgChartShape);
    shape->GetTextSheet().Clear();
  }

  DGDocument library;
  DGPage* page = library.AppendPage(L"Library");
  DGRect* shape = nullptr;
};

inline std::vector<sOrgField> Columns(const std::vector<std::wstring>& header) {
  std::vector<sOrgField> columns;
  for (const std::wstring& name : header) {
    sOrgField column(name);
    if (name == L"Name") {
      column.m_nFlags = sOrgField::kInShapeData | sOrgField::kShown | sOrgField::kJoinedAfter;
      column.m_nTextID = 1;
    }
    if (name == L"Key") column.m_nFlags = sOrgField::kKey;
    if (name == L"Boss") column.m_nFlags = sOrgField::kSuperiorKey;
    columns.push_back(column);
  }
  return columns;
}

}  // namespace org_import
