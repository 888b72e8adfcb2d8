// Typed values to display text: what is particular to each value type
// (boolean words, percentages, lengths held in drawing pixels, feet and
// inches, abbreviation of large numbers) before the interpreter does the rest.
#include <cmath>

#include "base/StringConversions.h"
#include "model/document/format/DataFormat.h"
#include "model/document/format/DataFormatText.h"
#include "model/document/support/DGUnits.h"

using namespace DataFormatText;

const std::string DataFormat::s_strFpInche = "0 \"ft\" 0.000 \"in\"";
const std::string DataFormat::s_strFpIncheFrac = "0 \"ft\" # ##/## \"in\"";
const std::wstring DataFormat::s_wsFpIncheFrac = L"0 \"ft\" # ##/## \"in\"";
const std::string DataFormat::s_strFpIncheFracBrev = "0\"'-\"# ##/##\"in\"";
const std::wstring DataFormat::s_wsFpIncheFracBrev = L"0\"'-\"# ##/##\"in\"";

namespace {

const wchar_t* const kAbbreviation = L"[br]";

// Unit conversions work in single precision, as the unit helpers do.
double ToUnit(double pixels, const std::wstring& unit) {
  return PixelToUnit(static_cast<float>(pixels), WCSToUTF8(unit).c_str());
}
double FromDisplayUnit(double value, const std::wstring& unit) {
  return GetPixelValue(static_cast<float>(value), WCSToUTF8(unit).c_str());
}

std::wstring Interpret(double value, const std::wstring& code, Data_Value_Type type, int magnitude = 0) {
  DataFormat::FormatData(value, std::wstring(), code, type, false, magnitude);
  return DataFormat::s_wsResult;
}

// Scales by thousands when abbreviation is on, then interprets the code; an
// empty code gives the value with at most two decimals.
std::wstring CommonText(double value, const std::wstring& code, Data_Value_Type type, bool abbreviate) {
  int level = 0;
  for (; abbreviate && value > 1000 && level < 4; ++level) value *= 0.001;
  if (!code.empty()) return Interpret(value, code, type, level);
  std::wstring text = Fixed(value, 2);
  TrimDecimalZeros(text);
  DropNegativeZero(text);
  return text + MagnitudeLetter(level);
}

std::wstring WholeText(double value) { return Fixed(value, 0); }

// Feet and inches are written for the magnitude and a negative length gets
// one sign in front, so that -5'-3 1/4" reads back as itself; the blank that
// opens a lone fraction goes, and a text that shows only zeros has no sign.
std::wstring WithSign(bool negative, const std::wstring& magnitude) {
  if (!negative || !ShowsNonZero(magnitude)) return magnitude;
  return L"-" + magnitude.substr(magnitude.find_first_not_of(L' '));
}

// "5 ft 3.25 in", "5 ft", "3.25 in" from a length in drawing pixels.
std::wstring DecimalFeetAndInches(double pixels, const std::wstring& code) {
  const double feet = std::trunc(ToUnit(pixels, L"ft"));
  const double inches = ToUnit(pixels, L"in") - 12 * feet;
  const std::wstring inchText = Interpret(inches, AfterFirstLiteral(code), Data_Value_Type::Number);
  if (inchText == L"0 in" || inchText == L"0in") return feet != 0 ? WholeText(feet) + L" ft" : inchText;
  return feet != 0 ? WholeText(feet) + L" ft " + inchText : inchText;
}

// 5'-3 1/4" in sixteenths of an inch; the brief form leaves out a zero foot figure.
std::wstring ArchitecturalFeetAndInches(double pixels, bool brief) {
  double feet = std::trunc(ToUnit(pixels, L"ft"));
  const double inches = ToUnit(pixels, L"in") - 12 * feet;
  double whole = std::trunc(inches);
  const double fraction = inches - whole;
  std::wstring text;
  if (fraction >= 31.0 / 32) {
    whole += 1;
    if (whole == 12) {
      feet += 1;
      whole = 0;
    }
    if (feet != 0) text = WholeText(feet) + L"'";
    if (whole != 0) text += (feet != 0 ? L"-" : L"") + WholeText(whole) + L"\"";
    return text;
  }
  if (!brief || feet != 0) text = WholeText(feet) + L"'";
  if (whole == 0 && fraction < 0.01) return text;
  if (feet != 0) text += L"-";
  if (whole != 0) text += WholeText(whole);
  if (fraction >= 0.01) text += Sixteenths(fraction);
  return text + L"\"";
}

// "2m 35 1/2cm": the whole part in the first unit, the rest in the second by
// the code after the first literal.
std::wstring CompoundLength(double pixels, const std::wstring& code, const std::wstring& unit1,
                            const std::wstring& unit2) {
  const double inFirst = ToUnit(pixels, unit1);
  const double whole = std::trunc(inFirst);
  const std::wstring wholeText = whole > 0 ? WholeText(whole) + unit1 + L" " : std::wstring();
  const double rest = ToUnit(FromDisplayUnit(inFirst - whole, unit1), unit2);
  return wholeText + Interpret(rest, AfterFirstLiteral(code), Data_Value_Type::Fraction);
}

bool IsListLike(Data_Value_Type type) {
  return type == Data_Value_Type::FixedList || type == Data_Value_Type::VariableList ||
         type == Data_Value_Type::Color || type == Data_Value_Type::Image;
}

}  // namespace

