#!/usr/bin/env python3
"""Maximum flow, matching, isomorphism and planarity (orvane-tool run) and the planar drawing
(orvane-tool layout --engine planar) judged by NetworkX on seeded random graphs: oriented and not,
weighted and not, zero and negative weights, loops, several pieces, up to 150 vertices and 200 arcs.

- max-flow: NetworkX's maximum_flow_value; the flow is a real flow (arcs as they are, capacities,
  conservation) of that value; the cut is every arc from the source's side to the rest, and its
  capacities add up to the value; negative capacities refused.
- matching: a real matching (arcs of the graph, no end shared); its size NetworkX's largest in an
  unweighted graph, its weight NetworkX's max_weight_matching (negative arcs never worth taking) in
  a weighted one; perfect exactly when it covers every vertex.
- isomorphism: relabelled copies (vertices renumbered, arcs in another order, unoriented arcs
  written the other way round) are isomorphic; near misses (one arc moved) as is_isomorphic (or the
  Weisfeiler-Lehman hashes, when they differ) says; every mapping carries the arcs (and loops) onto
  the arcs.
- planarity: check_planarity's verdict; the Kuratowski arcs are arcs of the graph forming a
  subdivision of K5 or K3,3, the one named by "kind".
- layout --engine planar: no two arcs without a common end meet in the saved places; a graph that
  is not planar is refused.

Usage: networkx_flows_matchings_planarity.py ORVANE_TOOL"""
import itertools
import json
import os
import random
import subprocess
import sys
import tempfile

import networkx as nx

from judge_graphs import write_tgf

TOOL = sys.argv[1]
failures = []


write_graph = write_tgf

def tool(*args):
    """The JSON answer, or (exit status, standard error) when the tool refuses."""
    done = subprocess.run([TOOL, *args], capture_output=True, text=True)
    if done.returncode != 0:
        return done.returncode, done.stderr.strip()
    return json.loads(done.stdout)


def random_arcs(rng, n, wanted, low, high, oriented):
    """Up to `wanted` arcs, one per pair of vertices whatever the direction (as the editor keeps
    them), a few loops."""
    pairs, arcs = set(), []
    for _ in range(wanted * 20):
        if len(arcs) == wanted:
            break
        u = rng.randint(1, n)
        v = u if rng.random() < 0.04 else rng.randint(1, n)
        if (min(u, v), max(u, v)) in pairs:
            continue
        pairs.add((min(u, v), max(u, v)))
        arcs.append((u, v, rng.randint(low, high)))
    return arcs


def random_planar_arcs(rng, n, wanted):
    """Arcs of a triangulation grown by putting each new vertex inside a random face."""
    if n < 2:
        return []
    edges = [(0, 1)] + ([(1, 2), (0, 2)] if n >= 3 else [])
    faces = [(0, 1, 2), (0, 1, 2)] if n >= 3 else []
    for v in range(3, n):
        a, b, c = faces.pop(rng.randrange(len(faces)))
        edges += [(a, v), (b, v), (c, v)]
        faces += [(a, b, v), (b, c, v), (a, c, v)]
    rng.shuffle(edges)
    number = list(range(1, n + 1))
    rng.shuffle(number)
    return [(number[u], number[v], 1) for u, v in edges[:wanted]]


class Case:
    def __init__(self, name, folder, n, oriented, weighted, arcs):
        self.name, self.n, self.oriented, self.weighted, self.arcs = name, n, oriented, weighted, arcs
        self.file = write_graph(folder, name.split()[0] + name.split()[1], n, oriented, weighted, arcs)

    def cost(self, w):
        return w if self.weighted else 1

    def fail(self, what):
        failures.append(f"{self.name}: {what}")


def check_max_flow(case, s, t):
    got = tool("run", "max-flow", case.file, "--from", str(s), "--to", str(t))
    negative = [(u, v, w) for u, v, w in case.arcs if case.weighted and w < 0]
    if s == t or negative:
        if not (isinstance(got, tuple) and got[0] == 2):
            case.fail(f"max-flow {s} to {t}: {got}, not a refusal")
        elif negative and "capacities of 0 or more" not in got[1]:
            case.fail(f"max-flow on a negative capacity says {got[1]}")
        return
    cap = {}
    g = nx.DiGraph()
    g.add_nodes_from(range(1, case.n + 1))
    for u, v, w in case.arcs:
        if u == v:
            continue
        for a, b in [(u, v)] + ([] if case.oriented else [(v, u)]):
            cap[(a, b)] = case.cost(w)
            g.add_edge(a, b, capacity=case.cost(w))
    want = nx.maximum_flow_value(g, s, t)
    r = got["result"]
    if r["value"] != want:
        case.fail(f"max-flow {s} to {t}: {r['value']}, NetworkX {want}")
        return
    balance = {v: 0 for v in range(1, case.n + 1)}
    seen = set()
    for a, b, x in r["flow"]:
        key = (min(a, b), max(a, b))
        if (a, b) not in cap or not 0 < x <= cap[(a, b)] or key in seen:
            case.fail(f"max-flow {s} to {t}: flow {[a, b, x]} fits no arc")
            return
        seen.add(key)
        balance[a] -= x
        balance[b] += x
    if any(balance[v] != 0 for v in balance if v not in (s, t)) or balance[t] != want:
        case.fail(f"max-flow {s} to {t}: the flow is not conserved or not of value {want}")
    side = set(r["source_side"])
    crossing = sorted([u, v] if u in side else [v, u] for u, v, _ in case.arcs
                      if u != v and (u in side) != (v in side) and (not case.oriented or u in side))
    cut_capacity = sum(cap[tuple(a)] for a in r["cut"]) if all(tuple(a) in cap for a in r["cut"]) else None
    if s not in side or t in side or sorted(r["cut"]) != crossing or cut_capacity != want:
        case.fail(f"max-flow {s} to {t}: cut {r['cut']} of capacity {cut_capacity}, side {sorted(side)}")


