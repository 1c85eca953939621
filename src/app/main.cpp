// The editor: starts up, then runs passes of the main loop until the Exit command ends the process.
#include "app/pass.h"
#include "app/startup.h"

int main() {
    start_up();
    for (;;) run_pass();
}
