/*
 * Looks up interface texts by number in one in-memory map that starts with English defaults.
 * SetLanguageText changes that same map, so later lookups return the new text while strings handed
 * out earlier stay as they were, being copies.
 */
#include "model/document/support/LanguageText.h"

#include <map>

#include "model/core/TextIds.h"

namespace {

std::map<unsigned, std::wstring>& Texts() {
  // The map is built on the first call, so lookups made while other globals are still being
  // constructed also find it filled.
  static std::map<unsigned, std::wstring> texts = {
      {TextIds::Shell::kPageName, L"Page"},
      {TextIds::Model::kLayerName, L"Layer"},
      // The Gantt chart's column headers and task-data labels.
      {TextIds::Gantt::kID, L"ID"},
      {TextIds::Gantt::kTaskName, L"Task Name"},
      {TextIds::Gantt::kStart, L"Start"},
      {TextIds::Gantt::kFinish, L"Finish"},
      {TextIds::Gantt::kDuration, L"Duration"},
      {TextIds::Gantt::kComplete, L"Complete"},
      {TextIds::Gantt::kResource, L"Resource"},
      {TextIds::Gantt::kCost, L"Cost"},
      {TextIds::Gantt::kPriority, L"Priority"},
      {TextIds::Gantt::kHyperlink, L"Hyperlink"},
      {TextIds::Gantt::kSymbols, L"Symbols"},
      {TextIds::Gantt::kRealStart, L"Real Start"},
      {TextIds::Gantt::kRealFinish, L"Real Finish"},
      {TextIds::Gantt::kRealDuration, L"Real Duration"},
      {TextIds::Gantt::kCustomText, L"Custom Text"},
      {TextIds::Gantt::kCustomDate, L"Custom Date"},
      {TextIds::Gantt::kCustomDuration, L"Custom Duration"},
      {TextIds::Gantt::kCustomNumber, L"Custom Number"},
      {TextIds::Gantt::kCustomCurrency, L"Custom Currency"},
      {TextIds::Gantt::kCustomPercent, L"Custom Percent"},
      {TextIds::Gantt::kLeftLabel, L"Left Label"},
      {TextIds::Gantt::kRightLabel, L"Right Label"},
      {TextIds::Gantt::kLevel, L"Level"},
      {TextIds::Gantt::kIgnore, L"Ignore"},
      {TextIds::Gantt::kPredecessors, L"Predecessors"},
  };
  return texts;
}

}  // namespace

std::wstring GetLanguageText(unsigned id) {
  // find is used because operator[] would add an empty entry for an unknown number; such a number
  // gives an empty string.
  const auto found = Texts().find(id);
  return found == Texts().end() ? std::wstring() : found->second;
}

// Replaces a default or adds a number that has none.
void SetLanguageText(unsigned id, const std::wstring& text) { Texts()[id] = text; }
