"""What the tests of the Python module share: the module, the libraries the
build wrote, and the command-line program `esp` run as a separate process,
whose printed figures the module's values are held to.

ctest passes the places in the environment (tests/python/CMakeLists.txt):
PYTHONPATH holds the built module, ESP_PROGRAM is the built esp,
ESP_LIBRARY_DIR and ESP_LIBRARY_ICRU90_DIR are the two libraries.
"""

import csv
import io
import math
import os
import subprocess

import pytest

import esp

PROGRAM = os.environ["ESP_PROGRAM"]
LIBRARY_DIRS = {"icru37": os.environ["ESP_LIBRARY_DIR"], "icru90": os.environ["ESP_LIBRARY_ICRU90_DIR"]}


def run_esp(*arguments, numbers=None, text=None):
    """Runs esp with `arguments` and `text` on its standard input, or the
    `numbers` there one a line, each written as Python writes a float so that
    esp reads the very same double. Returns the finished process."""
    if numbers is not None:
        arguments = (*arguments, "-")
        text = "".join(repr(float(n)) + "\n" for n in numbers)
    return subprocess.run([PROGRAM, *arguments], input=text, capture_output=True, text=True, check=False)


def esp_rows(*arguments, numbers=None):
    """The CSV table esp prints, as a list of dicts of the cells' text."""
    done = run_esp(*arguments, numbers=numbers)
    assert done.returncode == 0, done.stderr
    return list(csv.DictReader(io.StringIO(done.stdout)))


def esp_message(*arguments, numbers=None):
    """The one line esp writes on its error stream, without "esp: "."""
    done = run_esp(*arguments, numbers=numbers)
    assert done.returncode != 0, done.stdout
    assert done.stderr.startswith("esp: "), done.stderr
    return done.stderr[len("esp: ") :].rstrip("\n")


def printed(value):
    """A value as esp prints it: six significant digits, an empty cell for no data."""
    return "" if math.isnan(value) else f"{value:.5E}"


@pytest.fixture(scope="session")
def libraries():
    """Both libraries the build wrote, open side by side."""
    return {name: esp.Library(folder) for name, folder in LIBRARY_DIRS.items()}
