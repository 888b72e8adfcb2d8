#pragma once
// What the number format page shows of the picked axis' or labels' number
// format and what its changes write, apart from any window: the category
// (value type), the format code and the controls that compose it (decimal
// places, thousands separator, unit or currency, locale), with the codes
// offered for each category and a sample of each.
//
// Changes follow the chart pages' sequence: an "Axis Setting" step while
// an axis is picked, otherwise a "Data Label Setting" step, filed before
// the write.
#include <optional>
#include <string>
#include <vector>

#include "model/document/format/DataFormat.h"

class DGChart;

namespace AxisNumber {

enum Category { kGeneral, kString, kNumber, kCurrency, kDate, kDuration, kPercentage, kScientific, kCategoryCount };
inline constexpr unsigned kCategoryTexts[kCategoryCount] = {4528, 4516, 4517, 4519, 4518, 4523, 4525, 4526};
// Decimal places are held within 0 to this.
inline constexpr int kMostDecimals = 30;

Category CategoryOf(Data_Value_Type type);
Data_Value_Type TypeOf(int category);

// The fixed lists of the localised format files.
struct Lists {
  std::vector<std::wstring> languageCodes;
  std::vector<std::wstring> languageNames;
  std::vector<std::wstring> currencies;
  int defaultCurrency = -1;
  std::vector<std::wstring> units;
  std::vector<std::wstring> textSamples;
  std::vector<std::wstring> durationUnits;
  // The row of the locale list the page starts on.
  int defaultLocale = 0;
};
// The lists of the program's format files ("Lang", "CHN").
Lists LoadLists();

struct State {
  Data_Value_Type type = Data_Value_Type::General;
  std::wstring code;
  int decimals = 2;
  bool thousands = false;
  // The row of the unit or currency list.
  int symbol = 0;
  int locale = 0;
  // The codes behind the rows of the type list, and the rows' texts.
  std::vector<std::wstring> codes;
  std::vector<std::wstring> rows;
  // Which controls the category shows besides the code edit.
  bool decimalsShown = false;
  bool typeListShown = false;
  bool unitsShown = false;
  bool currenciesShown = false;
  bool localeShown = false;
};

// The value type and code of the picked labels (point, else series) or of
// the picked axis; none for any other part.
struct Picked {
  Data_Value_Type type;
  std::wstring code;
};
std::optional<Picked> ReadSelection(const DGChart& chart);

// The seven duration codes, each followed by the code with its unit name
// when the list names at least seven units.
std::vector<std::wstring> DurationCodes(const std::vector<std::wstring>& unitNames);
// The code with a new number part ("#,###" with the separator, then "0"
// and the decimals), the text around it kept.
std::wstring WithThousands(const std::wstring& code, bool thousands, int decimals);
// The code with its number part's decimals changed; a code without a "0"
// becomes the fallback.
std::wstring WithDecimals(const std::wstring& code, int decimals, const std::wstring& fallback);

// Shows the category of the state's type: which controls, the working
// codes and rows. With apply the category's default code becomes the code
// text (the decimals, separator and symbol their defaults); without it they
// are read from the code.
void FillCategory(State& state, const Lists& lists, bool apply);
// The state of the page for the picked part.
State Read(const Picked& picked, const Lists& lists, int locale);

// The writes; each returns whether it wrote (a step was filed).
bool WriteCode(DGChart& chart, const std::wstring& code);
// A new category: its default code written as one step (none for Date),
// then the value type and the code as another. Nothing for the category
// already shown.
bool ChooseCategory(DGChart& chart, State& state, const Lists& lists, int category);
bool ChooseType(DGChart& chart, State& state, int row);
bool ChooseSymbol(DGChart& chart, State& state, const Lists& lists, int row);
// Only the Date category's list changes; nothing is written.
void ChooseLocale(State& state, const Lists& lists, int row);
bool SetThousands(DGChart& chart, State& state, const Lists& lists, bool thousands);
bool SetDecimals(DGChart& chart, State& state, const Lists& lists, int decimals);

}  // namespace AxisNumber
