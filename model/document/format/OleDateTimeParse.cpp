// Reading free-form date texts. The text is cut into numbers, words and the
// separators "/", "-", ".", ":"; blanks and commas only separate. A time is
// hours ":" minutes [":" seconds] with an optional AM or PM, or hours with AM
// or PM; what is left is the date, in the English orders month/day/year or
// year/month/day, with the month as a number or as its English name.
#include <cwctype>
#include <string>
#include <vector>

#include "model/document/format/OleDateTime.h"

namespace {

// A piece of the input. The digit count includes leading zeros, so that "0024" can be told from
// "24" when years are recognised.
struct Token {
  enum Kind { kNumber, kWord, kSeparator } kind;
  int number = 0;
  int digits = 0;
  std::wstring text;  // a word in lower case, or the separator
};

constexpr int kMaxDigits = 9;  // keeps every number within int

// Fails on a character outside the known set and on a number that is too long, so that no part of
// the input is silently dropped.
bool Tokenize(std::wstring_view text, std::vector<Token>& tokens) {
  size_t i = 0;
  while (i < text.size()) {
    const wchar_t c = text[i];
    if (c == L' ' || c == L',' || c == L'\t') {
      ++i;
    } else if (c >= L'0' && c <= L'9') {
      Token token{Token::kNumber, 0, 0, {}};
      for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        if (++token.digits > kMaxDigits) return false;
        token.number = token.number * 10 + (text[i] - L'0');
      }
      tokens.push_back(token);
    } else if ((c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z')) {
      Token token{Token::kWord, 0, 0, {}};
      // A word ends at the first non-ASCII character, which the outer loop then rejects. The first
      // letter has already passed both tests, so the loop always advances.
      for (; i < text.size() && std::iswalpha(text[i]) && text[i] < 128; ++i)
        token.text += static_cast<wchar_t>(std::towlower(text[i]));
      tokens.push_back(token);
    } else if (c == L'/' || c == L'-' || c == L'.' || c == L':') {
      tokens.push_back({Token::kSeparator, 0, 0, std::wstring(1, c)});
      ++i;
    } else {
      return false;
    }
  }
  return true;
}

// 1 to 12 for an English month name or its first three letters, else 0.
int MonthOfWord(const std::wstring& word) {
  static const wchar_t* const kNames[] = {L"january", L"february", L"march",     L"april",   L"may",      L"june",
                                          L"july",    L"august",   L"september", L"october", L"november", L"december"};
  for (int m = 0; m < 12; ++m) {
    const std::wstring_view name = kNames[m];
    if (word == name || (word.size() == 3 && name.substr(0, 3) == word)) return m + 1;
  }
  return 0;
}

// The weekday is recognised only so that it can be skipped; it is not compared with the date.
bool IsWeekdayWord(const std::wstring& word) {
  static const wchar_t* const kDays[] = {L"sunday",   L"monday", L"tuesday", L"wednesday",
                                         L"thursday", L"friday", L"saturday"};
  for (const wchar_t* day : kDays) {
    const std::wstring_view name = day;
    if (word == name || (word.size() == 3 && name.substr(0, 3) == word)) return true;
  }
  return false;
}

bool IsNumber(const std::vector<Token>& tokens, size_t i) {
  return i < tokens.size() && tokens[i].kind == Token::kNumber;
}
bool IsColon(const std::vector<Token>& tokens, size_t i) {
  return i < tokens.size() && tokens[i].kind == Token::kSeparator && tokens[i].text == L":";
}
bool IsMeridiem(const std::vector<Token>& tokens, size_t i) {
  return i < tokens.size() && tokens[i].kind == Token::kWord && (tokens[i].text == L"am" || tokens[i].text == L"pm");
}

// Parts that are not given stay 0, so "1 PM" is 13:00:00.
struct Time {
  int hour = 0, minute = 0, second = 0;
};

// Finds and removes the time; false for a malformed one or for two times.
bool TakeTime(std::vector<Token>& tokens, Time& time, bool& found) {
  found = false;
  for (size_t i = 0; i < tokens.size(); ++i) {
    // A number starts a time only when a colon or AM/PM follows directly; other numbers are left
    // for the date.
    if (!IsNumber(tokens, i) || !(IsColon(tokens, i + 1) || IsMeridiem(tokens, i + 1))) continue;
    if (found) return false;
    size_t end = i + 1;
    time.hour = tokens[i].number;
    if (IsColon(tokens, end)) {
      if (!IsNumber(tokens, end + 1)) return false;
      time.minute = tokens[end + 1].number;
      end += 2;
      if (IsColon(tokens, end)) {
        if (!IsNumber(tokens, end + 1)) return false;
        time.second = tokens[end + 1].number;
        end += 2;
      }
    }
    if (IsMeridiem(tokens, end)) {
      if (time.hour < 1 || time.hour > 12) return false;
      const bool pm = tokens[end].text == L"pm";
      // The remainder turns 12 into 0 before the half day is added: 12 AM is 0, 12 PM is 12 and 1
      // PM is 13. Without AM or PM the hour is not checked here, and the OleDateTime constructor
      // rejects one such as 25.
      time.hour = time.hour % 12 + (pm ? 12 : 0);
      ++end;
    }
    tokens.erase(tokens.begin() + static_cast<long>(i), tokens.begin() + static_cast<long>(end));
    found = true;
    // The next token has moved to position i, so the step of the loop must land there again. At i
    // = 0 the unsigned index wraps around and the increment brings it back to 0.
    --i;
  }
  return true;
}

// No day or month exceeds 31 or needs three digits, so such a number can only be the year.
bool LooksLikeYear(const Token& token) { return token.digits >= 3 || token.number > 31; }

// One or two digits select a century: 24 is 2024, 29 is 2029, 30 is 1930. Longer numbers are taken
// literally.
int FullYear(const Token& token) {
  if (token.digits > 2) return token.number;
  return token.number < 30 ? 2000 + token.number : 1900 + token.number;
}

struct Date {
  int year = 0, month = 0, day = 0;
};

// Only assigns the numbers to year, month and day by their count and order. It checks no ranges:
// 13/1/2024 passes with month 13 and fails later in the constructor.
bool ResolveDate(const std::vector<Token>& numbers, int namedMonth, Date& date) {
  const int currentYear = OleDateTime::CurrentLocalTime().Year();
  if (namedMonth) {
    date.month = namedMonth;
    if (numbers.size() == 1) {
      // A single number beside a month name is a year or a day: "Jan 2024" means January 1, 2024,
      // and "Jan 5" lies in the current year.
      if (LooksLikeYear(numbers[0])) {
        date = {FullYear(numbers[0]), namedMonth, 1};
      } else {
        date = {currentYear, namedMonth, numbers[0].number};
      }
      return true;
    }
    if (numbers.size() != 2) return false;
    // Unless the first number looks like a year, the second is taken as one: "2024 Jan 5" and "Jan
    // 5 24" give the same date.
    const bool yearFirst = LooksLikeYear(numbers[0]);
    const Token& year = yearFirst ? numbers[0] : numbers[1];
    const Token& day = yearFirst ? numbers[1] : numbers[0];
    date = {FullYear(year), namedMonth, day.number};
    return true;
  }
  if (numbers.size() == 3) {
    if (LooksLikeYear(numbers[0]))
      date = {FullYear(numbers[0]), numbers[1].number, numbers[2].number};
    else
      date = {FullYear(numbers[2]), numbers[0].number, numbers[1].number};
    return true;
  }
  if (numbers.size() == 2) {
    // "2024-03" is March 1, 2024, while "3/15" is March 15 of the current year.
    if (LooksLikeYear(numbers[0]))
      date = {FullYear(numbers[0]), numbers[1].number, 1};
    else
      date = {currentYear, numbers[0].number, numbers[1].number};
    return true;
  }
  // A lone number without a month name, or more than three numbers, makes no date.
  return false;
}

}  // namespace

