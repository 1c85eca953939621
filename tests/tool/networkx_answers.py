#!/usr/bin/env python3
"""orvane-tool's shortest paths, covering trees and Euler verdicts judged by NetworkX on seeded
random graphs: oriented and not, every weight range (0, negative, 200 and more, the 32-bit ends),
loops, several pieces, up to 150 vertices and 200 arcs.

Usage: networkx_answers.py ORVANE_TOOL"""
import json
import random
import subprocess
import sys
import tempfile

import networkx as nx

from judge_graphs import write_tgf

TOOL = sys.argv[1]
FAMILIES = [(1, 99), (1, 500), (-5, 99), (0, 3), (150, 250), (-2147483648, 2147483647), (1, 1)]
failures = []


def random_graph(rng, low, high):
    n = rng.choice([1, 2, 3, 5, 8, 20, 60, 150])
    wanted = rng.randint(0, min(200, n * (n + 1) // 2))
    oriented = rng.random() < 0.5
    pairs, arcs = set(), []
    for _ in range(wanted * 20):
        if len(arcs) == wanted:
            break
        u = rng.randint(1, n)
        v = u if rng.random() < 0.05 else rng.randint(1, n)
        # The editor joins two vertices once, whatever the direction.
        if (min(u, v), max(u, v)) in pairs:
            continue
        pairs.add((min(u, v), max(u, v)))
        arcs.append((u, v, rng.randint(low, high)))
    return n, oriented, arcs


def write_graph(folder, name, n, oriented, arcs):
    return write_tgf(folder, name, n, oriented, True, arcs)

def tool(*args):
    out = subprocess.run([TOOL, *args], capture_output=True, text=True, check=True).stdout
    return json.loads(out)


def networkx_graph(n, oriented, arcs):
    g = nx.DiGraph() if oriented else nx.Graph()  # one arc a pair, as the editor has
    g.add_nodes_from(range(1, n + 1))
    for u, v, w in arcs:
        g.add_edge(u, v, weight=w)
    return g


def has_negative_cycle(g, nodes):
    sub = g.subgraph(nodes).copy()
    if not sub.is_directed():
        # One negative edge is a cycle, there and back.
        return any(d["weight"] < 0 for _, _, d in sub.edges(data=True))
    return nx.negative_edge_cycle(sub, weight="weight")


def shortest(g, s, t):
    """('found', length) or ('none',) or ('negative',): the cheapest walk from s to t (closed
    when s == t), none when a cycle of negative total cost lies on a walk between them."""
    after_s = nx.descendants(g, s) | {s}
    before_t = nx.ancestors(g, t) | {t}
    for piece in (nx.strongly_connected_components(g) if g.is_directed() else nx.connected_components(g)):
        on_the_way = [k for k in piece if k in after_s and k in before_t]
        if on_the_way and has_negative_cycle(g, piece):
            return ("negative",)
    way = after_s & before_t
    sub = g.subgraph(way)
    if s != t:
        if t not in way:
            return ("none",)
        return ("found", nx.bellman_ford_path_length(sub, s, t, weight="weight"))
    best = None
    for _, v, d in g.out_edges(s, data=True) if g.is_directed() else g.edges(s, data=True):
        if v not in way:
            continue
        back = 0 if v == s else nx.bellman_ford_path_length(sub, v, s, weight="weight")
        best = d["weight"] + back if best is None else min(best, d["weight"] + back)
    return ("none",) if best is None else ("found", best)


def path_cost(oriented, arcs, path):
    cost = {}
    for u, v, w in arcs:
        cost[(u, v)] = w
        if not oriented:
            cost[(v, u)] = w
    return sum(cost[(a, b)] for a, b in zip(path, path[1:]))


def check_floyd(name, file, n, oriented, arcs, g, s, t):
    got = tool("floyd", file, str(s), str(t))
    want = shortest(g, s, t)
    if want[0] == "found":
        path = got.get("path", [])
        ok = (got["found"] and path[0] == s and path[-1] == t and got["length"] == want[1] and
              got["arcs"] == len(path) - 1 and path_cost(oriented, arcs, path) == want[1])
    elif want[0] == "negative":
        ok = not got["found"] and "negative" in got["message"]
    else:
        ok = not got["found"] and got["message"].startswith("No path found")
    if not ok:
        failures.append(f"{name}: floyd {s} {t}: {got} but NetworkX says {want}")


def check_tree(name, file, n, arcs, g):
    got = tool("tree", file)
    plain = nx.Graph()
    plain.add_nodes_from(range(1, n + 1))
    for u, v, w in arcs:
        if u != v:
            plain.add_edge(u, v, weight=w)
    forest = nx.minimum_spanning_tree(plain, weight="weight")
    weight = int(forest.size(weight="weight"))
    trees = nx.number_connected_components(plain)
    tree_arcs = got["graph"]["arcs"]
    taken = nx.Graph()
    taken.add_nodes_from(range(1, n + 1))
    taken.add_edges_from((a["from"], a["to"]) for a in tree_arcs)
    ok = (got["weight"] == weight and got["trees"] == trees and nx.is_forest(taken) and
          sum(a["weight"] for a in tree_arcs) == weight and len(tree_arcs) == n - trees)
    if not ok:
        failures.append(f"{name}: tree weight {got['weight']}, {got['trees']} trees; NetworkX: {weight}, {trees}")


def check_euler(name, file, n, oriented, arcs, g):
    got = tool("euler", file)
    touched = {u for u, _, _ in arcs} | {v for _, v, _ in arcs}
    trail = g.subgraph(touched)
    if not touched:
        kind = "circuit"
    elif nx.is_eulerian(trail):
        kind = "circuit"
    elif nx.has_eulerian_path(trail):
        kind = "path"
    else:
        kind = "none"
    eulerian = 1 if n == 0 or (len(touched) == n and kind != "none") else 0
    want = {"eulerian": eulerian, "kind": kind if eulerian else "none"}
    if got != want:
        failures.append(f"{name}: euler {got} but NetworkX says {want}")


def main():
    rng = random.Random(2026)
    with tempfile.TemporaryDirectory() as folder:
        for round_ in range(120):
            low, high = FAMILIES[round_ % len(FAMILIES)]
            n, oriented, arcs = random_graph(rng, low, high)
            name = f"round {round_} ({n} vertices, {len(arcs)} arcs, {'oriented' if oriented else 'unoriented'}, {low}..{high})"
            file = write_graph(folder, f"g{round_}", n, oriented, arcs)
            g = networkx_graph(n, oriented, arcs)
            ends = [(rng.randint(1, n), rng.randint(1, n)) for _ in range(3)] + [(1, 1)]
            for s, t in ends:
                check_floyd(name, file, n, oriented, arcs, g, s, t)
            check_tree(name, file, n, arcs, g)
            check_euler(name, file, n, oriented, arcs, g)
    for failure in failures[:20]:
        print(failure)
    print(f"{len(failures)} answers differ from NetworkX's")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
