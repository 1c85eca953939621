#!/usr/bin/env python3
"""The player's searches, shortest paths and covering forests (orvane-tool run) judged by NetworkX on
seeded random graphs: oriented and not, weighted and not, zero and negative weights, the 32-bit
ends, loops, several pieces, up to 150 vertices and 200 arcs.

- bfs, dfs: exactly NetworkX's order, depth, finishing order and parents when neighbours are taken in
  increasing number; dfs's back arcs are exactly the arcs to an ancestor.
- dijkstra: NetworkX's distances, a real shortest-path tree and path, or the refusal of a negative
  weight that names the arc and Bellman-Ford.
- bellman-ford: the same with negative weights, or a real cycle of negative cost reachable from the
  start exactly when NetworkX finds one.
- prim, kruskal: NetworkX's minimum weight and number of trees; Prim's arcs in an order Prim can take
  them; Kruskal's arcs exactly the covering tree's (orvane-tool tree), in its order.

Usage: networkx_searches_paths_trees.py ORVANE_TOOL"""
import json
import random
import subprocess
import sys
import tempfile

import networkx as nx

from judge_graphs import write_tgf

TOOL = sys.argv[1]
# (lowest weight, highest weight, weighted); an unweighted graph's arcs cost 1.
FAMILIES = [(1, 99, True), (1, 1, False), (-5, 99, True), (0, 3, True), (-20, 20, True), (150, 250, True),
            (-2147483648, 2147483647, True), (-3, 40, True)]
failures = []


