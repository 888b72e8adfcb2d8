#pragma once
// The column roles of a table imported as organisational charts: which
// columns are the name, first name and superior, which one the superior
// values name (the key), which are kept as shape data and which are shown
// on the shapes. The import wizard proposes them from the column names and
// the rows, and the user's choices in its pages replace them.
#include <string>
#include <vector>

#include "model/document/sOrgField.h"
#include "model/import/TableText.h"

// A column of unique IDs: neither kept nor shown unless the user says so.
constexpr unsigned kOrgUniqueIdColumn = 0x10;

// The place of each proposed column in the wizard's choice lists, where 0
// is "None" and column i is place i + 1.
struct OrgColumnChoices {
  int name = 0;
  int superior = 0;
  int firstName = 0;
};

// One field per header name, with the role its name suggests: a superior
// ("reports"), assistant, unique-ID or first-name column, otherwise kept as
// shape data; "Name" or a last name is the name. Where several columns
// match, the last one is proposed.
std::vector<sOrgField> ProposeOrgColumns(const TableRow& header, OrgColumnChoices& choices);

// Whether a column is kept as shape data and shown, as the display page
// first offers it.
bool IsProposedForShapeData(const sOrgField& field);
bool IsProposedForDisplay(const sOrgField& field);

enum class OrgColumnChoice { Accepted, NoName, NoSuperior };

// The user's column choices, as places in the choice lists (0: "None"):
// the name, superior and first-name roles go to the first column of the
// chosen place's name. A name and a superior column must be chosen.
OrgColumnChoice ChooseOrgColumns(std::vector<sOrgField>& fields, const OrgColumnChoices& choices);

// Finds the key column: the first column, other than the superior column,
// holding a superior value, tried row by row. Without one the superior
// column loses its role. The answer is whether each chart should go on a
// page of its own: when no key was found, or when more than four in ten
// rows have no superior.
bool ChooseOrgKeyColumn(std::vector<sOrgField>& fields, const std::vector<TableRow>& rows);

// A field name with whether the user checked it.
struct OrgFieldCheck {
  std::wstring name;
  bool checked = false;
};

enum class OrgDisplayChoice { Accepted, NothingKept, NothingShown };

// The display page's choices: the kept columns in field order, the shown
// ones in the order they are to be shown (each numbered from 1 among the
// shown; a shown column is kept too). At least one must be kept and one
// shown; the fields are set either way.
OrgDisplayChoice ChooseOrgDisplay(std::vector<sOrgField>& fields, const std::vector<bool>& kept,
                                  const std::vector<OrgFieldCheck>& shown);
