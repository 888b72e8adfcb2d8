#pragma once
// Lets the lower model lay out connector line jumps through
// model/document/page/LineJumps.h.
void InstallLineJumps();
