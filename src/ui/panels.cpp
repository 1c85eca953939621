// (Not written yet.)
#include "ui/panels.h"

void UPDATEINFOS() {}
