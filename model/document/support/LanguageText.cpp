#include "model/document/support/LanguageText.h"

#include <map>

namespace {

std::map<unsigned, std::wstring>& Texts() {
  static std::map<unsigned, std::wstring> texts = {
      {104, L"Page"},
      {341, L"Layer"},
  };
  return texts;
}

}  // namespace

std::wstring GetLanguageText(unsigned id) {
  const auto found = Texts().find(id);
  return found == Texts().end() ? std::wstring() : found->second;
}

void SetLanguageText(unsigned id, const std::wstring& text) { Texts()[id] = text; }
