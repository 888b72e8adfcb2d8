#pragma once
// The connection-point section: the places on a shape where connector ends
// glue, each a point X, Y in the item's local coordinates. The page's
// connection table names a point by its row ID, formulas by ID (CPoints.X2)
// or by name (CPoints.Pt2.X).
#include <memory>
#include <rapidxml/rapidxml.hpp>
#include <string>
#include <vector>

#include "model/formula/cells/FPoint.h"
#include "model/formula/sheet/DGSectionRows.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGItem;

struct DGCPoint {
  DGCPoint() = default;
  DGCPoint(const DGCPoint& other) { *this = other; }
  DGCPoint& operator=(const DGCPoint& other);
  // Writes the values of both cells, except where a guarded formula keeps
  // one; any other formula stays and replaces the value at the next
  // evaluation. Nothing is recomputed.
  DGCPoint& operator=(Gdiplus::PointF point) {
    Position = point;
    return *this;
  }

  void SetMaster(DGItem* item);
  void BuildDeps();
  void ClearDeps(bool otherItemsOnly);
  void EvaluateFormula();
  // X, Y.
  void AddValueToList(std::vector<FValue*>& cells);
  operator Gdiplus::PointF() const { return Position.ResultPointF(); }

  std::string Name;
  int ID = 0;
  int Type = 0;
  bool Dynamic = false;
  FPoint Position;
};

class DGCPointSheet final : public DGRowSection<DGCPoint> {
 public:
  DGCPointSheet() = default;
  DGCPointSheet(const DGCPointSheet&) = delete;
  DGCPointSheet& operator=(const DGCPointSheet&) = delete;

  bool IsNameExist(int index, const std::wstring& name) const;
  // The index of the first row with the ID; 0 when none, as for the first
  // row (exporters rely on this answer).
  int IdToIndex(int id) const;

  // Copies the rows as they are.
  void Assign(const DGCPointSheet& other);
  // A missing or taken ID and an empty or taken Name are replaced (default
  // name "Pt" and the ID). The appended row, or null for none.
  DGCPoint* AppendCPoint(std::unique_ptr<DGCPoint> row) { return m_rows.AppendWithRule(std::move(row), kPrefix); }
  // The page's connection records are the item's business, not this one's.
  bool DeleteCPoint(int index) { return m_rows.Delete(index); }
  bool DeleteCPointByID(int id) { return m_rows.Delete(m_rows.GetIndexByID(id)); }
  void DeleteCPointSheet();
  bool ReNameCPoint(int index, const std::wstring& name) { return m_rows.Rename(index, name, kReference); }

  bool Parse(const rapidxml::xml_node<>* node);
  bool Parse3(const rapidxml::xml_node<>* node, DGItem* item);
  void SaveTo(rapidxml::xml_node<>* parent, unsigned flags) const;

 private:
  static constexpr const char* kPrefix = "Pt";
  static constexpr const char* kReference = "CPoints.";
};
