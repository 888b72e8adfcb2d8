#include "model/document/support/IdsMap.h"

std::map<uint32_t, uint32_t> IdsMap;

void ClearIdsMap() { IdsMap.clear(); }
