"""Libraries: opened by path or bundled, two data sets side by side in one
process, and their materials listed as the program lists them."""

import os

import numpy as np

import esp
from conftest import LIBRARY_DIRS, esp_rows, printed


def test_two_libraries_of_two_data_sets_live_side_by_side(libraries):
    icru37, icru90 = libraries["icru37"], libraries["icru90"]
    assert (icru37.data_set, icru90.data_set) == ("ICRU 37", "ICRU 90")
    assert icru37.cutoff_kev == icru90.cutoff_kev == 10
    water37, water90 = icru37.material("Water"), icru90.material("Water")
    assert (water37.data_set, water90.data_set) == ("ICRU 37", "ICRU 90")
    # ICRU 90 raised water's mean excitation energy from 75 eV to 78 eV.
    assert (water37.mean_excitation_energy, water90.mean_excitation_energy) == (75.0, 78.0)
    energies = [0.01, 0.1, 1.0, 10.0]
    # Asked in turn, each gives its own library's figures, as esp does on each.
    for _ in range(2):
        for material, data_set in ((water37, "icru37"), (water90, "icru90")):
            rows = esp_rows("query", "--library", LIBRARY_DIRS[data_set], "--material", "Water", numbers=energies)
            total = material.query(energies)["total"]
            assert [printed(v) for v in total] == [row["total_MeV_cm2_per_g"] for row in rows]
    assert not np.array_equal(water37.query(energies)["collision"], water90.query(energies)["collision"])


def test_the_bundled_libraries_are_the_ones_the_build_wrote():
    for data_set, folder in LIBRARY_DIRS.items():
        library = esp.Library.bundled(data_set)
        assert os.path.samefile(library.path, folder)
        assert library.data_set == ("ICRU 90" if data_set == "icru90" else "ICRU 37")


def test_materials_are_listed_elements_first_and_each_one_loads(libraries):
    library = libraries["icru37"]
    names = library.materials()
    elements = sorted(os.path.splitext(f)[0] for f in os.listdir(os.path.join(LIBRARY_DIRS["icru37"], "STP")))
    compounds = sorted(os.path.splitext(f)[0] for f in os.listdir(os.path.join(LIBRARY_DIRS["icru37"], "STC")))
    assert sorted(names[: len(elements)]) == elements
    assert sorted(names[len(elements) :]) == compounds
    for name in names[:: len(names) // 12]:
        material = library.material(name)
        assert material.name == name and material.density > 0 and material.mean_excitation_energy > 0


def test_a_library_keeps_its_folder_when_the_current_folder_changes(tmp_path, monkeypatch):
    monkeypatch.chdir(os.path.dirname(LIBRARY_DIRS["icru37"]))
    library = esp.Library(os.path.basename(LIBRARY_DIRS["icru37"]))
    monkeypatch.chdir(tmp_path)
    assert library.material("Water").density == 1.0
    assert os.path.samefile(library.path, LIBRARY_DIRS["icru37"])
