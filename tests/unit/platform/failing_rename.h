// A rename that fails for one chosen target, as a failing disk would make it, so that a test can see
// what the safe writer does when a rename fails after others have succeeded. The test program's
// rename takes the place of the C library's for every caller linked into it.
#pragma once

#include <string>

// Renames onto this path fail with EIO while it is set.
extern std::string Failing_Rename_Target;