std::optional<OleDateTime> OleDateTime::Parse(std::wstring_view text) {
  std::vector<Token> tokens;
  if (!Tokenize(text, tokens)) return std::nullopt;
  Time time;
  bool hasTime = false;
  // The time has to be taken out first, or its hours and minutes would be counted among the
  // numbers of the date.
  if (!TakeTime(tokens, time, hasTime)) return std::nullopt;

  std::vector<Token> numbers;
  int namedMonth = 0;
  // Separators left over are ignored, so "1-5-2024" reads like "1/5/2024". A second month name
  // fails the weekday test and rejects the text, as does an AM or PM that belongs to no time.
  for (const Token& token : tokens) {
    if (token.kind == Token::kNumber) {
      numbers.push_back(token);
    } else if (token.kind == Token::kWord) {
      const int month = MonthOfWord(token.text);
      if (month && !namedMonth) {
        namedMonth = month;
      } else if (!IsWeekdayWord(token.text)) {
        return std::nullopt;
      }
    }
  }
  // Day 0 of the automation calendar, used when only a time is given, so that the value is the
  // bare fraction: "13:30" is 0.5625.
  Date date{1899, 12, 30};
  if (!numbers.empty() || namedMonth) {
    if (!ResolveDate(numbers, namedMonth, date)) return std::nullopt;
  } else if (!hasTime) {
    return std::nullopt;
  }
  // The constructor does the range checks for all fields, which is where 2/30/2024 is turned down.
  OleDateTime result(date.year, date.month, date.day, time.hour, time.minute, time.second);
  if (!result.IsValid()) return std::nullopt;
  return result;
}
