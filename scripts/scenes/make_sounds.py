#!/usr/bin/env python3
"""Synthesises the game's sound clips into scenes/sounds/ as 16-bit mono WAV files.

win: a rising major arpeggio. fail: a falling minor one. ring: a short bright two-note chime. hydraulic: a pump's hum with a hiss.
farm, industrial_zones, forest: looping ambiences (birdsong over wind, machinery, wind in trees).
engine_*: one looping engine per kind of vehicle, at idle (the game raises the pitch with the engine's speed).
tyre_skid: a looping screech of tyres under a hard brake.
horn: a vehicle's two-tone horn, a little under a second (held, it plays again and again).
"""
import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 16000


def write(path, samples):
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32000)) for s in samples))


def envelope(i, n, attack=0.01, release=0.1):
    t, total = i / RATE, n / RATE
    return min(1.0, t / attack) * min(1.0, (total - t) / release)


def notes(freqs, each):
    out = []
    for f in freqs:
        n = int(each * RATE)
        out += [0.4 * envelope(i, n) * (math.sin(2 * math.pi * f * i / RATE) +
                                        0.3 * math.sin(4 * math.pi * f * i / RATE)) for i in range(n)]
    return out


def chime():
    """Two quick bell-like notes that ring out: a ring passed on the route."""
    out = []
    for f, each in ((1318.5, 0.09), (1760.0, 0.3)):
        n = int(each * RATE)
        out += [0.35 * math.exp(-7 * i / RATE) * min(1.0, i / (0.004 * RATE)) * min(1.0, (n - i) / (0.02 * RATE)) *
                (math.sin(2 * math.pi * f * i / RATE) + 0.25 * math.sin(2 * math.pi * 2.76 * f * i / RATE))
                for i in range(n)]
    return out


def noise(n, smooth, rng):
    out, v = [], 0.0
    for _ in range(n):
        v += (rng.uniform(-1, 1) - v) * smooth
        out.append(v)
    return out


def loopable(samples, fade=0.25):
    """Cross-fades the end into the start so the clip loops without a click."""
    k = int(fade * RATE)
    head, body = samples[:k], samples[k:]
    for i in range(k):
        a = i / k
        body[-k + i] = body[-k + i] * (1 - a) + head[i] * a
    return body


def hydraulic(rng):
    n = 2 * RATE
    hiss = noise(n, 0.6, rng)
    return loopable([0.3 * math.sin(2 * math.pi * 90 * i / RATE) * (0.8 + 0.2 * math.sin(2 * math.pi * 6 * i / RATE))
                     + 0.15 * hiss[i] for i in range(n)])


def farm(rng):
    n = 4 * RATE
    wind = noise(n, 0.02, rng)
    out = [0.5 * w for w in wind]
    for _ in range(6):  # chirps
        start, f = rng.randrange(0, n - RATE // 4), rng.uniform(2500, 4000)
        for i in range(RATE // 8):
            out[start + i] += 0.15 * envelope(i, RATE // 8) * math.sin(2 * math.pi * (f + 800 * i / RATE) * i / RATE)
    return loopable(out)


def industrial(rng):
    n = 4 * RATE
    grit = noise(n, 0.3, rng)
    return loopable([0.25 * math.sin(2 * math.pi * 55 * i / RATE) + 0.1 * math.sin(2 * math.pi * 110 * i / RATE)
                     + 0.12 * grit[i] * (1 if (i // (RATE // 3)) % 2 else 0.4) for i in range(n)])


def forest(rng):
    n = 4 * RATE
    gust = noise(n, 0.05, rng)
    swell = [0.5 + 0.5 * math.sin(2 * math.pi * 0.25 * i / RATE) for i in range(n)]
    return loopable([0.6 * gust[i] * swell[i] for i in range(n)])


# Each engine by its firing rate at idle (Hz), the weight of its harmonics' fall-off (lower is
# brighter), and how much combustion rasp rides on each firing. The rates are whole numbers so
# a one-second loop holds whole cycles and loops without a click.
ENGINES = {
    "engine_tractor": (36, 1.1, 0.35),     # a slow big diesel that knocks
    "engine_harvester": (30, 0.9, 0.25),   # deeper, rougher
    "engine_loader": (42, 1.2, 0.3),
    "engine_truck": (48, 1.4, 0.15),       # a smoother road engine
}


def engine(rng, rate, falloff, rasp):
    n = RATE  # one second: `rate` whole cycles
    k = RATE // 20
    grit = noise(n + k, 0.5, rng)
    for i in range(k):  # the rasp is noise: its head takes over from its tail, so the seam is smooth
        a = i / k
        grit[i] = grit[i] * a + grit[n + i] * (1 - a)
    out = []
    for i in range(n):
        phase = rate * i / RATE
        tone = sum(math.sin(2 * math.pi * h * phase) / h ** falloff for h in range(1, 9))
        burst = math.exp(-6 * (phase % 1.0))  # each firing a burst of rasp that dies away
        out.append(0.22 * tone + rasp * burst * grit[i])
    return out


def tyre_skid(rng):
    n = RATE
    hiss = noise(n + RATE // 10, 0.9, rng)
    # a squeal wavering round 1.1 kHz over a rough hiss
    return loopable([0.18 * math.sin(2 * math.pi * (1100 * i / RATE + 3 * math.sin(2 * math.pi * 7 * i / RATE)))
                     + 0.3 * hiss[i] for i in range(n + RATE // 10)], fade=0.1)


def horn():
    """Two reedy tones a third apart, as a lorry's horn: odd harmonics, a quick swell and fall."""
    n = int(0.8 * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        tone = sum(math.sin(2 * math.pi * f * k * t) / k for f in (392.0, 493.9) for k in (1, 3, 5))
        out.append(0.16 * tone * min(1.0, t / 0.03) * min(1.0, (n - i) / (0.06 * RATE)))
    return out


def knock(rng):
    """A dull thud of sheet metal: a low knock that dies in a quarter second over a short crunch."""
    n = int(0.35 * RATE)
    crunch = noise(n, 0.6, rng)
    out = []
    for i in range(n):
        t = i / RATE
        body = math.sin(2 * math.pi * 70 * t) + 0.5 * math.sin(2 * math.pi * 143 * t)
        out.append((0.5 * body * math.exp(-14 * t) + 0.35 * crunch[i] * math.exp(-30 * t)) * min(1.0, t / 0.002))
    return out


def main(folder):
    folder = Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    rng = random.Random(11)  # the same files every run
    write(folder / "win.wav", notes([523.25, 659.25, 783.99, 1046.5], 0.22))
    write(folder / "fail.wav", notes([392.0, 311.13, 261.63, 196.0], 0.25))
    write(folder / "ring.wav", chime())
    write(folder / "hydraulic.wav", hydraulic(rng))
    write(folder / "farm.wav", farm(rng))
    write(folder / "industrial_zones.wav", industrial(rng))
    write(folder / "forest.wav", forest(rng))
    engines = random.Random(37)  # its own draws, so the other sounds stay as they are
    for name, (rate, falloff, rasp) in ENGINES.items():
        write(folder / (name + ".wav"), engine(engines, rate, falloff, rasp))
    write(folder / "tyre_skid.wav", tyre_skid(engines))
    write(folder / "horn.wav", horn())
    write(folder / "knock.wav", knock(random.Random(53)))  # its own draws: the rest stay as they are


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "scenes" / "sounds")
