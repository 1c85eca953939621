#!/usr/bin/env python3
"""The player's runs of components, strong-components, topological, bipartite, euler-trail,
cut-vertices and eccentricity, through `orvane-tool run`, judged by NetworkX on seeded random graphs:
oriented and not, weighted and not (an unweighted graph's arcs cost 1 whatever weights its file holds),
negative and zero weights, loops, several pieces, up to 150 vertices and 200 arcs; and graphs built to
have what random ones rarely have: Euler trails, no cycle, two sides.

Usage: networkx_components_orders_trails.py ORVANE_TOOL"""
import json
import random
import subprocess
import sys
import tempfile

import networkx as nx

from judge_graphs import Case, write_case

TOOL = sys.argv[1]
WEIGHTS = [(1, 99), (0, 3), (-5, 99), (-2147483648, 2147483647)]
failures = []


def joined_pairs(arcs):
    return {(min(u, v), max(u, v)) for u, v, _ in arcs}


def random_case(rng, kind):
    n = rng.choice([1, 2, 3, 5, 8, 20, 60, 150])
    oriented = rng.random() < 0.5
    weighted = rng.random() < 0.7
    low, high = rng.choice(WEIGHTS)
    arcs, pairs = [], set()

    def add(u, v):
        if (min(u, v), max(u, v)) in pairs or len(arcs) == 200:
            return False
        pairs.add((min(u, v), max(u, v)))
        arcs.append((u, v, rng.randint(low, high)))
        return True

    if kind == "walk":  # a trail by construction, closed or not
        at = first = rng.randint(1, n)
        for _ in range(rng.randint(1, 200)):
            loop = rng.random() < 0.05
            choices = [v for v in range(1, n + 1) if (v != at or loop) and (min(at, v), max(at, v)) not in pairs]
            if not choices:
                break
            v = rng.choice(choices)
            add(at, v)
            at = v
        if rng.random() < 0.5:
            add(at, first)
    elif kind == "dag":  # arcs follow a hidden order
        order = list(range(1, n + 1))
        rng.shuffle(order)
        place = {v: i for i, v in enumerate(order)}
        for _ in range(rng.randint(0, min(200, n * (n - 1) // 2)) * 3):
            u, v = rng.randint(1, n), rng.randint(1, n)
            if u != v:
                first, second = (u, v) if place[u] < place[v] else (v, u)
                add(first, second)
    elif kind == "two sides":  # arcs only across a hidden split
        side = {v: rng.randint(0, 1) for v in range(1, n + 1)}
        for _ in range(rng.randint(0, 200) * 3):
            u, v = rng.randint(1, n), rng.randint(1, n)
            if side[u] != side[v]:
                add(u, v)
    else:
        wanted = rng.randint(0, min(200, n * (n + 1) // 2))
        for _ in range(wanted * 20):
            if len(arcs) == wanted:
                break
            u = rng.randint(1, n)
            add(u, u if rng.random() < 0.05 else rng.randint(1, n))
    return Case(n, oriented, weighted, arcs)


def run(algorithm, file, *extra):
    """(result, steps) of a run, or (None, error text) when the tool refuses it."""
    done = subprocess.run([TOOL, "run", algorithm, file, *extra], capture_output=True, text=True)
    if done.returncode == 2:
        return None, done.stderr
    if done.returncode != 0:
        raise RuntimeError(f"{algorithm} {file}: exit status {done.returncode}: {done.stderr}")
    out = json.loads(done.stdout)
    return out["result"], out.get("steps")


def numbered(pieces, n):
    """Each vertex's piece, numbered from 1 in order of each piece's lowest vertex."""
    number, piece_of = {}, {}
    for piece in sorted(pieces, key=min):
        number[min(piece)] = len(number) + 1
        for v in piece:
            piece_of[v] = number[min(piece)]
    return [piece_of[v] for v in range(1, n + 1)]


def is_cycle(case, cycle, directed):
    """Whether the vertices, in order and back to the first, walk along arcs of the graph."""
    if not cycle or len(set(cycle)) != len(cycle):
        return False
    arcs = {(u, v) for u, v, _ in case.arcs}
    if not directed:
        arcs |= {(v, u) for u, v in arcs}
    return all((a, b) in arcs for a, b in zip(cycle, cycle[1:] + cycle[:1]))


def check_components(name, file, case):
    want = numbered(nx.connected_components(case.plain()), case.n)
    got, _ = run("components", file)
    if got != {"count": max(want, default=0), "component": want}:
        failures.append(f"{name}: components {got}, NetworkX {want}")
    strong = numbered(nx.strongly_connected_components(case.nx_graph()), case.n) if case.oriented else want
    got, _ = run("strong-components", file)
    if got != {"count": max(strong, default=0), "component": strong}:
        failures.append(f"{name}: strong-components {got}, NetworkX {strong}")


def check_topological(name, file, case):
    got, error = run("topological", file)
    if not case.oriented:
        if got is not None or "A topological order needs an oriented graph" not in error:
            failures.append(f"{name}: topological of an unoriented graph gave {got} {error}")
        return
    g = case.nx_graph()
    if nx.is_directed_acyclic_graph(g):
        order = got.get("order", [])
        place = {v: i for i, v in enumerate(order)}
        ok = sorted(order) == list(range(1, case.n + 1)) and all(place[u] < place[v] for u, v, _ in case.arcs)
    else:
        ok = "order" not in got and is_cycle(case, got.get("cycle", []), True)
    if not ok:
        failures.append(f"{name}: topological {got}; NetworkX: acyclic {nx.is_directed_acyclic_graph(g)}")


def check_bipartite(name, file, case):
    got, _ = run("bipartite", file)
    g = case.plain()
    want = nx.is_bipartite(g)
    if want:
        side = got.get("side", [])
        firsts = [min(piece) for piece in nx.connected_components(g)]
        ok = (got.get("bipartite") is True and len(side) == case.n and all(side[u - 1] != side[v - 1] for u, v in g.edges())
              and all(side[v - 1] == 0 for v in firsts))
    else:
        cycle = got.get("odd_cycle", [])
        ok = got.get("bipartite") is False and len(cycle) % 2 == 1 and is_cycle(case, cycle, False)
    if not ok:
        failures.append(f"{name}: bipartite {got}; NetworkX says {want}")


def euler_kind(case):
    """The trail NetworkX finds over the vertices that have arcs; none without arcs."""
    touched = {u for u, _, _ in case.arcs} | {v for _, v, _ in case.arcs}
    if not touched:
        return "none"
    trail = case.nx_graph().subgraph(touched)
    if nx.is_eulerian(trail):
        return "circuit"
    return "path" if nx.has_eulerian_path(trail) else "none"


def check_euler(name, file, case):
    got, steps = run("euler-trail", file, "--steps")
    want = euler_kind(case)
    if got.get("kind") != want:
        failures.append(f"{name}: euler-trail {got.get('kind')}, NetworkX {want}")
        return
    if want == "none":
        if not got.get("reason") or "trail" in got:
            failures.append(f"{name}: euler-trail none without its reason: {got}")
        return
    trail = got["trail"]
    # Every arc once, along its direction in an oriented graph; a circuit comes back to its start.
    left = {}
    for slot, (u, v, _) in enumerate(case.arcs, 1):
        left[(u, v)] = slot
        if not case.oriented:
            left[(v, u)] = slot
    labels = steps[-1]["arcs"]
    ok = len(trail) == len(case.arcs) + 1 and (want == "path" or trail[0] == trail[-1])
    for number, (a, b) in enumerate(zip(trail, trail[1:]), 1):
        slot = left.pop((a, b), None)
        left.pop((b, a), None)
        # The last step numbers the arcs along the trail.
        if slot is None or labels[slot - 1] != {"state": "answer", "label": str(number)}:
            ok = False
            break
    if not ok or left:
        failures.append(f"{name}: euler-trail {want} {trail} is no trail of the arcs {case.arcs}")


def check_cut_vertices(name, file, case):
    got, _ = run("cut-vertices", file)
    g = case.plain(loops=False)
    want = {"vertices": sorted(nx.articulation_points(g)), "bridges": sorted([min(e), max(e)] for e in nx.bridges(g))}
    if got != want:
        failures.append(f"{name}: cut-vertices {got}, NetworkX {want}")


def negative_cycle(case):
    if not case.weighted:
        return False
    if not case.oriented:
        return any(w < 0 for _, _, w in case.arcs)  # there and back
    return nx.negative_edge_cycle(case.nx_graph(), weight="weight")


def check_eccentricity(name, file, case):
    got, error = run("eccentricity", file)
    if negative_cycle(case):
        if got is not None or "There are no shortest distances" not in error:
            failures.append(f"{name}: eccentricity with a negative cycle gave {got} {error}")
        return
    g = case.nx_graph()
    eccentricity = []
    for v in range(1, case.n + 1):
        distance = nx.single_source_bellman_ford_path_length(g, v, weight="weight")
        eccentricity.append(max(distance.values()) if len(distance) == case.n else None)
    finite = [e for e in eccentricity if e is not None]
    radius = min(finite) if finite else None
    connected = len(finite) == case.n
    want = {"eccentricity": eccentricity, "radius": radius,
            "diameter": max(finite) if connected and finite else None,
            "center": [v for v in range(1, case.n + 1) if radius is not None and eccentricity[v - 1] == radius],
            "connected": connected}
    if got != want:
        failures.append(f"{name}: eccentricity {got}, NetworkX {want}")


def main():
    rng = random.Random(2121)
    kinds = ["random", "random", "walk", "dag", "two sides"]
    with tempfile.TemporaryDirectory() as folder:
        for round_ in range(80):
            kind = kinds[round_ % len(kinds)]
            case = random_case(rng, kind)
            name = (f"round {round_} ({kind}, {case.n} vertices, {len(case.arcs)} arcs, "
                    f"{'oriented' if case.oriented else 'unoriented'}, {'weighted' if case.weighted else 'unweighted'})")
            file = write_case(folder, f"g{round_}", case)
            for check in (check_components, check_topological, check_bipartite, check_euler, check_cut_vertices,
                          check_eccentricity):
                check(name, file, case)
    for failure in failures[:20]:
        print(failure)
    print(f"{len(failures)} runs differ from NetworkX")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
