"""What every bake shares: jobs that run in parallel, a cache, and an output folder kept exactly up to date."""

import argparse
import filecmp
import functools
import hashlib
import inspect
import multiprocessing
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Any, Callable, Sequence

import yaml

ROOT = Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"
NODE_MODULES = ROOT / "node_modules"


@dataclass(frozen=True)
class Job:
    """One baked file: `make(target, recipe)` writes it to `target`, a path in an empty scratch folder.

    The result is cached under the hash of the recipe (plain data, hashed by its repr), the contents of `inputs`, and
    the source of the module of `make` with all the bake's modules that it imports. `make` must read nothing else
    that can change, and must be a module-level function.
    """

    output: str
    make: Callable[[Path, Any], None]
    recipe: Any = None
    inputs: Sequence[Path] = ()


def load_yaml(path):
    return yaml.load(Path(path).read_text(encoding="utf-8"), getattr(yaml, "CSafeLoader", yaml.SafeLoader))


def run(*command, stdin=None):
    """Runs a program and returns its output as bytes. If it fails, the error quotes what it printed."""
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    if result.returncode != 0:
        raise RuntimeError(f"{command[0]} failed: {result.stderr.decode(errors='replace')}")
    return result.stdout


def text_job(output, text):
    return Job(output, _write_text, text)


def copy_job(output, source):
    return Job(output, _copy, _SourceFile(source), [source])


def bake(jobs, share, record):
    """Brings the jobs' files in `share` up to date. `record` lists them, so that the next bake removes stale ones."""
    outputs = [job.output for job in jobs]
    twice = {output for output in outputs if outputs.count(output) > 1}
    if twice:
        raise RuntimeError(f"baked twice: {', '.join(sorted(twice))}")

    cached = [_cache_path(job) for job in jobs]
    missing = {path: job for path, job in zip(cached, jobs) if not path.exists()}
    if missing:
        with ProcessPoolExecutor(mp_context=multiprocessing.get_context("fork")) as pool:
            list(pool.map(_make, missing.values(), missing.keys()))

    if record.exists():
        for stale in set(record.read_text(encoding="utf-8").splitlines()) - set(outputs):
            (share / stale).unlink(missing_ok=True)
    for output, path in zip(outputs, cached):
        target = share / output
        if not target.exists() or not filecmp.cmp(path, target):
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(path, target)
    record.write_text("".join(f"{output}\n" for output in outputs), encoding="utf-8")
    return len(missing)


def main(jobs):
    """The command line of a bake, as wm_bake in cmake/bake.cmake calls it. Put the slowest jobs first."""
    parser = argparse.ArgumentParser()
    parser.add_argument("share", type=Path, help="the folder of baked resources")
    parser.add_argument("record", type=Path, help="the file that lists what this bake has put there")
    arguments = parser.parse_args()
    jobs = list(jobs)
    made = bake(jobs, arguments.share, arguments.record)
    print(f"{len(jobs)} files, {made} of them baked anew")


class _SourceFile:
    """A path in a recipe that hashes the same in every checkout."""

    def __init__(self, path):
        self.path = Path(path)

    def __repr__(self):
        return self.path.name


def _write_text(target, text):
    target.write_text(text, encoding="utf-8")


def _copy(target, source):
    shutil.copyfile(source.path, target)


def _make(job, cached):
    cached.parent.mkdir(parents=True, exist_ok=True)
    # Made beside the cache and renamed into it, so that neither a failure nor a second bake sees half a file.
    with tempfile.TemporaryDirectory(dir=cached.parent) as scratch:
        target = Path(scratch) / Path(job.output).name
        try:
            job.make(target, job.recipe)
            target.rename(cached)
        except Exception as error:
            raise RuntimeError(f"{job.output}: {error!r}") from error


def _cache_path(job):
    key = repr((_code_hash(job.make.__module__), job.make.__name__, job.recipe, [_file_hash(i) for i in job.inputs]))
    cache = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "wildmarch"
    return cache / (hashlib.sha256(key.encode()).hexdigest()[:32] + Path(job.output).suffix)


@functools.cache
def _file_hash(path):
    return hashlib.sha256(Path(path).read_bytes()).hexdigest()


@functools.cache
def _code_hash(module_name):
    modules = [sys.modules[module_name]]
    for module in modules:
        for value in vars(module).values():
            used = inspect.getmodule(value)
            if used and used not in modules and used.__name__.startswith(f"{__package__}."):
                modules.append(used)
    return sorted(_file_hash(module.__file__) for module in modules)
