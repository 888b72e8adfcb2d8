#pragma once
// Memory for the RapidXML pool of a document read from a large file.
//
// The tree of a file takes several times the file's size, and the pool's
// default blocks are fresh memory the kernel hands over one 4 KB page at a
// time: filling them cost a load of a 20 MB page more in page faults than
// the parse itself. This memory comes in arenas of 2 MB, aligned and marked
// for huge pages, which the kernel fills a whole arena at a time where it
// can (and page by page as before where it cannot). The pool's blocks are
// cut from the current arena of the thread that asks; an arena is unmapped
// when the last of its blocks is released, on whichever thread.
//
// Small documents keep the default blocks: an arena is filled whole at its
// first touch, which would cost a small document far more than it holds.
#include <cstddef>

#include <rapidxml/rapidxml.hpp>

namespace XmlPoolMemory {

// Texts of at least this many bytes are read into arena memory.
constexpr size_t kLargeTextSize = size_t{2} << 20;

// Empties the document, its nodes and its memory, and makes its pool take
// its blocks from arenas when it is to read a text of `textBytes` bytes or
// more, from the default allocator otherwise.
void PrepareFor(rapidxml::xml_document<>& document, size_t textBytes);

}  // namespace XmlPoolMemory
