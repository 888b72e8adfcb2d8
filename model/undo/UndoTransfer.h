#pragma once
// The fields an undo record is made of, each written through an
// UndoItemWriter or read back through an UndoItemReader by the same call.
// A record is one function templated over the two (IO), so its field list
// exists once and the writer and the reader cannot drift apart.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "base/StringConversions.h"
#include "model/undo/UndoItemReader.h"
#include "model/undo/UndoItemWriter.h"
#include "platform/core/Assert.h"

namespace UndoTransfer {

template <class IO>
void Int(IO& io, int& value) {
  if constexpr (IO::kReads)
    value = io.Int();
  else
    io.Int(value);
}

template <class IO>
void Int(IO& io, unsigned& value) {
  if constexpr (IO::kReads)
    value = static_cast<unsigned>(io.Int());
  else
    io.Int(static_cast<int>(value));
}

// A boolean cell as an integer: 1 when set; read back, above 0 is set.
template <class IO, class Cell>
void Flag(IO& io, Cell& cell) {
  if constexpr (IO::kReads)
    cell.SetUndoVal(io.Bool());
  else
    io.Bool(cell.ResultBool());
}

// A row count; read back, never negative.
template <class IO>
void Count(IO& io, int& count) {
  if constexpr (IO::kReads)
    count = io.Count();
  else
    io.Int(count);
}

// An integer kept free in a record's layout: written as 0, skipped when read.
template <class IO>
void Reserved(IO& io) {
  if constexpr (IO::kReads)
    io.Int();
  else
    io.Int(0);
}

// The count, then the entries.
template <class IO>
void IntList(IO& io, std::vector<int>& list) {
  if constexpr (IO::kReads) {
    list.clear();
    for (int i = io.ListCount(); i > 0; --i) list.push_back(io.Int());
  } else {
    io.Int(static_cast<int>(list.size()));
    for (int entry : list) io.Int(entry);
  }
}

template <class IO>
void Number(IO& io, float& value) {
  if constexpr (IO::kReads)
    value = io.Number();
  else
    io.Number(value);
}

// A number cell's cached result; its formula stays.
template <class IO, class Cell>
void Value(IO& io, Cell& cell) {
  if constexpr (IO::kReads)
    cell.SetUndoVal(io.Number());
  else
    io.Number(static_cast<float>(cell));
}

// The two numbers of a cell that holds a point or a number and its second
// value.
template <class IO, class Cell>
void Pair(IO& io, Cell& cell) {
  if constexpr (IO::kReads) {
    const float x = io.Number();
    cell.SetUndoVal(x, io.Number());
  } else {
    io.Number(cell.ResultFloat());
    io.Number(cell.ResultFloat2());
  }
}

// A cell's cached text result.
template <class IO, class Cell>
void Text(IO& io, Cell& cell) {
  if constexpr (IO::kReads)
    cell.SetUndoVal(io.String());
  else
    io.String(cell.ResultStringU8());
}

// Display text, recorded in UTF-8.
template <class IO>
void WideText(IO& io, std::wstring& text) {
  if constexpr (IO::kReads)
    text = UTF8ToWCS(io.String());
  else
    io.String(WCSToUTF8(text));
}

// A cell's formula; read back with the forced setter, and with its
// precedent links built afresh when asked.
template <class IO, class Cell>
void Formula(IO& io, Cell& cell, bool relink) {
  if constexpr (IO::kReads) {
    cell.SetFormulaForce(io.String());
    if (relink) cell.RebuildDependents();
  } else {
    io.String(cell.GetFormulaU8());
  }
}

// A block of `perRow` values of one list for every row of a section.
// Written, it holds every row. Read back, only the rows that both the record
// (`recorded` of them) and the section have are restored, and the position
// then moves behind the whole recorded block, so that a changed row count
// never shifts what follows.
template <class IO, class Section, class Each>
void Rows(IO& io, const Section& section, int recorded, UndoList list, int perRow, Each each) {
  if constexpr (IO::kReads) {
    int& pos = io.Pos(list);
    const int start = pos;
    const int rows = std::min(recorded, section.GetCount());
    for (int n = 0; n < rows; ++n) each(*section.GetAt(n));
    UndoItemReader::Jump(pos, start, recorded, perRow);
  } else {
    [[maybe_unused]] const std::size_t start = io.Size(list);
    for (auto* row : section) each(*row);
    QUILLO_ASSERT(io.Size(list) - start == static_cast<std::size_t>(section.GetCount()) * perRow);
  }
}

}  // namespace UndoTransfer
