// render in orvane-tool: the drawing lives in orvane-tool-render beside it, so that the commands
// that draw nothing never load the software OpenGL library (tens of megabytes and milliseconds at
// every start). The whole command line goes to it unchanged.
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <string>

#include "tool_commands.h"

char** Tool_Arguments = nullptr;

int run_render(const Operands&) {
    char self[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return report_error(std::string("cannot find orvane-tool-render: ") + std::strerror(errno));
    std::string path(self, static_cast<size_t>(length));
    path = path.substr(0, path.rfind('/') + 1) + "orvane-tool-render";
    execv(path.c_str(), Tool_Arguments);
    return report_error("cannot start " + path + ": " + std::strerror(errno));
}
