"""Graph files as the editor saves them, for the judges that run orvane-tool on random graphs."""
import os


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
