#pragma once
// Lets the lower model set a branch's layout code and connector style
// through model/core/BranchLayouts.h.
void InstallBranchLayouts();
