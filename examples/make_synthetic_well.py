#!/usr/bin/env python3
"""Writes the synthetic example well of Brimel, deterministically.

Outputs, beside this script:
  synthetic-well.las  LAS 2.0 (DEPT m, DT and DTS in us/ft, RHOB g/cc, GR gAPI)
  synthetic-well.dat  the same samples as an OpendTect well-log export
                      (tab-separated, undefined values written as 1e30)

The well runs from 2000 m to about 2500 m at 0.1524 m. A compacting shale
holds two sands: a gas sand (low impedance, a class III response below the
shale) and, deeper, a brine sand. Run it again to get byte-identical files.
"""
import math
import os
import random

TOP_DEPTH = 2000.0
STEP = 0.1524
SAMPLES = 3281  # 2000 m .. 2499.872 m
NULL = -999.25
UNDEFINED_DAT = "1e30"

# (top, base, Vp m/s, Vs m/s, density g/cc, gamma ray gAPI)
GAS_SAND = (2250.0, 2268.0, 2500.0, 1500.0, 2.05, 45.0)
BRINE_SAND = (2380.0, 2400.0, 2900.0, 1500.0, 2.20, 50.0)
SANDS = (GAS_SAND, BRINE_SAND)

# Depth intervals (m) where a tool read nothing: curve -> list of (from, to).
GAPS = {
    "DT": [(2050.0, 2051.0)],
    "DTS": [(2310.0, 2311.2)],
    "RHOB": [(2120.0, 2121.5), (2470.0, 2470.3)],
    "GR": [(2450.0, 2450.2)],
}


class Noise:
    """Smooth, deterministic log noise. random.Random(seed).random() gives the
    same sequence in every Python 3 version; the normal draw is our own.

    One shared part (small changes of porosity and shale content) moves Vp,
    Vs and density together, as in real logs; each log adds a part of its
    own. Both parts are smoothed from sample to sample (AR(1))."""

    CURVES = ("vp", "vs", "rho", "gr", "shared")

    def __init__(self, seed):
        self.random = random.Random(seed)
        self.state = {name: 0.0 for name in self.CURVES}

    def normal(self):
        u1 = 1.0 - self.random.random()  # in (0, 1]
        u2 = self.random.random()
        return math.sqrt(-2.0 * math.log(u1)) * math.cos(2.0 * math.pi * u2)

    def next(self):
        """Advances one sample; returns a dict of unit-variance values."""
        for name in self.CURVES:
            self.state[name] = 0.6 * self.state[name] + 0.8 * self.normal()
        shared = self.state["shared"]
        mixed = {name: 0.75 * shared + 0.66 * self.state[name] for name in ("vp", "vs", "rho")}
        mixed["gr"] = self.state["gr"]
        return mixed


def shale(z):
    """Compacting shale: about 2700 / 1200 / 2.35 at 2250 m."""
    dz = z - TOP_DEPTH
    wave = math.sin(dz / 23.0) + 0.5 * math.sin(dz / 7.3 + 1.0)
    vp = 2640.0 + 0.24 * dz + 25.0 * wave
    vs = 1170.0 + 0.12 * dz + 12.0 * wave
    rho = 2.32 + 0.00012 * dz + 0.01 * wave
    gr = 95.0 + 6.0 * math.sin(dz / 11.0)
    return vp, vs, rho, gr


def sand_weight(z, top, base, width=0.05):
    """1 inside the sand, 0 outside, with an edge about one sample wide."""
    def step(x):
        x = max(-60.0, min(60.0, x))
        return 1.0 / (1.0 + math.exp(-x))
    return step((z - top) / width) * step((base - z) / width)


def elastic_logs(z, noise):
    vp, vs, rho, gr = shale(z)
    for top, base, sand_vp, sand_vs, sand_rho, sand_gr in SANDS:
        w = sand_weight(z, top, base)
        vp += w * (sand_vp - vp)
        vs += w * (sand_vs - vs)
        rho += w * (sand_rho - rho)
        gr += w * (sand_gr - gr)
    n = noise.next()
    vp += 25.0 * n["vp"]
    vs += 15.0 * n["vs"]
    rho += 0.015 * n["rho"]
    gr += 3.0 * n["gr"]
    return vp, vs, rho, gr


def in_gap(curve, z):
    return any(start <= z <= end for start, end in GAPS.get(curve, []))


def build_rows():
    noise = Noise(20240613)
    rows = []
    for i in range(SAMPLES):
        z = round(TOP_DEPTH + i * STEP, 4)
        vp, vs, rho, gr = elastic_logs(z, noise)
        values = {
            "DT": 304800.0 / vp,
            "DTS": 304800.0 / vs,
            "RHOB": rho,
            "GR": gr,
        }
        for curve in values:
            if in_gap(curve, z):
                values[curve] = None
        rows.append((z, values))
    return rows


CURVES = ("DT", "DTS", "RHOB", "GR")
DECIMALS = {"DT": 4, "DTS": 4, "RHOB": 4, "GR": 2}


def las_text(rows):
    stop = rows[-1][0]
    lines = [
        "~Version Information",
        " VERS.                 2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0",
        " WRAP.                  NO : One line per depth step",
        "~Well Information",
        "#MNEM.UNIT          DATA            DESCRIPTION",
        "#---------     ---------------     -----------",
        " STRT.M              %9.4f : START DEPTH" % TOP_DEPTH,
        " STOP.M              %9.4f : STOP DEPTH" % stop,
        " STEP.M              %9.4f : STEP" % STEP,
        " NULL.               %9.2f : NULL VALUE" % NULL,
        " COMP.     BRIMEL EXAMPLES : COMPANY",
        " WELL.         SYNTHETIC-1 : WELL",
        " FLD .           SYNTHETIC : FIELD",
        " LOC .      MADE BY SCRIPT : LOCATION",
        " SRVC.     MAKE_SYNTHETIC_WELL.PY : SERVICE COMPANY",
        " UWI .         SYN-0000001 : UNIQUE WELL ID",
        "~Curve Information",
        "#MNEM.UNIT          API CODE        CURVE DESCRIPTION",
        "#---------     ---------------     -----------------",
        " DEPT.M                            : Measured depth",
        " DT  .US/FT                        : Compressional sonic slowness",
        " DTS .US/FT                        : Shear sonic slowness",
        " RHOB.G/CC                         : Bulk density",
        " GR  .GAPI                         : Gamma ray",
        "~Parameter Information",
        " BHT .DEGC                 78.0000 : Bottom hole temperature",
        " BS  .MM                  215.9000 : Bit size",
        " MDEN.G/CC                  2.6500 : Matrix density",
        "~A  DEPT          DT         DTS        RHOB          GR",
    ]
    for z, values in rows:
        fields = ["%10.4f" % z]
        for curve in CURVES:
            v = values[curve]
            fields.append("%11.*f" % (DECIMALS[curve], NULL if v is None else v))
        lines.append(" ".join(fields))
    return "\n".join(lines) + "\n"


def dat_text(rows):
    lines = ["MD\t" + "\t".join(CURVES)]
    for z, values in rows:
        fields = ["%.4f" % z]
        for curve in CURVES:
            v = values[curve]
            fields.append(UNDEFINED_DAT if v is None else "%.*f" % (DECIMALS[curve], v))
        lines.append("\t".join(fields))
    return "\n".join(lines) + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    rows = build_rows()
    with open(os.path.join(here, "synthetic-well.las"), "w", newline="") as out:
        out.write(las_text(rows))
    with open(os.path.join(here, "synthetic-well.dat"), "w", newline="") as out:
        out.write(dat_text(rows))


if __name__ == "__main__":
    main()
