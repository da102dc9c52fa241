import os
import tempfile
import unittest
from pathlib import Path
from unittest import mock

from bake.jobs import Job, bake, text_job


def fail_half_way(target, _):
    target.write_text("half")
    raise ValueError("no ink")


class BakeTest(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(mock.patch.dict(os.environ, XDG_CACHE_HOME=str(folder / "cache")))
        self.share = folder / "share"
        self.bake = lambda *jobs: bake(jobs, self.share, folder / "record.txt")

    def files(self):
        return {path.name: path.read_text() for path in self.share.iterdir()}

    def test_makes_only_what_changed_and_removes_only_its_own_stale_files(self):
        self.assertEqual(self.bake(text_job("a", "1"), text_job("b", "2"), text_job("c", "3")), 3)
        (self.share / "foreign").write_text("kept")
        self.assertEqual(self.bake(text_job("a", "1"), text_job("b", "changed")), 1)
        self.assertEqual(self.files(), {"a": "1", "b": "changed", "foreign": "kept"})

    def test_a_failed_job_is_named_and_not_cached(self):
        for _ in range(2):
            with self.assertRaisesRegex(RuntimeError, "broken.txt.*no ink"):
                self.bake(Job("broken.txt", fail_half_way))


if __name__ == "__main__":
    unittest.main()
