"""The list of every picture of the game and of every shared asset file.

Picture modules (pictures_*.py) register pictures with `add`; shared modules
(shared_*.py) register generators of files in res/ with `add_shared`. The build
(tools/art/build_art.py) reads this catalogue to know what to make and where.
"""

import glob
import importlib
import inspect
import os

HERE = os.path.dirname(os.path.abspath(__file__))



def common_modules():
    """Helper modules (everything but pictures_* and shared_*): a change redoes every picture."""
    names = sorted(os.path.basename(p) for p in glob.glob(os.path.join(HERE, "*.py")))
    return [n for n in names if not n.startswith(("pictures_", "shared_"))]


class Picture:
    def __init__(self, name, width, height, draw, sheet, module):
        self.name = name          # the name the game asks for, e.g. "button_roll.png"
        self.width = width        # size in design units (pixels of the 960-wide bucket)
        self.height = height
        self.draw = draw          # callable(svg) drawing into an svgkit.Svg of that size
        self.sheet = sheet        # sheet holding it as a frame, or None for a file only
        self.module = module      # source file that defines it

    def pixel_size(self, scale):
        return max(1, int(round(self.width * scale))), max(1, int(round(self.height * scale)))


class SharedAsset:
    def __init__(self, key, outputs, make, module):
        self.key = key            # short id of the generator, e.g. "checker_textures"
        self.outputs = outputs    # paths relative to res/
        self.make = make          # callable(res_dir, tools) writing the outputs
        self.module = module


PICTURES = []
SHARED = []


def _caller_module():
    return os.path.basename(inspect.stack()[2].filename)


def add(name, width, height, draw, sheet=None):
    PICTURES.append(Picture(name, width, height, draw, sheet, _caller_module()))


def picture(name, width, height, sheet=None):
    """Decorator form of `add` for a picture drawn by one function."""
    def register(draw):
        PICTURES.append(Picture(name, width, height, draw, sheet, _caller_module()))
        return draw
    return register


def add_shared(key, outputs, make):
    SHARED.append(SharedAsset(key, outputs, make, _caller_module()))


_loaded = False


def load():
    global _loaded
    if not _loaded:
        for path in sorted(glob.glob(os.path.join(HERE, "pictures_*.py")) +
                           glob.glob(os.path.join(HERE, "shared_*.py"))):
            importlib.import_module(os.path.splitext(os.path.basename(path))[0])
        _loaded = True
        _check()
    return PICTURES, SHARED


def _check():
    """Every output of a bucket must come from exactly one place."""
    seen = set()
    for p in PICTURES:
        if p.name in seen:
            raise ValueError("picture %s is defined twice" % p.name)
        seen.add(p.name)
    for sheet in {p.sheet for p in PICTURES if p.sheet}:
        base = os.path.splitext(sheet)[0]
        if base + ".png" in seen or base + ".plist" in seen:
            raise ValueError("sheet %s would overwrite a picture of the same name" % sheet)


def sheets():
    load()
    return sorted({p.sheet for p in PICTURES if p.sheet})


def modules():
    load()
    return sorted({p.module for p in PICTURES})
