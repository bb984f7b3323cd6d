#!/usr/bin/python3
"""Writes the background music muz/orevin.mid: the Russian folk song
"Во поле берёза стояла" (traditional), about 40 seconds, for General MIDI.

Arrangement: a short introduction on the tonic chord, the song twice through
(first on the accordion, then flute and accordion together), a held final chord;
strings hold the harmony and a plucked bass marks the chord roots.

The Standard MIDI File is built byte by byte, with nothing beyond the standard
library, and the same input always gives the same bytes.

Usage: make_music.py [OUTPUT]   (default: ../muz/orevin.mid beside this script)
"""

import pathlib
import struct
import sys

TICKS_PER_QUARTER = 480
BEATS_PER_MINUTE = 92
BAR_BEATS = 6  # the song moves in bars of six quarter notes

# General MIDI programs (numbered from 0).
ACCORDION = 21
FLUTE = 73
STRING_ENSEMBLE = 48
ACOUSTIC_BASS = 32

# Channels; channel 9 is percussion in General MIDI and stays unused.
CH_ACCORDION, CH_FLUTE, CH_STRINGS, CH_BASS = 0, 1, 2, 3

NOTE_NUMBERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi_note(name):
    """'E5' -> 76, 'G#3' -> 56 (C4 = 60)."""
    pitch = NOTE_NUMBERS[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        pitch += 1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + pitch


# The tune in A minor, one line per sung phrase: (note, length in eighths).
# Each phrase fills one bar of six quarters (twelve eighths).
TUNE = [
    # Во по-ле бе-рё-за сто-я-ла
    [("E5", 1), ("E5", 1), ("E5", 1), ("E5", 1), ("D5", 2), ("C5", 1), ("C5", 1), ("B4", 2), ("A4", 2)],
    # Во по-ле ку-дря-ва-я сто-я-ла
    [("E5", 1), ("E5", 1), ("G5", 1), ("E5", 1), ("D5", 1), ("D5", 1), ("C5", 1), ("C5", 1), ("B4", 2), ("A4", 2)],
    # Лю-ли, лю-ли, сто-я-ла
    [("B4", 3), ("C5", 1), ("D5", 2), ("C5", 1), ("C5", 1), ("B4", 2), ("A4", 2)],
    # Лю-ли, лю-ли, сто-я-ла
    [("B4", 1), ("B4", 1), ("B4", 1), ("C5", 1), ("D5", 1), ("D5", 1), ("C5", 1), ("C5", 1), ("B4", 2), ("A4", 2)],
]

# The harmony under each phrase: (chord, length in quarters), six quarters a bar.
CHORDS = {
    "Am": ["A3", "C4", "E4"],
    "G": ["G3", "B3", "D4"],
    "E": ["G#3", "B3", "E4"],
    "Dm": ["A3", "D4", "F4"],
}
BASS_ROOTS = {"Am": "A2", "G": "G2", "E": "E2", "Dm": "D2"}
HARMONY = [
    [("Am", 2), ("G", 2), ("E", 1), ("Am", 1)],
    [("Am", 2), ("G", 2), ("E", 1), ("Am", 1)],
    [("E", 2), ("Dm", 2), ("E", 1), ("Am", 1)],
    [("E", 2), ("Dm", 2), ("E", 1), ("Am", 1)],
]

INTRO_BEATS = 3
ENDING_BEATS = 4
VERSES = 2

EIGHTH = TICKS_PER_QUARTER // 2
QUARTER = TICKS_PER_QUARTER
BAR = BAR_BEATS * QUARTER


class Track:
    """Timed events of one track; note-offs sort before note-ons at the same tick."""

    def __init__(self, name):
        self.events = []  # (tick, order, bytes)
        self.meta(0, 0x03, name.encode("utf-8"))

    def meta(self, tick, kind, data):
        self.events.append((tick, 0, bytes([0xFF, kind]) + vlq(len(data)) + data))

    def program(self, tick, channel, program):
        self.events.append((tick, 1, bytes([0xC0 | channel, program])))

    def control(self, tick, channel, controller, value):
        self.events.append((tick, 1, bytes([0xB0 | channel, controller, value])))

    def note(self, tick, length, channel, pitch, velocity):
        # Released a little early so repeated notes are heard as two.
        sounding = max(length - length // 10, 1)
        self.events.append((tick, 2, bytes([0x90 | channel, pitch, velocity])))
        self.events.append((tick + sounding, 0, bytes([0x80 | channel, pitch, 0])))

    def chunk(self):
        body = bytearray()
        now = 0
        for tick, _, data in sorted(self.events, key=lambda e: (e[0], e[1])):
            body += vlq(tick - now) + data
            now = tick
        body += vlq(0) + b"\xff\x2f\x00"  # end of track
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def vlq(value):
    """Variable-length quantity: seven bits a byte, high bit set on all but the last."""
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def conductor_track(total_ticks):
    track = Track("Во поле берёза стояла (русская народная песня)")
    microseconds_per_quarter = round(60_000_000 / BEATS_PER_MINUTE)
    track.meta(0, 0x51, microseconds_per_quarter.to_bytes(3, "big"))
    track.meta(0, 0x58, bytes([BAR_BEATS, 2, 24, 8]))  # 6/4
    track.meta(total_ticks, 0x01, b"")  # marks the length, so the ending chord rings out
    return track


def melody_track(name, channel, program, volume, verses, start):
    """The tune on one instrument, once for each verse flagged True."""
    track = Track(name)
    track.program(0, channel, program)
    track.control(0, channel, 7, volume)
    tick = start
    for playing in verses:
        for phrase in TUNE:
            for note, eighths in phrase:
                length = eighths * EIGHTH
                if playing:
                    track.note(tick, length, channel, midi_note(note), 96)
                tick += length
    return track


def harmony_track(start, verses):
    """Strings on the chords and the bass on their roots, intro and ending included."""
    strings = Track("Strings")
    strings.program(0, CH_STRINGS, STRING_ENSEMBLE)
    strings.control(0, CH_STRINGS, 7, 70)
    bass = Track("Bass")
    bass.program(0, CH_BASS, ACOUSTIC_BASS)
    bass.control(0, CH_BASS, 7, 100)

    def chord(tick, name, quarters, velocity):
        length = quarters * QUARTER
        for pitch in CHORDS[name]:
            strings.note(tick, length, CH_STRINGS, midi_note(pitch), velocity)
        # The bass plucks the root on every quarter of the chord.
        for beat in range(quarters):
            bass.note(tick + beat * QUARTER, QUARTER, CH_BASS, midi_note(BASS_ROOTS[name]), 90)

    chord(0, "Am", INTRO_BEATS, 64)
    tick = start
    for _ in range(verses):
        for bar in HARMONY:
            for name, quarters in bar:
                chord(tick, name, quarters, 60)
                tick += quarters * QUARTER
    chord(tick, "Am", ENDING_BEATS, 64)
    return strings, bass, tick + ENDING_BEATS * QUARTER


def song_bytes():
    for phrase in TUNE:
        assert sum(eighths for _, eighths in phrase) * EIGHTH == BAR, phrase
    for bar in HARMONY:
        assert sum(quarters for _, quarters in bar) * QUARTER == BAR, bar

    start = INTRO_BEATS * QUARTER
    strings, bass, end = harmony_track(start, VERSES)
    tracks = [
        conductor_track(end),
        melody_track("Accordion", CH_ACCORDION, ACCORDION, 100, [True, True], start),
        melody_track("Flute", CH_FLUTE, FLUTE, 90, [False, True], start),
        strings,
        bass,
    ]
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS_PER_QUARTER)
    return header + b"".join(t.chunk() for t in tracks), end


def main():
    default = pathlib.Path(__file__).resolve().parent.parent / "muz" / "orevin.mid"
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else default
    data, end = song_bytes()
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_bytes(data)
    seconds = end / TICKS_PER_QUARTER * 60 / BEATS_PER_MINUTE
    print(f"{out}: {len(data)} bytes, {seconds:.1f} s")


if __name__ == "__main__":
    main()
