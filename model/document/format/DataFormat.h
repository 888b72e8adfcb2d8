#pragma once
// Number, date, time and duration formats. A format code is a short pattern
// in the manner of spreadsheet number formats ("#,###0.00", "0.00%",
// "yyyy-MM-dd", "[h]", "@+", "0 \"ft\" 0.000 \"in\"") stored with shape data,
// chart axes, Gantt columns and organisational-chart fields. DataFormat turns
// typed values into display text by such a code and reads typed text back.
//
// The class has no instances: its working state lives in static members, one
// set for the whole process, rebuilt by InitFormat at the start of every
// format call. It is used from the user-interface thread only and is not
// re-entrant; callers copy s_wsResult at once.
//
// Formatting never fails: unknown code characters are literal text, unknown
// units leave values unchanged and unreadable numbers read as 0. The decimal
// point "." and the group separator "," are fixed whatever the locale.
#include <cstdint>
#include <string>
#include <vector>

// The numbers are stored in documents.
enum class Data_Value_Type : int32_t {
  String = 0,
  Number = 1,
  Date = 2,      // days since 1899-12-30 00:00
  Duration = 3,  // days
  Currency = 4,
  Boolean = 5,
  FixedList = 6,
  VariableList = 7,
  Color = 8,
  Percentage = 9,
  Scientific = 10,
  Image = 11,
  General = 12,
  Fraction = 13,
  Custom = 14,
};

class DataFormat {
 public:
  DataFormat() = delete;

  // Sections of the localised format files.
  enum class Read_Local_Type : int32_t {
    FormatDate = 1,
    LanguageIndex = 2,
    Languages = 3,
    Currency = 4,
    Dates = 5,
    Units = 6,
    Strings = 7,
    DurationUnits = 8,
  };

  // --- the interpreter ---

  // Interprets the code and leaves the display text in s_wsResult. With
  // useText the number runs read their number from the text and "@" shows
  // the text; without it they use the value. Date and time fields take their
  // date from the text whenever it is not empty. Magnitude 1 to 4 appends
  // "K", "M", "G" or "T" after every number of a zero or grouping run.
  static void FormatData(double value, const std::wstring& text, const std::wstring& code, Data_Value_Type type,
                         bool useText, int magnitude);
  // Writes one number into s_wsTmpData; decimals are a maximum (trailing
  // zeros are trimmed), integer zeros a minimum count of integer digits.
  static void FormatNumer(double value, int groupSize, int decimals, int exponentDigits, int integerZeros);
  // Kept for callers of the interface; fractions are written by the "#" runs.
  static void FormatFraction(double, int, int, int);
  static void InitFormat();
  // Reads a number code for the number-format dialogs: the group size of its
  // grouping run, the decimals of its zero run and its quoted texts joined.
  static void GetFormatInfo(const std::wstring& code, int& groupSize, int& decimals, std::wstring& quoted);
  // Every code is accepted.
  static bool CheckFormatString(const std::wstring& code, Data_Value_Type type);

  // --- localised tables and format lists ---

  // Reads one section of the language file named fileName (letters, digits,
  // "-" and "_" only) beside the program. Returns the Default number of the
  // Currency section, -1 otherwise and on every failure.
  static int LoadLocalFormats(const std::wstring& fileName, std::vector<std::wstring>& list, Read_Local_Type section);
  // Loads the date names of the language named by s_wsLocalFlag.
  static void LoadLocalize();
  // "USD[$][Dollar](US)" gives "$", "USD" and "Dollar".
  static void ParseCurrencyString(const std::wstring& entry, std::wstring& symbol, std::wstring& prefix,
                                  std::wstring& local);
  // "mm(millimetre)" gives "mm" and "millimetre".
  static void ParseUnitString(const std::wstring& entry, std::wstring& unit, std::wstring& local);
  // The predefined codes a dialog offers for a value type.
  static void GeneralFormats(std::vector<std::wstring>& list, Data_Value_Type type, bool thousands, int decimals,
                             const std::wstring& entry);

  // --- dates, times and durations ---

  static void FormatDateTime(const std::wstring& text, double value);
  static std::wstring GetDay(int number);
  static std::wstring GetMonth(int number);
  static std::wstring LocalizeNumber(const std::wstring& text);
  static void FormatDuration(double& value);
  static double TimeToDuration(int days, int hours, int minutes, int seconds);
  static void DurationToTime(double value, int& days, int& hours, int& minutes, int& seconds);

  // --- typed values to display text ---

  static std::wstring NumberToString(double value, const std::wstring& code, Data_Value_Type type);
  static std::string NumberToString(double value, const std::string& code, Data_Value_Type type);
  static std::wstring StringToString(const std::wstring& text, const std::wstring& code, Data_Value_Type type);
  static std::string StringToString(const std::string& text, const std::string& code, Data_Value_Type type);

  // --- display text back to values ---

  static bool NumberFromString(const std::wstring& text, const std::string& code, Data_Value_Type type, double& value);
  static double NumberFromString(const std::wstring& text, const std::string& code);
  // A length in drawing pixels; a bare number is in the default unit.
  static double NumberFromString2(const std::wstring& text, const std::string& defaultUnit);
  static bool StringFromString(const std::wstring& text, const std::wstring& list, Data_Value_Type type,
                               std::wstring& result);
  static bool IsAbsFloat(const std::wstring& text, double& value);
  static bool IsAbsFloat(const std::string& text, double& value);
  static bool IsAbsBool(const std::wstring& text, bool& value);
  static bool IsAbsBool(const std::string& text, bool& value);
  static bool IsAbsString(const std::wstring& text, std::wstring& result);
  static bool IsAbsString(const std::string& text, std::string& result);
  // Guesses a date code from a sample date text.
  static std::string CheckDateFormat(const std::wstring& sample);

  // --- shared state ---

  static std::wstring s_wsResult;     // the text being produced
  static std::wstring s_wsTmpData;    // the last number written, not yet in the result
  static std::wstring s_wsIdentity;   // a date/time letter run or a duration unit
  static std::wstring s_wsLocalFlag;  // the language flag read from "(...)"
  static wchar_t s_wCurrent;          // the code character under the cursor
  static int s_nCurPos;               // the cursor, -1 before the first character
  static int s_nSymState;             // 0 none, 1 fraction by sixteenths, 2 "?" fraction, 4 scientific
  static bool s_bInitialLang;         // a language table was loaded for this code
  static bool s_bLocalNumber;         // digits are written with the language's digit strings

  // The language whose table (config/dataformat/<code>.xml) gives the
  // program's localised lists: samples, duration units, currencies, units.
  static std::wstring s_wsDefaultLang;
  static std::wstring s_wsWeeks[7];  // Sunday first
  static std::wstring s_wsMonths[12];
  static std::wstring s_wsMonthsBrev[12];
  static std::wstring s_wsNumbers[10];  // replace the digits 0 to 9
  static std::wstring s_wsDTUnits[8];   // duration-unit names; kept across InitFormat
  static std::wstring s_wsAm;
  static std::wstring s_wsPm;

  // Feet-and-inch codes: decimal inches, and architectural inches with the
  // feet always written or a zero foot figure left out.
  static const std::string s_strFpInche;
  static const std::string s_strFpIncheFrac;
  static const std::wstring s_wsFpIncheFrac;
  static const std::string s_strFpIncheFracBrev;
  static const std::wstring s_wsFpIncheFracBrev;
};