def random_graph(rng, low, high, oriented_negatives=False):
    """Mostly any graph. oriented_negatives: a small dense oriented graph with a few negative weights,
    half the time going only upwards (negative distances, no cycle), half the time with cycles of
    negative cost through several vertices."""
    if oriented_negatives:
        n, oriented, upwards = rng.choice([5, 8, 12, 20]), True, rng.random() < 0.5
        wanted = min(n * (n - 1) // 2, 3 * n)
    else:
        n = rng.choice([1, 2, 3, 5, 8, 20, 60, 150, 150])
        most = min(200, n * (n + 1) // 2)
        # Sparse graphs now and then, so that there are several pieces.
        wanted = rng.randint(0, most) if rng.random() < 0.6 else rng.randint(0, max(0, n // 2))
        oriented, upwards = rng.random() < 0.5, False
    pairs, arcs = set(), []
    for _ in range(wanted * 20):
        if len(arcs) == wanted:
            break
        u = rng.randint(1, n)
        v = u if rng.random() < 0.05 else rng.randint(1, n)
        if oriented_negatives:
            if u == v:
                continue
            if upwards:
                u, v = min(u, v), max(u, v)
        # The editor joins two vertices once, whatever the direction.
        if (min(u, v), max(u, v)) in pairs:
            continue
        pairs.add((min(u, v), max(u, v)))
        # Cycles of negative cost need more negative weights than upward paths do.
        arcs.append((u, v, rng.randint(low, high) if upwards or not oriented_negatives else rng.randint(-12, 15)))
    return n, oriented, arcs


write_graph = write_tgf

def tool(*args):
    """The run's JSON, or (exit status, standard error) when it refuses."""
    done = subprocess.run([TOOL, *args], capture_output=True, text=True)
    if done.returncode != 0:
        return done.returncode, done.stderr.strip()
    return json.loads(done.stdout)


def networkx_graph(n, oriented, arcs):
    """One arc a pair, as the editor has. NetworkX takes neighbours in the order their arcs were added
    (Debian's NetworkX has no sort_neighbors for its depth-first search): added sorted, by the
    lower end first when directions do not count, each vertex's come in increasing number."""
    g = nx.DiGraph() if oriented else nx.Graph()
    g.add_nodes_from(range(1, n + 1))
    ends = (lambda u, v: (u, v)) if oriented else (lambda u, v: (min(u, v), max(u, v)))
    for u, v, w in sorted((*ends(u, v), w) for u, v, w in arcs):
        g.add_edge(u, v, weight=w)
    return g


def entries(mapping, n, missing=None):
    return [mapping.get(v, missing) for v in range(1, n + 1)]


class Case:
    def __init__(self, name, file, n, oriented, arcs):
        self.name, self.file, self.n, self.oriented, self.arcs = name, file, n, oriented, arcs
        self.g = networkx_graph(n, oriented, arcs)
        self.cost = {}
        for u, v, w in arcs:
            self.cost[(u, v)] = w
            if not oriented:
                self.cost[(v, u)] = w

    def fail(self, what):
        failures.append(f"{self.name}: {what}")


def check_bfs(case, s):
    got = tool("run", "bfs", case.file, "--from", str(s))
    order, parent = {s: 1}, {s: 0}
    for u, v in nx.bfs_edges(case.g, s):
        order[v] = len(order) + 1
        parent[v] = u
    depth = nx.single_source_shortest_path_length(case.g, s)
    want = {"order": entries(order, case.n), "depth": entries(depth, case.n), "parent": entries(parent, case.n, 0)}
    if got["result"] != want:
        case.fail(f"bfs from {s}: {got['result']} but NetworkX says {want}")


def check_dfs(case, s):
    got = tool("run", "dfs", case.file, "--from", str(s), "--steps")
    pre = list(nx.dfs_preorder_nodes(case.g, s))
    post = list(nx.dfs_postorder_nodes(case.g, s))
    order = {v: i + 1 for i, v in enumerate(pre)}
    finish = {v: i + 1 for i, v in enumerate(post)}
    parent = dict(nx.dfs_predecessors(case.g, s))
    parent[s] = 0
    want = {"order": entries(order, case.n), "finish": entries(finish, case.n), "parent": entries(parent, case.n, 0)}
    if got["result"] != want:
        case.fail(f"dfs from {s}: {got['result']} but NetworkX says {want}")
        return

    def ancestor(a, b):  # a is b or above it in the tree
        return order[a] <= order[b] and finish[a] >= finish[b]

    back = set()
    for k, (u, v, _) in enumerate(case.arcs):
        if u not in order or v not in order or parent.get(v) == u or (not case.oriented and parent.get(u) == v):
            continue
        if ancestor(v, u) or (not case.oriented and ancestor(u, v)):
            back.add(k)
    marked = {k for k, arc in enumerate(got["steps"][-1]["arcs"]) if arc["state"] == "back"}
    if marked != back:
        case.fail(f"dfs from {s}: back arcs {sorted(marked)} but the arcs to an ancestor are {sorted(back)}")


def check_tree_of_paths(case, algorithm, s, t, got, distance):
    """got's distances are distance's; each parent is a real arc on a shortest path; the path too."""
    result = got["result"]
    if result["distance"] != entries(distance, case.n):
        case.fail(f"{algorithm} from {s}: distances {result['distance']} but NetworkX says {entries(distance, case.n)}")
        return
    for v in range(1, case.n + 1):
        p = result["parent"][v - 1]
        if v == s or v not in distance:
            if p != 0:
                case.fail(f"{algorithm} from {s}: {v} has parent {p}")
        elif (p, v) not in case.cost or distance.get(p) is None or distance[p] + case.cost[(p, v)] != distance[v]:
            case.fail(f"{algorithm} from {s}: parent {p} of {v} is on no shortest path")
    if t not in distance:
        if result.get("found") is not False or "path" in result:
            case.fail(f"{algorithm} {s} to {t}: {result} but {t} is not reached")
        return
    path = result.get("path", [])
    ok = (path[:1] == [s] and path[-1:] == [t] and result.get("length") == distance[t] and
          all((a, b) in case.cost for a, b in zip(path, path[1:])) and
          sum(case.cost[(a, b)] for a, b in zip(path, path[1:])) == distance[t])
    if not ok:
        case.fail(f"{algorithm} {s} to {t}: path {path} length {result.get('length')}, NetworkX's length {distance[t]}")


def check_dijkstra(case, s, t, weighted):
    got = tool("run", "dijkstra", case.file, "--from", str(s), "--to", str(t))
    negative = [(u, v, w) for u, v, w in case.arcs if weighted and w < 0]
    if negative:
        u, v, w = negative[0]
        arc = f"{u}->{v}" if case.oriented else f"{u}-{v}"
        want = (2, f"orvane-tool: Dijkstra's algorithm needs weights of 0 or more (arc {arc} weighs {w}): run Bellman-Ford instead")
        if got != want:
            case.fail(f"dijkstra on a negative weight: {got}, not {want}")
        return
    distance = nx.single_source_dijkstra_path_length(case.g, s, weight="weight")
    check_tree_of_paths(case, "dijkstra", s, t, got, distance)


def negative_cycle_reached(case, s):
    reached = nx.descendants(case.g, s) | {s}
    if any(w < 0 and u == v and u in reached for u, v, w in case.arcs):
        return True
    if not case.oriented:
        # One negative arc is a cycle, there and back.
        return any(w < 0 and u in reached for u, v, w in case.arcs)
    return nx.negative_edge_cycle(case.g.subgraph(reached).copy(), weight="weight")


def check_bellman_ford(case, s, t):
    got = tool("run", "bellman-ford", case.file, "--from", str(s), "--to", str(t))
    result = got["result"]
    if negative_cycle_reached(case, s):
        cycle = result.get("negative_cycle")
        reached = nx.descendants(case.g, s) | {s}
        ok = (list(result) == ["negative_cycle"] and cycle and len(set(cycle)) == len(cycle) and
              set(cycle) <= reached)
        closed = (cycle or []) + (cycle or [])[:1]
        ok = ok and all((a, b) in case.cost for a, b in zip(closed, closed[1:]))
        ok = ok and sum(case.cost[(a, b)] for a, b in zip(closed, closed[1:])) < 0
        if not ok:
            case.fail(f"bellman-ford from {s}: {result} is no negative cycle, though NetworkX finds one")
        return
    if "negative_cycle" in result:
        case.fail(f"bellman-ford from {s}: {result} but NetworkX finds no negative cycle")
        return
    distance = nx.single_source_bellman_ford_path_length(case.g, s, weight="weight")
    check_tree_of_paths(case, "bellman-ford", s, t, got, distance)


def plain_graph(case):
    plain = nx.Graph()
    plain.add_nodes_from(range(1, case.n + 1))
    for u, v, w in case.arcs:
        if u != v:
            plain.add_edge(u, v, weight=w)
    return plain


def check_forest(case, algorithm, result, plain):
    forest = nx.minimum_spanning_tree(plain, weight="weight")
    weight = int(forest.size(weight="weight"))
    trees = nx.number_connected_components(plain)
    taken = nx.Graph()
    taken.add_nodes_from(range(1, case.n + 1))
    real = {(u, v, w) for u, v, w in case.arcs}
    taken.add_edges_from((u, v) for u, v, _ in result["arcs"])
    ok = (result["weight"] == weight and result["trees"] == trees and nx.is_forest(taken) and
          len(result["arcs"]) == case.n - trees and all(tuple(a) in real for a in result["arcs"]) and
          sum(a[2] for a in result["arcs"]) == weight)
    if not ok:
        case.fail(f"{algorithm}: weight {result['weight']}, {result['trees']} trees; NetworkX: {weight}, {trees}")
    return ok


def check_prim(case, s, plain):
    result = tool("run", "prim", case.file, "--from", str(s))["result"]
    if not check_forest(case, "prim", result, plain):
        return
    # Each arc taken is a lightest one leaving the tree grown so far; a new tree starts, at the lowest
    # vertex not reached, only when no arc leaves.
    inside = {s}
    for u, v, w in result["arcs"]:
        while True:
            leaving = [d["weight"] for a, b, d in plain.edges(data=True) if (a in inside) != (b in inside)]
            if leaving:
                break
            inside.add(min(set(range(1, case.n + 1)) - inside))
        if (u in inside) == (v in inside) or w != min(leaving):
            case.fail(f"prim from {s}: {[u, v, w]} is not a lightest arc leaving {sorted(inside)}")
            return
        inside |= {u, v}


def check_kruskal(case, plain):
    result = tool("run", "kruskal", case.file)["result"]
    if not check_forest(case, "kruskal", result, plain):
        return
    tree = [[a["from"], a["to"], a["weight"]] for a in tool("tree", case.file)["graph"]["arcs"]]
    if result["arcs"] != tree:
        case.fail(f"kruskal takes {result['arcs']} but the covering tree is {tree}")


def main():
    rng = random.Random(2121)
    with tempfile.TemporaryDirectory() as folder:
        for round_ in range(64):
            low, high, weighted = FAMILIES[round_ % len(FAMILIES)]
            special = round_ % 5 == 4
            if special:
                low, high, weighted = -4, 30, True
            n, oriented, arcs = random_graph(rng, low, high, special)
            if not weighted:
                arcs = [(u, v, 1) for u, v, _ in arcs]
            name = (f"round {round_} ({n} vertices, {len(arcs)} arcs, {'oriented' if oriented else 'unoriented'}, "
                    f"{'negative weights' if special else f'{low}..{high}' if weighted else 'unweighted'})")
            case = Case(name, write_graph(folder, f"g{round_}", n, oriented, weighted, arcs), n, oriented, arcs)
            s, t = (1 if special else rng.randint(1, n)), rng.randint(1, n)
            check_bfs(case, s)
            check_dfs(case, s)
            check_dijkstra(case, s, t, weighted)
            check_bellman_ford(case, s, t)
            plain = plain_graph(case)
            check_prim(case, s, plain)
            check_kruskal(case, plain)
    for failure in failures[:20]:
        print(failure)
    print(f"{len(failures)} runs differ from NetworkX's answers")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
