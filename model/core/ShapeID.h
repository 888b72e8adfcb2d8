#pragma once
// An item's ID: 32 bits, as files, glue records and ID maps store it. One type
// for every place that keeps an ID, so none is narrowed on its way from an
// item into a record.
#include <cstdint>

using ShapeID = uint32_t;