def check_matching(case):
    r = tool("run", "matching", case.file)["result"]
    real = {(u, v): w for u, v, w in case.arcs}
    ends = [x for a in r["arcs"] for x in a]
    if any(tuple(a) not in real or a[0] == a[1] for a in r["arcs"]) or len(ends) != len(set(ends)):
        case.fail(f"matching {r['arcs']} is no matching of the graph")
        return
    g = nx.Graph()
    g.add_nodes_from(range(1, case.n + 1))
    for u, v, w in case.arcs:
        if u != v and (not case.weighted or w >= 0):
            g.add_edge(u, v, weight=w if case.weighted else 1)
    best = nx.max_weight_matching(g, weight="weight")
    want_weight = sum(g[u][v]["weight"] for u, v in best)
    weight = sum(case.cost(real[tuple(a)]) for a in r["arcs"])
    ok = r["size"] == len(r["arcs"]) and r["weight"] == weight == want_weight
    ok = ok and r["perfect"] == (2 * len(r["arcs"]) == case.n)
    if ok and not case.weighted:
        ok = len(r["arcs"]) == len(nx.max_weight_matching(g, maxcardinality=True))
    if not ok:
        case.fail(f"matching: size {r['size']}, weight {r['weight']}; NetworkX's weight {want_weight}")


def nx_graph(n, oriented, arcs):
    g = nx.DiGraph() if oriented else nx.Graph()
    g.add_nodes_from(range(1, n + 1))
    g.add_edges_from((u, v) for u, v, _ in arcs)
    return g


def check_isomorphism(case, folder, rng):
    # A relabelled copy, and a near miss with one arc moved.
    perm = list(range(1, case.n + 1))
    rng.shuffle(perm)
    copy = [(perm[u - 1], perm[v - 1], w) for u, v, w in case.arcs]
    copy = [(v, u, w) if not case.oriented and rng.random() < 0.5 else (u, v, w) for u, v, w in copy]
    rng.shuffle(copy)
    variants = [("copy", copy)]
    if copy and case.n >= 3:
        pairs = {(min(u, v), max(u, v)) for u, v, _ in copy}
        free = [(u, v) for u in range(1, case.n + 1) for v in range(u + 1, case.n + 1) if (u, v) not in pairs]
        if free:
            u, v = rng.choice(free)
            variants.append(("near miss", copy[1:] + [(u, v, 1)]))
    first = nx_graph(case.n, case.oriented, case.arcs)
    for name, arcs in variants:
        other = write_graph(folder, "second", case.n, case.oriented, case.weighted, arcs)
        r = tool("run", "isomorphism", case.file, "--with", other)["result"]
        second = nx_graph(case.n, case.oriented, arcs)
        # A relabelled copy is isomorphic by its making. NetworkX's own search can take minutes on a
        # near miss of a large sparse graph; Weisfeiler-Lehman hashes that differ settle it first.
        if name == "copy":
            want = True
        elif nx.weisfeiler_lehman_graph_hash(first) != nx.weisfeiler_lehman_graph_hash(second):
            want = False
        else:
            want = nx.is_isomorphic(first, second)
        if r["isomorphic"] != want:
            case.fail(f"isomorphism with the {name}: {r['isomorphic']}, NetworkX {want}")
            continue
        if want:
            image = {v + 1: m for v, m in enumerate(r["mapping"])}
            key = (lambda u, v: (u, v)) if case.oriented else (lambda u, v: frozenset((u, v)))
            mapped = {key(image[u], image[v]) for u, v, _ in case.arcs}
            if sorted(image.values()) != list(range(1, case.n + 1)) or mapped != {key(u, v) for u, v, _ in arcs}:
                case.fail(f"isomorphism with the {name}: the mapping {r['mapping']} does not carry the arcs")


