/*
 * Holds two plain flags without locking, both off at start; IsNotActionSelect returns its flag
 * inverted, so it starts true.
 */
#include "model/formula/engine/ProcessSwitches.h"

namespace {

bool g_actionSelect = false;
bool g_especialForArrow = false;

}  // namespace

bool IsNotActionSelect() { return !g_actionSelect; }
void SetActionSelect(bool restoring) { g_actionSelect = restoring; }

void SetEspecialForArrow(bool printing) { g_especialForArrow = printing; }
bool IsEspecialForArrow() { return g_especialForArrow; }
