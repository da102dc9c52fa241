"""Fails when a folder of src/ includes one below it, or a library that is not its to use.

    check_layers.py ROOT
"""
import pathlib
import re
import sys

# From the top; the folders of one row count as one layer.
LAYERS = [
    ("engine/base",), ("engine/core",), ("engine",), ("platform",), ("foundation",), ("profile",),
    ("rules", "abilities"), ("ui",), ("services",), ("scenes/game",), ("scenes/menu",), ("scenes/start",), ("app",),
]
# These link with no window, sound or network library, and so may include only one another.
HEADLESS = ("engine/base", "engine/core", "foundation", "profile", "rules", "abilities")
DRAWING_FOUNDATION = "foundation/view"
BACK_ENDS = re.compile(r"SDL|pango|cairo|fontconfig|AL/|theora|webp|openssl|httplib|sqlite3|sodium")


def within(path, folders):
    return any(path.startswith(folder + "/") for folder in folders)


def layer_of(path):
    return next((rank for rank, folders in enumerate(LAYERS) if within(path, folders)), len(LAYERS))


def is_headless(path):
    return within(path, HEADLESS) and not within(path, [DRAWING_FOUNDATION])


def fault(source, bracket, included):
    if bracket == "<":
        if BACK_ENDS.match(included) and not within(source, ["engine", "platform"]):
            return "a back end's library"
    elif layer_of(included) > layer_of(source):
        return "a layer below it"
    elif is_headless(source) and not is_headless(included):
        return "code that needs a window, sound or the network"
    return None


def faults(src):
    for file in sorted(src.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        source = file.relative_to(src).as_posix()
        for number, line in enumerate(file.read_text().splitlines(), 1):
            include = re.match(r'\s*#\s*include ([<"])(.+?)[>"]', line)
            if include and (why := fault(source, *include.groups())):
                yield f"src/{source}:{number}: includes {include[2]}, {why}"


if __name__ == "__main__":
    sys.exit("\n".join(faults(pathlib.Path(sys.argv[1]) / "src")) or 0)
