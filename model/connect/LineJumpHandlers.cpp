/*
 * Fills a table with three static functions of DGConnectLine and hands it to LineJumps in one
 * Install call.
 */
#include "model/connect/LineJumpHandlers.h"

#include "model/connect/DGConnectLine.h"
#include "model/document/page/LineJumps.h"

void InstallLineJumps() {
  LineJumps::Handlers handlers;
  handlers.spawnAll = DGConnectLine::SpawnAllJumps;
  handlers.respawnAll = DGConnectLine::RespawnAllJumps;
  handlers.respawnOver = DGConnectLine::RespawnJumpsOver;
  LineJumps::Install(handlers);
}
