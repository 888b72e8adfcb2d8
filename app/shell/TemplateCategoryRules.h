#pragma once
// The template group the user picked last on the backstage's New page. A
// new document takes its diagram kind from it: the solution bit and the
// settings that kind of diagram wants (connector line jumps, the grid).
#include <string>

#include "model/document/settings/DocConfig.h"

// Empty until a group is picked; compared with exact, case-sensitive
// equality.
extern std::wstring g_strTemplateCategory;

namespace TemplateCategoryRules {

// The category's kind applied to a new document's settings; a category
// that names no kind changes nothing.
void ApplyTo(const std::wstring& category, DocConfig& config);

}  // namespace TemplateCategoryRules
