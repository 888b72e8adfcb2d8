/*
 * Decides what each column of an imported table is for, keeping the decision as flags in the
 * fields. ProposeOrgColumns guesses roles from the titles, ChooseOrgColumns replaces them with the
 * user's choice, ChooseOrgKeyColumn finds the column that superior values refer to, and
 * ChooseOrgDisplay records what is kept and shown. They are meant to run in that order on the same
 * fields, as later steps read flags set by earlier ones. Places in OrgColumnChoices count from 1.
 */
#include "app/view/orgchart/OrgImportColumns.h"

#include <algorithm>

namespace {

// The roles ChooseOrgColumns sets afresh; other flags, such as the assistant role, survive a new
// choice.
constexpr unsigned kChosenRoles = sOrgField::kSuperiorKey | sOrgField::kJoinedAfter | sOrgField::kJoinedBefore;
// More rows than this share without a superior put each chart on a page.
constexpr double kRootShareForPages = 0.4;

// Letters outside A to Z stay unchanged, so the title comparisons ignore case for plain Latin
// letters only.
std::wstring LowerAscii(std::wstring text) {
  for (wchar_t& c : text)
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
  return text;
}

bool Holds(const std::wstring& text, const wchar_t* part) { return text.find(part) != std::wstring::npos; }

// Expects a lowered name. The first match wins: "reports to assistant" is a superior column, not
// an assistant one.
unsigned ProposedRole(const std::wstring& name) {
  if (Holds(name, L"reports")) return sOrgField::kSuperiorKey;
  if (Holds(name, L"assistant")) return sOrgField::kAssistant;
  if (Holds(name, L"uniqueid") || Holds(name, L"unique_id")) return kOrgUniqueIdColumn;
  if (Holds(name, L"first") && Holds(name, L"name")) return sOrgField::kJoinedBefore;
  return sOrgField::kInShapeData;
}

bool IsNameColumn(const std::wstring& name) {
  return name == L"name" || (Holds(name, L"last") && Holds(name, L"name"));
}

// Turns a place counted from 1 into a field, or null when it is out of range. Equal names resolve
// to the first of them: for "ID", "Name", "Name", place 3 gives the second field. The search
// always succeeds, since the field at the place matches itself.
sOrgField* FirstFieldAt(std::vector<sOrgField>& fields, int place) {
  if (place <= 0 || static_cast<size_t>(place) > fields.size()) return nullptr;
  const std::wstring& name = fields[place - 1].m_wsName;
  return &*std::find_if(fields.begin(), fields.end(), [&](const sOrgField& field) { return field.m_wsName == name; });
}

int SuperiorColumn(const std::vector<sOrgField>& fields) {
  const auto found = std::find_if(fields.begin(), fields.end(),
                                  [](const sOrgField& field) { return field.IsType(sOrgField::kSuperiorKey); });
  return found == fields.end() ? -1 : static_cast<int>(found - fields.begin());
}

const std::wstring& ValueAt(const TableRow& row, size_t column) {
  // Static because a reference to it is returned; a short row thus reads as having empty values.
  static const std::wstring empty;
  return column < row.size() ? row[column] : empty;
}

// The first column other than the superior one that holds the value, row
// by row; -1 when none does.
int ColumnHolding(const std::vector<TableRow>& rows, size_t columns, size_t superior, const std::wstring& value) {
  for (const TableRow& row : rows)
    for (size_t i = 0; i < columns; ++i)
      if (i != superior && ValueAt(row, i) == value) return static_cast<int>(i);
  return -1;
}

}  // namespace

std::vector<sOrgField> ProposeOrgColumns(const TableRow& header, OrgColumnChoices& choices) {
  choices = {};
  std::vector<sOrgField> fields;
  for (const std::wstring& title : header) {
    sOrgField field(title);
    const std::wstring name = LowerAscii(title);
    const int place = static_cast<int>(fields.size()) + 1;
    field.m_nFlags = ProposedRole(name);
    // These comparisons need the flags exactly as ProposedRole gave them, so they come before
    // kJoinedAfter is added. A later matching title replaces an earlier one: "Name", "Last Name"
    // proposes place 2.
    if (field.m_nFlags == sOrgField::kSuperiorKey) choices.superior = place;
    if (field.m_nFlags == sOrgField::kJoinedBefore) choices.firstName = place;
    if (IsNameColumn(name)) {
      field.m_nFlags |= sOrgField::kJoinedAfter;
      choices.name = place;
    }
    fields.push_back(std::move(field));
  }
  return fields;
}

