"""The sound bake's meter reads true, and its gate refuses what a listener would notice."""

import unittest

import numpy as np

from bake.sound.mastering import RATE, check, fade, loudness

TONE = np.cos(2 * np.pi * 997 * np.arange(RATE) / RATE)[:, None]


class Mastering(unittest.TestCase):
    def test_full_scale_tone_reads_as_the_standard_says(self):
        self.assertAlmostEqual(loudness(TONE), -3.01, delta=0.1)

    def test_each_fault_is_refused(self):
        clean = fade(0.1 * TONE, 0.01, 0.01)
        check(clean, -23)
        faults = {"peak": (10 * clean, -3), "click": (0.1 * TONE, -23), "offset": (clean + 0.005, -23),
                  "loudness": (clean, -19)}
        for fault, (sound, lufs) in faults.items():
            with self.subTest(fault), self.assertRaisesRegex(RuntimeError, fault):
                check(sound, lufs)


if __name__ == "__main__":
    unittest.main()
