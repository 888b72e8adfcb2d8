#pragma once
// The text blocks of an item in drawing order. Each block has an ID and a
// name ("T" + ID unless named otherwise) under which formulas reach it;
// appending keeps both unique, renaming rewrites the formulas that name the
// block, and deleting leaves those formulas' cells with their last values.
#include <memory>
#include <rapidxml/rapidxml.hpp>
#include <string>

#include <boost/container/small_vector.hpp>

#include "model/formula/sheet/OwnedRowIterator.h"

namespace Gdiplus {
class Graphics;
}

class DGItem;
struct DGProperty;
class DGText;
class FValue;

class DGTextSheet final {
 public:
  // Most items hold at most one block: the first is kept in the sheet
  // itself, so reading an item allocates no list for its block.
  using Texts = boost::container::small_vector<std::unique_ptr<DGText>, 1>;

  DGTextSheet();
  DGTextSheet(const DGTextSheet&) = delete;
  DGTextSheet& operator=(const DGTextSheet&) = delete;
  ~DGTextSheet();

  int GetCount() const { return static_cast<int>(m_texts.size()); }
  bool IsEmpty() const { return m_texts.empty(); }
  DGText* GetAt(int index) const;
  OwnedRowIterator<DGText, Texts> begin() const { return OwnedRowIterator<DGText, Texts>(m_texts.begin()); }
  OwnedRowIterator<DGText, Texts> end() const { return OwnedRowIterator<DGText, Texts>(m_texts.end()); }

  // A missing or taken ID becomes a fresh one, an empty or taken name
  // "T" + ID. The appended block, or null for none.
  DGText* AppendText(std::unique_ptr<DGText> text);
  bool DeleteText(int index);
  bool DeleteText(DGText* text) { return text && DeleteText(GetTextIndex(text)); }
  bool DeleteTextSheet();
  // Deletes every block; formulas elsewhere are left to the cells.
  void Clear();
  // Copies of the other sheet's blocks for the owner, as they are.
  void Assign(const DGTextSheet& other, DGItem* owner);

  int GetTextIndex(const DGText* text) const;
  DGText* GetByID(int id) const;
  DGText* GetByName(const std::string& name, bool exact) const;
  // The ID the next appended block gets.
  int GetValidID() const;
  int GetAvaliableID() const { return GetValidID(); }
  DGText* GetEditingText() const;
  bool IsNameExist(int index, const std::wstring& name) const;
  // True without change for an index out of range; false for a name that
  // another block has.
  bool ReNameText(int index, const std::wstring& name);

  void SetMaster(DGItem* item);
  void BuildDependents();
  void ClearDependents(bool otherItemsOnly);
  void EvaluateFormula();

  // Each block, in order, that is not marked as drawn by its owner itself.
  void Draw(Gdiplus::Graphics& graphics, unsigned flags) const;

  bool Parse(const rapidxml::xml_node<>* node, DGItem* owner);
  // "Texts" with one "Text" per block; nothing for an empty sheet.
  void SaveTo(rapidxml::xml_node<>* parent, unsigned flags) const;

  // Sum of the heights of the blocks that count for an org chart.
  float GetOrgTHeight() const;
  // TEXTATY: the lower edge of the block before the named one.
  float _FAutoPosY(const std::string& name) const;
  // A field text of an org-chart shape, stacked under the previous block
  // unless fixed.
  DGText* AddOrgText(DGItem* item, DGProperty* field, bool fixed);

 private:
  bool IsIDTaken(int id) const { return GetByID(id) != nullptr; }
  bool IsNameTaken(const std::string& name) const;
  // The first ID after `id` that no block has, wrapping round to 1.
  int FreeIDAfter(int id) const;

  static constexpr const char* kReference = "Text.";

  Texts m_texts;
};
