// orvane-tool's commands, one entry point each; the dispatcher in orvane_tool.cpp names them.
#pragma once

#include "tool_common.h"

// Graph files (tool_file_commands.cpp).
int run_load(const Operands& operands);    // load FILE
int run_update(const Operands& operands);  // update TEXTFILE BASEFILE
int run_save(const Operands& operands);    // save IN OUT

// Exchange formats (tool_convert.cpp).
int run_convert(const Operands& operands);  // convert IN OUT

// Algorithms on a loaded graph (tool_graph_commands.cpp).
int run_floyd(const Operands& operands);    // floyd FILE FROM TO
int run_tree(const Operands& operands);     // tree FILE
int run_closure(const Operands& operands);  // closure FILE
int run_euler(const Operands& operands);    // euler FILE
int run_degree(const Operands& operands);   // degree FILE SLOT
int run_dist(const Operands& operands);     // dist FILE A B

// The algorithm player's runs (tool_run.cpp).
int run_run(const Operands& operands);  // run ALGORITHM FILE [--from A] [--to B] [--with F] [--time-limit S] [--steps]

// The raster side (tool_raster.cpp).
int run_raster(const Operands& operands);     // raster FILE OUT.png [--tree]
int run_rearrange(const Operands& operands);  // rearrange FILE OUT [--spacing S] [--passes N]

// A picture of the canvas (tool_render.cpp, in orvane-tool-render; orvane-tool hands the command
// line to it: tool_render_launch.cpp).
int run_render(const Operands& operands);  // render FILE OUT.png [options]
extern char** Tool_Arguments;              // the command line as main received it

// Automatic layout through Graphviz (tool_layout.cpp).
int run_layout(const Operands& operands);  // layout FILE OUT.tgf --engine E [--width W --height H]
