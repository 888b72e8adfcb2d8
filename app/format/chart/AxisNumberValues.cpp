/*
 * Keeps a State in step with a number format code. FillCategory picks the controls, codes and
 * sample rows for the state's type; the Choose and Set functions change one part of the state,
 * refill the lists it affects and, except for the locale, write the resulting code to the chart.
 * Chart writes go through WritePicked, which finds the target, files the step, writes and then
 * lays the chart out again. A page loads its Lists once, gets a Picked from ReadSelection and
 * turns it into a State with Read. Nothing is shared between calls except the State and Lists
 * passed in.
 */
#include "app/format/chart/AxisNumberValues.h"

#include <algorithm>
#include <array>

#include "app/format/chart/ChartPageChange.h"
#include "model/chart/DGChart.h"
#include "model/document/format/FormatEntryLists.h"

namespace AxisNumber {

namespace {

using Type = Data_Value_Type;
using Section = DataFormat::Read_Local_Type;

// 2756.8 is above 1000 and has a fraction, so both the separator and the decimals of a code are
// visible in its row.
constexpr double kNumberSample = 2756.8;
constexpr double kCurrencySample = 1980;
constexpr double kDateSample = 40027.8382;

// Pairs a duration code with the number its sample row is formatted from; FillCategory finds the
// sample by the code's place in the table below.
struct DurationCode {
  const wchar_t* code;
  double sample;
};
constexpr std::array<DurationCode, 7> kDurationCodes = {{{L"[w]", 32},
                                                         {L"[d]", 32},
                                                         {L"[h]", 0.6},
                                                         {L"[mm]", 0.06},
                                                         {L"[ss]", 0.003},
                                                         {L"[h]:[mm]", 0.35},
                                                         {L"[mm]:[ss]", 0.054}}};
constexpr size_t kStringCodes = 3;
constexpr const wchar_t* kStringCodeTexts[kStringCodes] = {L"@", L"@+", L"@-"};

// An empty list gives an empty code, so applying a category without codes clears the code text.
std::wstring FirstCode(const State& state) { return state.codes.empty() ? std::wstring() : state.codes.front(); }

// Rebuilds the rows one for one with the codes, because ChooseType uses the chosen row's index to
// find its code.
void RowsFromSample(State& state, double sample, Type type) {
  state.rows.clear();
  for (const std::wstring& code : state.codes) state.rows.push_back(DataFormat::NumberToString(sample, code, type));
}

// The codes of a unit (Number) or currency row; nothing for a row the
// list does not have. The first and the last row stand for none.
void FillSymbolFormats(State& state, const std::vector<std::wstring>& entries, int row, Type type, double sample) {
  // This returns before anything is cleared, so a bad row keeps the old codes and rows. Coming
  // from FillCategory they are already empty.
  if (row < 0 || row >= static_cast<int>(entries.size())) return;
  // With five entries, rows 0 and 4 pass an empty entry to GeneralFormats and rows 1 to 3 pass
  // their own text.
  const bool none = row == 0 || row + 1 == static_cast<int>(entries.size());
  const std::wstring entry = none ? std::wstring() : entries[static_cast<size_t>(row)];
  state.codes.clear();
  DataFormat::GeneralFormats(state.codes, type, state.thousands, state.decimals, entry);
  RowsFromSample(state, sample, type);
}

// Ignores the separator setting and leaves the rows alone: the percentage category shows no type
// list, and the scientific one copies the codes into the rows after this call.
void FillPlainFormats(State& state, Type type) {
  state.codes.clear();
  DataFormat::GeneralFormats(state.codes, type, false, state.decimals, L"");
}

// Works backwards from the code to the controls. Decimals are clamped to what the page can hold,
// and only a group of three digits counts as a thousands separator.
void ReadNumberPart(State& state) {
  int group = 0;
  int decimals = 0;
  std::wstring quoted;
  DataFormat::GetFormatInfo(state.code, group, decimals, quoted);
  state.decimals = std::clamp(decimals, 0, kMostDecimals);
  state.thousands = group == 3;
}

// The quoted text is what ties a code to its row in the unit or currency list; the group and
// decimals are read along with it and dropped.
std::wstring QuotedText(const std::wstring& code) {
  int group = 0;
  int decimals = 0;
  std::wstring quoted;
  DataFormat::GetFormatInfo(code, group, decimals, quoted);
  return quoted;
}

// With apply the settings come first and the code is derived from them. Without it the code comes
// first, the settings are read from it and state.code stays untouched, so showing a picked part
// does not alter its code.
void FillSymbolCategory(State& state, const Lists& lists, bool apply, bool currency) {
  const auto& entries = currency ? lists.currencies : lists.units;
  const Type type = currency ? Type::Currency : Type::Number;
  const double sample = currency ? kCurrencySample : kNumberSample;
  state.decimalsShown = state.typeListShown = true;
  (currency ? state.currenciesShown : state.unitsShown) = true;
  if (apply) {
    state.decimals = 2;
    state.thousands = true;
    // Units start on row 0, which FillSymbolFormats treats as no unit; currencies start on the row
    // the format file named as default.
    state.symbol = currency ? lists.defaultCurrency : 0;
    FillSymbolFormats(state, entries, state.symbol, type, sample);
    state.code = FirstCode(state);
    return;
  }
  ReadNumberPart(state);
  const std::wstring quoted = QuotedText(state.code);
  state.symbol = currency ? FindCurrencySymbolIndex(entries, quoted) : FindUnitIndex(entries, quoted);
  FillSymbolFormats(state, entries, state.symbol, type, sample);
}

void FillDates(State& state, const Lists& lists) {
  state.codes.clear();
  state.rows.clear();
  // A locale without a row leaves both lists empty, since they were cleared above; an applied Date
  // category then gets an empty code.
  if (state.locale < 0 || state.locale >= static_cast<int>(lists.languageCodes.size())) return;
  DataFormat::LoadLocalFormats(lists.languageCodes[static_cast<size_t>(state.locale)], state.codes, Section::Dates);
  RowsFromSample(state, kDateSample, Type::Date);
}

// The number part of a code: from its first "#" or "0" over the run of
// "#", ",", "0" and "." that follows.
std::pair<size_t, size_t> NumberPart(const std::wstring& code) {
  const size_t begin = code.find_first_of(L"#0");
  // Without a "#" or "0" the part is an empty range at the end of the code, so WithThousands
  // appends the new number there instead of replacing anything.
  if (begin == std::wstring::npos) return {code.size(), code.size()};
  const size_t end = code.find_first_not_of(L"#,0.", begin);
  return {begin, end == std::wstring::npos ? code.size() : end};
}

// Two decimals give ".00"; none gives an empty text, so no lone point is left behind the "0".
std::wstring Zeros(int decimals) {
  return decimals > 0 ? L"." + std::wstring(static_cast<size_t>(decimals), L'0') : L"";
}

// The sequence's target written: the picked axis, else the labels' target.
template <class AxisWrite, class LabelWrite>
bool WritePicked(DGChart& chart, AxisWrite toAxis, LabelWrite toLabels) {
  // The target is looked up before the step is filed, so a call without one returns false and
  // leaves no empty step behind. An axis wins over labels.
  DGAxis* axis = chart.GetSeledAxis();
  DGDatePointAttribute* labels = axis ? nullptr : ChartPageChange::LabelTarget(chart);
  if (!axis && !labels) return false;
  ChartPageChange::FileAxisOrLabelStep(chart);
  if (axis)
    toAxis(*axis);
  else
    toLabels(*labels);
  ChartPageChange::Relayout(chart);
  return true;
}

}  // namespace

// A type without a category of its own is shown as General.
Category CategoryOf(Type type) {
  switch (type) {
    case Type::String:
      return kString;
    case Type::Number:
      return kNumber;
    case Type::Currency:
      return kCurrency;
    case Type::Date:
      return kDate;
    case Type::Duration:
      return kDuration;
    case Type::Percentage:
      return kPercentage;
    case Type::Scientific:
      return kScientific;
    default:
      return kGeneral;
  }
}

// The table follows the order of the Category enum, so the two must be changed together. An index
// outside the enum gives General, which also covers a list with no selection.
Type TypeOf(int category) {
  constexpr Type kTypes[kCategoryCount] = {Type::General, Type::String,   Type::Number,     Type::Currency,
                                           Type::Date,    Type::Duration, Type::Percentage, Type::Scientific};
  return category >= 0 && category < kCategoryCount ? kTypes[category] : Type::General;
}

Lists LoadLists() {
  Lists lists;
  DataFormat::LoadLocalFormats(L"Lang", lists.languageCodes, Section::LanguageIndex);
  DataFormat::LoadLocalFormats(L"CHN", lists.textSamples, Section::Strings);
  DataFormat::LoadLocalFormats(L"CHN", lists.durationUnits, Section::DurationUnits);
  // Only the currency section's return value is kept, as the default row; for the other sections
  // just the filled list matters.
  lists.defaultCurrency = DataFormat::LoadLocalFormats(L"CHN", lists.currencies, Section::Currency);
  DataFormat::LoadLocalFormats(L"CHN", lists.languageNames, Section::Languages);
  DataFormat::LoadLocalFormats(L"CHN", lists.units, Section::Units);
  // The starting locale is the row whose code is "CHN", or row 0 when the list lacks it.
  const auto found = std::find(lists.languageCodes.begin(), lists.languageCodes.end(), L"CHN");
  lists.defaultLocale = found == lists.languageCodes.end() ? 0 : static_cast<int>(found - lists.languageCodes.begin());
  return lists;
}

std::optional<Picked> ReadSelection(const DGChart& chart) {
  const int kind = chart.SelSubItemType();
  // Labels are tested before the axis, and a label part without a target gives nothing instead of
  // falling through to an axis.
  if (kind == DGChart::kSubSeriesLabels || kind == DGChart::kSubPointLabel) {
    const DGDatePointAttribute* target = ChartPageChange::LabelTarget(chart);
    if (!target) return std::nullopt;
    return Picked{target->GetLabelDataType(), target->GetLabelFormat()};
  }
  if (const DGAxis* axis = chart.GetSeledAxis()) return Picked{axis->m_labelDataType, axis->m_labelFormat};
  return std::nullopt;
}

std::vector<std::wstring> DurationCodes(const std::vector<std::wstring>& unitNames) {
  // With names the result has 14 entries, the plain and the named code side by side, so entry i
  // belongs to code i / 2. FillCategory repeats this size test to find the samples; the two must
  // agree.
  const bool named = unitNames.size() >= kDurationCodes.size();
  std::vector<std::wstring> codes;
  for (size_t i = 0; i < kDurationCodes.size(); ++i) {
    codes.emplace_back(kDurationCodes[i].code);
    if (named) codes.push_back(std::wstring(kDurationCodes[i].code) + L" \"" + unitNames[i] + L"\"");
  }
  return codes;
}

std::wstring WithThousands(const std::wstring& code, bool thousands, int decimals) {
  const std::wstring part =
      (thousands ? L"#,###" : L"") + std::wstring(L"0") + Zeros(std::clamp(decimals, 0, kMostDecimals));
  const auto [begin, end] = NumberPart(code);
  return code.substr(0, begin) + part + code.substr(end);
}

// Replaces from the first "0" onwards, so a "#,###" before it survives: #,###0.00 "kg" with one
// decimal becomes #,###0.0 "kg".
std::wstring WithDecimals(const std::wstring& code, int decimals, const std::wstring& fallback) {
  const size_t zero = code.find(L'0');
  if (zero == std::wstring::npos) return fallback;
  size_t rest = zero + 1;
  if (rest < code.size() && code[rest] == L'.') ++rest;
  while (rest < code.size() && code[rest] == L'0') ++rest;
  return code.substr(0, zero) + L"0" + Zeros(std::clamp(decimals, 0, kMostDecimals)) + code.substr(rest);
}

void FillCategory(State& state, const Lists& lists, bool apply) {
  state.codes.clear();
  state.rows.clear();
  // All controls start hidden, so each case below only has to switch on its own.
  state.decimalsShown = state.typeListShown = state.unitsShown = state.currenciesShown = state.localeShown = false;
  switch (CategoryOf(state.type)) {
    case kGeneral:
      // General has no code, so the text is emptied even without apply.
      state.code.clear();
      return;
    case kString:
      state.typeListShown = true;
      state.codes.assign(std::begin(kStringCodeTexts), std::end(kStringCodeTexts));
      // Bounded by both lists: with fewer text samples than codes, the remaining codes get no row.
      for (size_t i = 0; i < kStringCodes && i < lists.textSamples.size(); ++i)
        state.rows.push_back(DataFormat::StringToString(lists.textSamples[i], state.codes[i], Type::String));
      if (apply) state.code = L"@";
      return;
    case kNumber:
      return FillSymbolCategory(state, lists, apply, false);
    case kCurrency:
      return FillSymbolCategory(state, lists, apply, true);
    case kDate:
      state.typeListShown = state.localeShown = true;
      // The list has to be filled before the next line, which takes the applied code from its
      // front.
      FillDates(state, lists);
      if (apply) state.code = FirstCode(state);
      return;
    case kDuration:
      state.typeListShown = true;
      state.codes = DurationCodes(lists.durationUnits);
      for (size_t i = 0; i < state.codes.size(); ++i) {
        // With unit names, rows 4 and 5 are "[h]" and its named form, and both use sample 2, which
        // is 0.6. Without names the row is the sample's index.
        const double sample = kDurationCodes[lists.durationUnits.size() >= kDurationCodes.size() ? i / 2 : i].sample;
        state.rows.push_back(DataFormat::NumberToString(sample, state.codes[i], Type::Duration));
      }
      // The default is fixed here and is not the front of the list, which is "[w]".
      if (apply) state.code = L"[h]";
      return;
    case kPercentage:
      state.decimalsShown = true;
      if (apply)
        state.decimals = 2;
      else
        ReadNumberPart(state);
      FillPlainFormats(state, Type::Percentage);
      if (apply) state.code = FirstCode(state);
      return;
    // Only Scientific gets here, because CategoryOf turns unknown types into kGeneral.
    default:
      state.decimalsShown = state.typeListShown = true;
      if (apply)
        state.decimals = 2;
      else
        ReadNumberPart(state);
      FillPlainFormats(state, Type::Scientific);
      // These rows show the codes themselves rather than a formatted sample.
      state.rows = state.codes;
      if (apply) state.code = FirstCode(state);
  }
}

// Type, code and locale must be set before FillCategory, which reads all three to choose the lists
// and settings.
State Read(const Picked& picked, const Lists& lists, int locale) {
  State state;
  state.type = picked.type;
  state.code = picked.code;
  state.locale = locale;
  FillCategory(state, lists, false);
  return state;
}

bool WriteCode(DGChart& chart, const std::wstring& code) {
  return WritePicked(
      chart, [&](DGAxis& axis) { axis.m_labelFormat = code; },
      [&](DGDatePointAttribute& labels) { labels.SetLabelFormat(code); });
}

bool ChooseCategory(DGChart& chart, State& state, const Lists& lists, int category) {
  const Type type = TypeOf(category);
  // Tested before the state is touched, so that without a picked part the page's state still
  // matches what it shows.
  if (type == state.type || !ReadSelection(chart)) return false;
  state.type = type;
  FillCategory(state, lists, true);
  if (type != Type::Date) WriteCode(chart, state.code);
  return WritePicked(
      chart,
      [&](DGAxis& axis) {
        // Type and code change together in this step, so one undo takes back both.
        axis.m_labelDataType = type;
        axis.m_labelFormat = state.code;
      },
      [&](DGDatePointAttribute& labels) {
        labels.SetLabelDataType(type);
        labels.SetLabelFormat(state.code);
      });
}

bool ChooseType(DGChart& chart, State& state, int row) {
  if (row < 0 || row >= static_cast<int>(state.codes.size())) return false;
  state.code = state.codes[static_cast<size_t>(row)];
  return WriteCode(chart, state.code);
}

// The new code is built from the row's symbol with the separator and decimals already in the
// state, so those settings outlast a change of unit or currency.
bool ChooseSymbol(DGChart& chart, State& state, const Lists& lists, int row) {
  const bool currency = state.type == Type::Currency;
  if (!currency && state.type != Type::Number) return false;
  const auto& entries = currency ? lists.currencies : lists.units;
  if (row < 0 || row >= static_cast<int>(entries.size())) return false;
  state.symbol = row;
  FillSymbolFormats(state, entries, row, state.type, currency ? kCurrencySample : kNumberSample);
  state.code = FirstCode(state);
  return WriteCode(chart, state.code);
}

void ChooseLocale(State& state, const Lists& lists, int row) {
  // The row is stored unchecked; FillDates tests the range and shows an empty list for a row it
  // cannot use.
  state.locale = row;
  if (state.type == Type::Date) FillDates(state, lists);
}

bool SetThousands(DGChart& chart, State& state, const Lists& lists, bool thousands) {
  state.thousands = thousands;
  if (state.type == Type::Number || state.type == Type::Currency) {
    const bool currency = state.type == Type::Currency;
    FillSymbolFormats(state, currency ? lists.currencies : lists.units, state.symbol, state.type,
                      currency ? kCurrencySample : kNumberSample);
  }
  // The current code is edited instead of being replaced by the front of the refilled list, so the
  // text around its number is kept.
  state.code = WithThousands(state.code, thousands, state.decimals);
  return WriteCode(chart, state.code);
}

bool SetDecimals(DGChart& chart, State& state, const Lists& lists, int decimals) {
  state.decimals = std::clamp(decimals, 0, kMostDecimals);
  switch (state.type) {
    case Type::Number:
      FillSymbolFormats(state, lists.units, state.symbol, Type::Number, kNumberSample);
      break;
    case Type::Currency:
      FillSymbolFormats(state, lists.currencies, state.symbol, Type::Currency, kCurrencySample);
      break;
    case Type::Percentage:
      FillPlainFormats(state, Type::Percentage);
      break;
    case Type::Scientific:
      FillPlainFormats(state, Type::Scientific);
      state.rows = state.codes;
      break;
    default:
      // The remaining types have no decimals to write; the clamped number stays in the state but
      // the chart is not touched.
      return false;
  }
  // The fallback is the front of the list, so the refill above must come first for it to have the
  // new decimals.
  state.code = WithDecimals(state.code, state.decimals, FirstCode(state));
  return WriteCode(chart, state.code);
}

}  // namespace AxisNumber
