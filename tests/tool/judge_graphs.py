"""What the judges that run orvane-tool on random graphs share: a graph as the editor holds it, and
its files as the editor saves them."""
import os

import networkx as nx


class Case:
    """A graph as the editor holds it: vertices 1..n, arcs (from, to, weight) joining two vertices
    once whatever the direction."""

    def __init__(self, n, oriented, weighted, arcs):
        self.n, self.oriented, self.weighted, self.arcs = n, oriented, weighted, arcs

    def cost(self, w):
        """An arc's cost: its weight, or 1 in an unweighted graph."""
        return w if self.weighted else 1

    def nx_graph(self):
        g = nx.DiGraph() if self.oriented else nx.Graph()
        g.add_nodes_from(range(1, self.n + 1))
        for u, v, w in self.arcs:
            g.add_edge(u, v, weight=self.cost(w))
        return g

    def plain(self, loops=True):
        """Directions ignored."""
        g = nx.Graph()
        g.add_nodes_from(range(1, self.n + 1))
        g.add_edges_from((u, v) for u, v, _ in self.arcs if loops or u != v)
        return g

    def walk_costs(self):
        """(from, to) -> cost of every arc as a walk may take it (loops left out)."""
        costs = {}
        for u, v, w in self.arcs:
            if u != v:
                costs[(u, v)] = self.cost(w)
                if not self.oriented:
                    costs[(v, u)] = costs[(u, v)]
        return costs


def write_tgf(folder, name, n, oriented, weighted, arcs, weights_written=None):
    """Writes folder/name.tgf (vertices 1..n, arcs (from, to, weight)) and its .Coord companion, whose
    kind line says oriented and weighted; returns the graph file's path. Weights are written when the
    graph is weighted, or always when weights_written says so (an unweighted graph keeps them)."""
    if weights_written is None:
        weights_written = weighted
    path = os.path.join(folder, name + ".tgf")
    with open(path, "w") as f:
        f.write("".join(f"{i}\r\n" for i in range(1, n + 1)) + "#\r\n")
        f.write("".join((f"{u} {v} {w};\r\n" if weights_written else f"{u} {v};\r\n") for u, v, w in arcs))
    with open(path + ".Coord", "w") as f:
        f.write(f";/Coords\r\n{1 if oriented else 0} {1 if weighted else 0}\r\n")
        f.write("".join(f"{10 * i} {10 * i}\r\n" for i in range(1, n + 1)))
    return path


def write_case(folder, name, case):
    """The case's files, its weights written even when it is unweighted."""
    return write_tgf(folder, name, case.n, case.oriented, case.weighted, case.arcs, weights_written=True)
