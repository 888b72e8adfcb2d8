#pragma once
// Text helpers of the formula engine, the cells, the older-file readers and
// shape data: replacing parts of formulas, the "GUARD" form of older
// formulas, ";"-separated lists, number patterns and character filters.
// Texts are UTF-8 std::string or wide std::wstring.
#include <string>
#include <vector>

// Replaces every occurrence, left to right; inserted text is not searched
// again. False, with the text unchanged, when from or to is null or empty or
// from does not occur.
bool RepSubstr(std::string& text, const char* from, const char* to);
// Replaces the first occurrence that begins at or after byte position start.
void RepSubstrFrom(std::string& text, const char* from, const char* to, int start);
bool RepSubstrW(std::wstring& text, const wchar_t* from, const wchar_t* to, int start);
// A byte that continues a name in formula text: a letter, a digit, "_" or a
// byte of a multi-byte character. A name followed by one is only the start
// of a longer name (C1 in C10) and is left alone by the rewrites.
bool IsFormulaNameByte(char c);
// Removes every occurrence, left to right, without overlap.
void RemoveSubstr(std::string& text, std::string pattern);
// "=rest" becomes "GUARD(rest)"; any other text stays.
void ToGuardFormula(std::string& formula);

// Appends the elements of a ";"-separated list: a leading ";" and a final
// ";" add no element, while ";;" inside adds an empty one.
void SplitString(const std::string& text, std::vector<std::string>& out);
void SplitStringW(const std::wstring& text, std::vector<std::wstring>& out);
// Element n counting from 1; out of range the last element; no elements
// give an empty text.
std::string _FIndex(int n, const std::string& list);
std::wstring _FIndex(int n, const std::wstring& list);
// Position from 1 of the first element equal to key (case-sensitive); -1
// when there is none.
int _FLookUp(const std::string& list, const std::string& key);
int _FLookUp(const std::wstring& list, const std::wstring& key);

// The value with as many decimals as the pattern has "0"s right after its
// first "." (more than 5 give 6), and the unit after a space when the
// pattern holds "u" or "U": 0.00 with 3.14159 gives 3.14.
std::string _FFormat(std::string pattern, double value, std::string unit);
std::string _FFormatEx(std::string pattern, double value, std::string unit, std::string extra);

// The characters of text that occur (SpanInclude) or do not occur
// (SpanExclude) in set, in their order.
std::wstring SpanInclude(const std::wstring& text, std::wstring set);
std::wstring SpanExclude(const std::wstring& text, std::wstring set);