def is_subdivision(arcs, kind):
    h = nx.Graph()
    h.add_edges_from(map(tuple, arcs))
    if len(arcs) != h.number_of_edges() or not nx.is_connected(h):
        return False
    branch = [v for v in h if h.degree(v) > 2]
    if any(h.degree(v) not in (2, 3 if kind == "K3,3" else 4) for v in h):
        return False
    # Each branch vertex's paths through vertices of degree 2 lead to other branch vertices.
    core = nx.MultiGraph()
    core.add_nodes_from(branch)
    for b in branch:
        for start in h[b]:
            previous, v = b, start
            while h.degree(v) == 2:
                previous, v = v, next(w for w in h[v] if w != previous)
            if b < v:
                core.add_edge(b, v)
    target = nx.complete_graph(5) if kind == "K5" else nx.complete_bipartite_graph(3, 3)
    return nx.is_isomorphic(nx.Graph(core), target) and core.number_of_edges() == target.number_of_edges()


def check_planarity(case):
    r = tool("run", "planarity", case.file)["result"]
    g = nx.Graph()
    g.add_nodes_from(range(1, case.n + 1))
    g.add_edges_from((u, v) for u, v, _ in case.arcs if u != v)
    planar, _ = nx.check_planarity(g)
    if r["planar"] != planar:
        case.fail(f"planarity: {r['planar']}, NetworkX {planar}")
        return planar
    if not planar:
        real = {(u, v) for u, v, _ in case.arcs}
        if not all(tuple(a) in real for a in r["kuratowski"]) or not is_subdivision(r["kuratowski"], r["kind"]):
            case.fail(f"planarity: {r['kuratowski']} is no subdivision of {r['kind']} in the graph")
    return planar


def meet(p, q, r, s):
    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

    def within(p, a, b):
        return min(a[0], b[0]) <= p[0] <= max(a[0], b[0]) and min(a[1], b[1]) <= p[1] <= max(a[1], b[1])

    d1, d2, d3, d4 = cross(r, s, p), cross(r, s, q), cross(p, q, r), cross(p, q, s)
    if ((d1 > 0) != (d2 > 0)) and d1 and d2 and ((d3 > 0) != (d4 > 0)) and d3 and d4:
        return True
    return (d1 == 0 and within(p, r, s)) or (d2 == 0 and within(q, r, s)) or (d3 == 0 and within(r, p, q)) or \
        (d4 == 0 and within(s, p, q))


def check_planar_layout(case, folder, planar):
    out = os.path.join(folder, "drawn.tgf")
    got = tool("layout", case.file, out, "--engine", "planar")
    if not planar:
        if got != (2, "orvane-tool: the graph is not planar"):
            case.fail(f"planar layout of a graph that is not planar: {got}")
        return
    if isinstance(got, tuple):
        case.fail(f"planar layout refused: {got}")
        return
    place = {v["slot"]: (v["x"], v["y"]) for v in got["graph"]["vertices"]}
    segments = [(a["from"], a["to"]) for a in got["graph"]["arcs"] if a["from"] != a["to"]]
    for (a, b), (c, d) in itertools.combinations(segments, 2):
        if len({a, b, c, d}) == 4 and meet(place[a], place[b], place[c], place[d]):
            case.fail(f"planar layout: {a}-{b} meets {c}-{d}")
            return


def main():
    rng = random.Random(2222)
    families = [(1, 99, True), (1, 1, False), (0, 3, True), (-5, 40, True), (150, 250, True)]
    with tempfile.TemporaryDirectory() as folder:
        for round_ in range(40):
            low, high, weighted = families[round_ % len(families)]
            oriented = rng.random() < 0.5
            if round_ % 4 == 3:
                n = rng.choice([3, 6, 12, 40, 100, 150])
                arcs = random_planar_arcs(rng, n, rng.choice([n, 200]))
                arcs = [(u, v, rng.randint(max(low, 0), high)) for u, v, _ in arcs]
            else:
                n = rng.choice([1, 2, 5, 8, 12, 20, 60, 150, 150])
                most = min(200, n * (n + 1) // 2)
                wanted = rng.randint(0, most) if rng.random() < 0.6 else rng.randint(0, max(0, n // 2))
                arcs = random_arcs(rng, n, wanted, low, high, oriented)
            if not weighted:
                arcs = [(u, v, 1) for u, v, _ in arcs]
            name = (f"round {round_} ({n} vertices, {len(arcs)} arcs, {'oriented' if oriented else 'unoriented'}, "
                    f"{f'{low}..{high}' if weighted else 'unweighted'})")
            case = Case(name, folder, n, oriented, weighted, arcs)
            s, t = rng.randint(1, n), rng.randint(1, n)
            check_max_flow(case, s, t)
            if n > 1 and s == t:
                check_max_flow(case, s, s % n + 1)
            check_matching(case)
            check_isomorphism(case, folder, rng)
            check_planar_layout(case, folder, check_planarity(case))
    for failure in failures[:20]:
        print(failure)
    print(f"{len(failures)} runs differ from NetworkX's answers")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
