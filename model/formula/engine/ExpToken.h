#pragma once
// Token codes of the formula scanner. The parser and the dependency scan
// compare these numbers, and the keywords are part of the stored formula
// language, so neither the codes nor the spellings may change.

enum ExpToken : int {
  TokEnd = 0,
  TokNumber = 1,
  TokAbs = 2,
  TokAcos = 3,
  TokAnd = 4,
  TokAsin = 5,
  TokAtan = 6,
  TokAtan2 = 7,
  TokCeil = 8,
  TokCos = 9,
  TokElse = 10,
  TokExp = 11,
  TokFalse = 12,
  TokFloor = 13,
  TokGuard = 14,
  TokMod = 15,
  TokHyp = 16,
  TokIdent = 17,
  TokIf = 18,
  TokIfv = 19,
  TokLog = 20,
  TokMax = 21,
  TokMin = 22,
  TokNot = 23,
  TokNotv = 24,
  TokTnum = 25,
  TokTstr = 26,
  TokOr = 27,
  TokPi = 28,
  TokPow = 29,
  TokRand = 30,
  TokRound = 31,
  TokSetf = 32,
  TokSetexp = 33,
  TokSetval = 34,
  TokSin = 36,
  TokSign = 37,
  TokSqrt = 38,
  TokSum = 39,
  TokTan = 40,
  TokTrue = 41,
  TokTrigger = 42,
  TokXor = 43,
  TokAt = 44,            // "@"
  TokSemicolon = 45,     // ";"
  TokPlus = 46,          // "+"
  TokMinus = 47,         // "-"
  TokTimes = 48,         // "*"
  TokDivide = 49,        // "/"
  TokPower = 50,         // "^"
  TokOpen = 51,          // "("
  TokClose = 52,         // ")"
  TokQuote = 53,         // a double quote; also the body of a text constant
  TokDot = 54,           // "."
  TokComma = 55,         // ","
  TokAndAnd = 56,        // "&&"
  TokOrOr = 57,          // "||"
  TokBang = 58,          // "!"
  TokAssign = 59,        // "="
  TokEqual = 60,         // "=="
  TokNotEqual = 61,      // "!="
  TokLess = 62,          // "<"
  TokLessEqual = 63,     // "<="
  TokGreater = 64,       // ">"
  TokGreaterEqual = 65,  // ">="
  TokError = 66,         // a byte that starts no token, or a malformed token
};