std::wstring DataFormat::NumberToString(double value, const std::wstring& fullCode, Data_Value_Type type) {
  const size_t marker = fullCode.find(kAbbreviation);
  const bool abbreviate = marker != std::wstring::npos;
  const std::wstring code = abbreviate ? fullCode.substr(0, marker) : fullCode;
  if (IsListLike(type)) return StreamText(value);
  if (type == Data_Value_Type::Boolean) return value > 0 ? L"TRUE" : L"FALSE";
  if (type == Data_Value_Type::Percentage) return CommonText(value * 100, code, type, abbreviate);

  const std::wstring unit1 = QuotedLiteral(code, 0);
  const std::wstring unit2 = QuotedLiteral(code, 1);
  if (type == Data_Value_Type::Number) {
    if (unit1 == L"ft" && unit2 == L"in") return WithSign(value < 0, DecimalFeetAndInches(std::fabs(value), code));
    if (!unit1.empty()) value = ToUnit(value, unit1);
  } else if (type == Data_Value_Type::Fraction) {
    if (code == s_wsFpIncheFracBrev || code == s_wsFpIncheFrac)
      return WithSign(value < 0, ArchitecturalFeetAndInches(std::fabs(value), code == s_wsFpIncheFracBrev));
    if (!unit1.empty() && !unit2.empty()) return CompoundLength(value, code, unit1, unit2);
    if (!unit1.empty()) value = ToUnit(value, unit1);
  }
  return CommonText(value, code, type, abbreviate);
}

std::string DataFormat::NumberToString(double value, const std::string& code, Data_Value_Type type) {
  return WCSToUTF8(NumberToString(value, UTF8ToWCS(code), type));
}

std::wstring DataFormat::StringToString(const std::wstring& text, const std::wstring& code, Data_Value_Type type) {
  if (IsListLike(type)) return text;
  if (type == Data_Value_Type::Boolean) return EqualsNoCase(text, L"TRUE") || ReadNumber(text) > 0 ? L"TRUE" : L"FALSE";
  if (type == Data_Value_Type::Percentage) return Interpret(ReadNumber(text) * 100, code, type);
  if (type == Data_Value_Type::String && (code.empty() || code == L"@")) return text;
  FormatData(0, text, code, type, true, 0);
  return s_wsResult;
}

std::string DataFormat::StringToString(const std::string& text, const std::string& code, Data_Value_Type type) {
  return WCSToUTF8(StringToString(UTF8ToWCS(text), UTF8ToWCS(code), type));
}
