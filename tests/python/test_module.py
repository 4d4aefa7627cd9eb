"""The module as an editor and help() see it: its version, a docstring on
every public name, and type stubs that name what the module holds."""

import ast
import os
import subprocess
import sys

import esp
from conftest import run_esp

STUBS = os.path.join(os.path.dirname(esp.__file__), "esp.pyi")


def public_names(namespace):
    return {name for name in dir(namespace) if not name.startswith("_")}


def test_the_version_is_the_program_version():
    assert run_esp("--version").stdout.split() == ["esp", esp.__version__]


def test_every_public_name_has_a_docstring():
    assert esp.__doc__ and len(esp.__doc__.splitlines()) > 5
    undocumented = []
    for name in public_names(esp):
        value = getattr(esp, name)
        if not (value.__doc__ or "").strip():
            undocumented.append(name)
        if isinstance(value, type) and not issubclass(value, BaseException):
            for member in public_names(value):
                if not (getattr(value, member).__doc__ or "").strip():
                    undocumented.append(f"{name}.{member}")
    assert not undocumented


def test_the_stubs_name_what_the_module_holds():
    tree = ast.parse(open(STUBS, encoding="utf-8").read())
    stubbed = {}  # public name: the public members of a class, or None
    for node in tree.body:
        if isinstance(node, ast.ClassDef):
            stubbed[node.name] = {item.name for item in node.body if isinstance(item, ast.FunctionDef)}
        elif isinstance(node, ast.FunctionDef):
            stubbed[node.name] = None
        elif isinstance(node, ast.AnnAssign):
            stubbed[node.target.id] = None
    stubbed = {name: members for name, members in stubbed.items() if not name.startswith("_")}
    assert set(stubbed) == public_names(esp)
    for name, members in stubbed.items():
        value = getattr(esp, name)
        if members is not None and not issubclass(value, BaseException):
            assert {m for m in members if not m.startswith("_")} == public_names(value), name


def test_importing_prints_nothing_and_needs_no_numpy_at_import():
    done = subprocess.run(
        [sys.executable, "-c", "import sys, esp; print('numpy' in sys.modules)"],
        capture_output=True, text=True, check=True)
    assert (done.stdout, done.stderr) == ("False\n", "")
