#pragma once
// Whether the angle rewrite (ForeignAngles::TurnAngles) would change a
// formula, learnt from its tokens while a translator scans them anyway, so
// that most formulas, which hold no angle, are not read a second time.
//
// The watcher is told every token outside the text constants, every run of
// spaces skipped between tokens, a text constant holding a nul byte and
// where the scan stopped. It marks the formula on anything the rewrite may
// change: an angle function (SIN ... ATAN2) or PI, a word Angle or TxtAngle
// (the last word of an angle cell's name), a space, a nul byte (where the
// rewrite stops) or a parenthesis left open (which it closes). A formula it
// leaves unmarked comes back from the rewrite as it is.
#include <string_view>

#include "model/formula/engine/ExpToken.h"

class AngleTurnWatch {
 public:
  // Unmarked, with no parenthesis open.
  void Reset() { *this = AngleTurnWatch(); }

  // A token as the formula language's scanner read it (before a translator
  // renames it).
  void Saw(int token, std::string_view text) {
    switch (token) {
      case TokOpen:
        ++m_open;
        break;
      case TokClose:
        // A closing parenthesis with none open stays as written.
        if (m_open > 0) --m_open;
        break;
      case TokIdent:
        if (IsAngleWord(text)) m_marked = true;
        break;
      case TokSin:
      case TokCos:
      case TokTan:
      case TokAsin:
      case TokAcos:
      case TokAtan:
      case TokAtan2:
      case TokPi:
        m_marked = true;
        break;
      default:
        break;
    }
  }
  // A dotted name's words all at once, for a translator that has them
  // without scanning each.
  void SawName(bool marksAngles) { m_marked = m_marked || marksAngles; }
  void SawSpace() { m_marked = true; }
  void SawNul() { m_marked = true; }

  bool TurnsNothing() const { return !m_marked && m_open == 0; }

  // Whether one of the name's words, joined by dots, marks the formula.
  static bool MarksName(std::string_view dottedWords) {
    for (size_t start = 0;;) {
      const size_t dot = dottedWords.find('.', start);
      if (IsAngleWord(dottedWords.substr(start, dot - start))) return true;
      if (dot == std::string_view::npos) return false;
      start = dot + 1;
    }
  }

 private:
  static bool IsAngleWord(std::string_view word) { return word == "Angle" || word == "TxtAngle"; }

  bool m_marked = false;
  int m_open = 0;
};
