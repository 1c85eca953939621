// F5 and F6: switching the working graph between oriented and not, weighted and not.
#pragma once

// Polls F5 and F6 once per pass (step 9), each locked for ten passes after it acted.
void HANDLEKEYBOARD();
