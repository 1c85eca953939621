// The Weighted and Oriented tool-bar buttons show what kind of graph Work_Graph is: their titles
// and images follow its Weighted and Oriented flags.
#pragma once

// Sets both buttons' titles and images from Work_Graph's flags: "Weighted" / "Non Weighted" with the
// images Weighted / NWeighted, "Oriented" / "Non Oriented" with Oriented / NOriented.
void show_graph_kind();
