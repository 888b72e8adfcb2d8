#pragma once
// One saved state of the formula interpreter, pushed by DGVurIzu::SaveState
// before a nested evaluation and copied back by DGVurIzu::ResetState.
#include <string>

#include "model/formula/engine/ExpVariant.h"

enum ExpState : int { ExpIdle = 0, ExpEvaluating = 1, ExpCollecting = 2 };

struct ItpEntity {
  ExpState state = ExpIdle;
  bool checkFlag = false;
  int len = 0;  // previous token
  int pos = 0;
  int nextLen = 0;  // look-ahead token
  int nextPos = 0;
  char ch = 0;
  std::string buffer;
  int buffPos = 0;
  int inputLen = 0;
  void* data = nullptr;
  int sym = 0;
  ExpVariant result;
};
