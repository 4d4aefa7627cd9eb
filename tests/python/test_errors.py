"""Failures are Python exceptions of the documented types, carrying the
program's one-line messages, and the module never prints."""

import os
import shutil

import numpy as np
import pytest

import esp
from conftest import LIBRARY_DIRS, esp_message


def test_an_unknown_material_is_a_key_error_naming_the_close_names(libraries):
    with pytest.raises(KeyError) as refused:
        libraries["icru37"].material("Watr")
    assert isinstance(refused.value, esp.UnknownMaterialError)
    # The message reads as esp writes it, not quoted as a key.
    assert str(refused.value) == esp_message("query", "--library", LIBRARY_DIRS["icru37"], "--material", "Watr", "1")
    assert "Water" in str(refused.value)


@pytest.mark.parametrize(
    "call,kind",
    [
        (lambda w: w.query([1.0, 2000.0]), esp.OutOfRangeError),
        (lambda w: w.query([0.5, -1.0], out_of_range="nan"), ValueError),
        (lambda w: w.query([0.0]), ValueError),
        (lambda w: w.query(float("nan"), out_of_range="nan"), ValueError),
        (lambda w: w.query([1.0], units="MeV"), ValueError),
        (lambda w: w.query([1.0], range_unit="m"), ValueError),
        (lambda w: w.query([1.0], out_of_range="clip"), ValueError),
        (lambda w: w.table(units="per-gram"), ValueError),
        (lambda w: w.energy_from_range([1e9]), esp.OutOfRangeError),
        (lambda w: w.energy_from_range([-2.0], out_of_range="nan"), ValueError),
        (lambda w: w.energy_from_range([1.0], unit="inch"), ValueError),
    ],
)
def test_refused_values_raise_value_errors(libraries, call, kind):
    water = libraries["icru37"].material("Water")
    with pytest.raises(kind) as refused:
        call(water)
    assert "\n" not in str(refused.value)
    if kind is ValueError:
        assert not isinstance(refused.value, esp.OutOfRangeError)


def test_messages_name_the_first_value_refused_and_where_it_stands(libraries):
    water = libraries["icru37"].material("Water")
    with pytest.raises(ValueError, match=r"^energy -1\.0 \(index \(1, 0\)\) is not positive$"):
        water.query(np.array([[1.0, 2.0], [-1.0, 0.0]]))
    with pytest.raises(ValueError, match=r"^energy 0\.0 is not positive$"):
        water.query(0.0)
    # The first of several refused, also when the energies are many and the
    # work is split across the cores.
    energies = np.full(300_000, 1.0)
    energies[[250_001, 150_000, 299_999]] = 5000.0
    with pytest.raises(esp.OutOfRangeError, match=r"^energy 5000\.0 \(index 150000\) lies outside"):
        water.query(energies)
    with pytest.raises(ValueError, match=r"^unknown units 'MeV': use mass, linear or kev-per-um$"):
        water.query(1.0, units="MeV")


def test_a_folder_without_a_library_is_refused_as_esp_refuses_it(tmp_path):
    (tmp_path / "STP").mkdir()
    with pytest.raises(ValueError) as refused:
        esp.Library(tmp_path)
    said = esp_message("query", "--library", str(tmp_path), "--material", "Water", "1")
    assert str(refused.value) == said
    with pytest.raises(ValueError, match="does not exist"):
        esp.Library(tmp_path / "nowhere")
    with pytest.raises(ValueError, match="^unknown data set 'icru49': use icru37 or icru90$"):
        esp.Library.bundled("icru49")


def test_a_file_that_cannot_be_used_is_a_library_file_error_and_nothing_is_printed(tmp_path, capfd):
    library = tmp_path / "library"
    for part in ("STP", "STC", "RST", "RSC"):
        (library / part).mkdir(parents=True)
    source = LIBRARY_DIRS["icru37"]
    shutil.copy(os.path.join(source, "STC", "Water.stc"), library / "STC")
    shutil.copy(os.path.join(source, "RSC", "Water.rsc"), library / "RSC")
    # An air reference that cannot be read: Water loads, with a warning to read.
    (library / "RSC" / "Air.rsc").write_text("not a table\n")
    water = esp.Library(library).material("Water")
    assert water.warnings and all("\n" not in warning for warning in water.warnings)
    assert np.isnan(water.query([1.0])["ratio_to_air"]).all()
    # A table cut short cannot be used.
    text = (library / "STC" / "Water.stc").read_text().splitlines(keepends=True)
    (library / "STC" / "Water.stc").write_text("".join(text[: len(text) // 2]))
    with pytest.raises(OSError) as refused:
        esp.Library(library).material("Water")
    assert isinstance(refused.value, esp.LibraryFileError)
    assert str(refused.value) == esp_message("query", "--library", str(library), "--material", "Water", "1")
    assert capfd.readouterr() == ("", "")
