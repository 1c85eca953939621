// The two information panels: the graph's counts and Euler verdict, and the selected vertex.
#pragma once

// Rewrites both panels when Infos_Dirty is 1 (step 7 of the pass).
void UPDATEINFOS();
