#pragma once
// Lets a batch of edits of the lower model route the connectors it held
// back (model/document/page/HeldRoutes.h).
void InstallHeldRouting();
