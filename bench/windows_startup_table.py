#!/usr/bin/env python3
"""Prints the medians of window start-up rounds beside the baseline's, and their ratios.

Each argument is a file of rounds, one "<milliseconds> <resident KiB>" line each; the first file is
the program measured, the second its baseline.
"""
import statistics
import sys


def rounds(path):
    with open(path) as f:
        return [tuple(float(x) for x in line.split()) for line in f if line.strip()]


program, baseline = rounds(sys.argv[1]), rounds(sys.argv[2])
print(f"{len(program)} rounds of ostrevan.exe, {len(baseline)} of bare-win32-window.exe, alternating")
print(f"{'measurement':<28}{'ostrevan.exe':>14}{'bare window':>14}{'x baseline':>12}")
for index, (name, unit) in enumerate((("start-up to window mapped", "ms"), ("resident memory", "KiB"))):
    mine = statistics.median(r[index] for r in program)
    theirs = statistics.median(r[index] for r in baseline)
    print(f"{name:<28}{mine:>10.1f} {unit:<3}{theirs:>10.1f} {unit:<3}{mine / theirs:>12.2f}")
