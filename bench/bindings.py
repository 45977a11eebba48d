"""The Python module's speed: each equation's function on numpy arrays of realistic patients, one
thread, against numpy computing the bare Cockcroft-Gault formula on the same arrays (no checks, no
rounding, no warnings), and clcr.batch on a DataFrame of the same rows as texts. Prints rows of the
benchmarks' Markdown table (--header for its header too).

bindings.py [--rows N] [--runs R] [--header]"""

import argparse
import time

import numpy as np
import pandas as pd

import clcr


def best_time(function, runs):
    best = float("inf")
    for _ in range(runs):
        start = time.perf_counter()
        function()
        best = min(best, time.perf_counter() - start)
    return best


def patients(rows):
    """Integer ages around 66, weights to 0.1 kg, creatinine to 0.01 mg/dL, both sexes."""
    random = np.random.default_rng(1)
    return pd.DataFrame({
        "age": np.clip(np.round(random.normal(66, 12, rows)), 18, 100),
        "weight": np.clip(np.round(random.normal(60, 12, rows), 1), 30, 150),
        "creatinine": np.clip(np.round(random.lognormal(0, 0.35, rows), 2), 0.3, 8),
        "sex": pd.Categorical(random.choice(["M", "F"], rows)),
    })


def row(measure, figure, reference="", ratio="", goal=""):
    print(f"| {measure} | Python {clcr.__version__} | {figure} | {reference} | {ratio} | {goal} |",
          flush=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rows", type=int, default=1_000_000)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--header", action="store_true")
    arguments = parser.parse_args()
    rows, runs = arguments.rows, arguments.runs
    frame = patients(rows)
    age, weight, creatinine = (frame[c].to_numpy() for c in ("age", "weight", "creatinine"))
    sex = frame["sex"]
    if arguments.header:
        print("| Measure | Platform | Figure | Reference | Ratio | Goal |")
        print("|---|---|---:|---:|---:|---|")

    def bare_formula():
        factor = np.where(sex.to_numpy() == "F", 0.85, 1.0)
        return (140 - age) * weight / (72 * creatinine) * factor

    bare = rows / best_time(bare_formula, runs)
    rate = rows / best_time(lambda: clcr.cockcroft_gault(age, weight, creatinine, sex), runs)
    goal = 5e6
    row(f"clcr.cockcroft_gault, {rows:,} numpy rows, one thread",
        f"{rate / 1e6:.2f} M rows/s", f"numpy, bare formula: {bare / 1e6:.1f} M rows/s",
        f"{rate / bare:.2f}",
        f"≥ {goal / 1e6:.0f} M rows/s: {'met' if rate >= goal else 'missed'}")
    common = {"age": age, "sex": sex, "creatinine": creatinine}
    for name, call in [
        ("clcr.jelliffe", lambda: clcr.jelliffe(age, weight, creatinine, sex)),
        ("clcr.egfr (creatinine, height, weight)",
         lambda: clcr.egfr(**common, height=165.0, weight=weight)),
    ]:
        rate = rows / best_time(call, runs)
        row(f"{name}, {rows:,} numpy rows, one thread", f"{rate / 1e6:.2f} M rows/s")
    texts = frame.astype(str)
    texts.insert(0, "equation", "cockcroft-gault")
    rate = rows / best_time(lambda: clcr.batch(texts), max(1, runs // 2))
    row(f"clcr.batch, {rows:,} Cockcroft-Gault rows of texts, one thread",
        f"{rate / 1e6:.2f} M rows/s")


if __name__ == "__main__":
    main()
