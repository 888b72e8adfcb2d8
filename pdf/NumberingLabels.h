#pragma once
// The label drawn in front of a numbered paragraph: a bullet, a number, a
// letter or a Roman numeral in the paragraph's numbering style.
#include <string>

#include "platform/core/ParaFormat.h"

// index is the paragraph's place in the whole text, counted from 0,
// whether or not the paragraphs before it are numbered. Letters past z
// and Roman numerals past 30 run on as numbers; an unknown kind gives no
// label.
std::wstring NumberingLabel(const PARAFORMAT2& format, int index);