bool IsProposedForShapeData(const sOrgField& field) {
  // A column proposed as shape data may since have been chosen as the first name; the second test
  // leaves it unticked.
  return field.IsType(sOrgField::kInShapeData) && !field.IsType(sOrgField::kJoinedBefore);
}

bool IsProposedForDisplay(const sOrgField& field) {
  if (field.IsType(sOrgField::kSuperiorKey | kOrgUniqueIdColumn | sOrgField::kAssistant)) return false;
  const std::wstring name = LowerAscii(field.m_wsName);
  // The whole title must match, so "Title" is proposed while "Job Title" is not.
  return field.IsType(sOrgField::kJoinedAfter) || name == L"name" || name == L"title";
}

OrgColumnChoice ChooseOrgColumns(std::vector<sOrgField>& fields, const OrgColumnChoices& choices) {
  // Cleared first, so coming back and choosing another column does not leave two fields with one
  // role. A refusal below can leave some roles set; the next call clears them.
  for (sOrgField& field : fields) field.m_nFlags &= ~kChosenRoles;
  sOrgField* name = FirstFieldAt(fields, choices.name);
  if (!name) return OrgColumnChoice::NoName;
  name->m_nFlags |= sOrgField::kJoinedAfter;
  sOrgField* superior = FirstFieldAt(fields, choices.superior);
  if (!superior) return OrgColumnChoice::NoSuperior;
  superior->m_nFlags |= sOrgField::kSuperiorKey;
  if (sOrgField* firstName = FirstFieldAt(fields, choices.firstName)) firstName->m_nFlags |= sOrgField::kJoinedBefore;
  return OrgColumnChoice::Accepted;
}

bool ChooseOrgKeyColumn(std::vector<sOrgField>& fields, const std::vector<TableRow>& rows) {
  const int superior = SuperiorColumn(fields);
  if (superior < 0) return true;
  const auto column = static_cast<size_t>(superior);
  for (const TableRow& row : rows) {
    const std::wstring& value = ValueAt(row, column);
    if (value.empty()) continue;
    const int key = ColumnHolding(rows, fields.size(), column, value);
    // A superior who is not in the table says nothing about the key, so the next row is tried.
    if (key < 0) continue;
    fields[key].m_nFlags |= sOrgField::kKey;
    const auto roots =
        std::count_if(rows.begin(), rows.end(), [&](const TableRow& each) { return ValueAt(each, column).empty(); });
    return static_cast<double>(roots) > kRootShareForPages * static_cast<double>(rows.size());
  }
  // No superior value names anyone in the table, so the column loses its role and the rows are
  // left without links.
  fields[column].m_nFlags &= ~sOrgField::kSuperiorKey;
  return true;
}

OrgDisplayChoice ChooseOrgDisplay(std::vector<sOrgField>& fields, const std::vector<bool>& kept,
                                  const std::vector<OrgFieldCheck>& shown) {
  bool anyKept = false;
  // kept goes by position, so its entries must be in field order.
  for (size_t i = 0; i < fields.size() && i < kept.size(); ++i) {
    if (kept[i])
      fields[i].m_nFlags |= sOrgField::kInShapeData;
    else
      fields[i].m_nFlags &= ~sOrgField::kInShapeData;
    anyKept = anyKept || kept[i];
  }
  // Ticked fields are numbered from 1 in list order: ticks on, off, on give 1, kNotShown, 2. A
  // count still at 0 at the end means nothing is shown.
  int textID = 0;
  for (const OrgFieldCheck& check : shown) {
    const auto field =
        std::find_if(fields.begin(), fields.end(), [&](const sOrgField& each) { return each.m_wsName == check.name; });
    if (field == fields.end()) continue;
    if (check.checked) {
      // A shown field is also kept as shape data, even if its tick in the other list is off;
      // anyKept still counts only the ticks of that list.
      field->m_nFlags |= sOrgField::kShown | sOrgField::kInShapeData;
      field->m_nTextID = ++textID;
    } else {
      field->m_nFlags &= ~sOrgField::kShown;
      field->m_nTextID = sOrgField::kNotShown;
    }
  }
  if (!anyKept) return OrgDisplayChoice::NothingKept;
  return textID == 0 ? OrgDisplayChoice::NothingShown : OrgDisplayChoice::Accepted;
}
