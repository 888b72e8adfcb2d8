#include "model/document/support/LanguageText.h"

#include <map>

namespace {

std::map<unsigned, std::wstring>& Texts() {
  static std::map<unsigned, std::wstring> texts = {
      {104, L"Page"},
      {341, L"Layer"},
      // The Gantt chart's column headers and task-data labels.
      {3025, L"ID"},
      {3026, L"Task Name"},
      {3027, L"Start"},
      {3028, L"Finish"},
      {3029, L"Duration"},
      {3030, L"Complete"},
      {3031, L"Resource"},
      {3032, L"Cost"},
      {3033, L"Priority"},
      {3034, L"Hyperlink"},
      {3035, L"Symbols"},
      {3036, L"Real Start"},
      {3037, L"Real Finish"},
      {3038, L"Real Duration"},
      {3039, L"Custom Text"},
      {3040, L"Custom Date"},
      {3041, L"Custom Duration"},
      {3042, L"Custom Number"},
      {3043, L"Custom Currency"},
      {3044, L"Custom Percent"},
      {3045, L"Left Label"},
      {3046, L"Right Label"},
      {3047, L"Level"},
      {3049, L"Predecessors"},
  };
  return texts;
}

}  // namespace

std::wstring GetLanguageText(unsigned id) {
  const auto found = Texts().find(id);
  return found == Texts().end() ? std::wstring() : found->second;
}

void SetLanguageText(unsigned id, const std::wstring& text) { Texts()[id] = text; }
