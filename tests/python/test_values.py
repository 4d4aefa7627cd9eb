"""Every value the module gives agrees with what esp prints for the same
library, material and numbers, digit for digit at esp's six significant
digits, and NaN stands exactly where esp leaves a cell empty ("no data")."""

import gc
import math

import numpy as np
import pytest

from conftest import LIBRARY_DIRS, esp_message, esp_rows, printed

# An element, compounds with a space and parentheses in their names, and the
# three materials ICRU 90 re-evaluated, in both data sets.
MATERIALS = [
    ("icru37", "Water"),
    ("icru37", "Air"),
    ("icru37", "Gold"),
    ("icru37", "Bone cortical (ICRP)"),
    ("icru90", "Water"),
    ("icru90", "Graphite"),
]

# esp query's columns, in the unit names its header gives them, and the
# module's names for the same values.
QUERY_COLUMNS = {
    "collision": "collision_{s}",
    "radiative": "radiative_{s}",
    "total": "total_{s}",
    "csda_range": "csda_range_{r}",
    "radiation_yield": "radiation_yield",
    "restricted": "restricted_collision_{s}",
    "ratio_to_air": "ratio_med_air",
}
STOPPING_SUFFIX = {"mass": "MeV_cm2_per_g", "linear": "MeV_per_cm", "kev-per-um": "keV_per_um"}
RANGE_SUFFIX = {"g/cm2": "g_per_cm2", "cm": "cm", "mm": "mm"}


def energies_to_check(material):
    """Energies across the whole table: its limits, every tabulated energy of
    both tables, the energies beside the first rows that have a csda range
    and a restricted value, and 400 spread at random in ln E."""
    table = material.table()["energy"]
    restricted = material.restricted_table()
    extra = [] if restricted is None else list(restricted["energy"])
    rng = np.random.default_rng(27)
    spread = np.exp(rng.uniform(math.log(1e-3), math.log(1e3), 400))
    beside = [0.0099999, 0.01, 0.0100001, 0.0095, 0.011, 1e-3 * (1 + 1e-15), 999.9999]
    return np.concatenate([[1e-3, 1e3], table, extra, beside, spread])


def assert_columns_agree(values, rows, stopping_unit="mass", range_unit="g/cm2"):
    """Each value of the module's columns against esp's cell of its row."""
    names = {key: header.format(s=STOPPING_SUFFIX[stopping_unit], r=RANGE_SUFFIX[range_unit])
             for key, header in QUERY_COLUMNS.items()}
    assert len(rows) == len(values["energy"])
    for key, column in values.items():
        if key == "energy":
            continue
        header = names[key]
        got = [printed(v) for v in column]
        want = [row[header] for row in rows]
        mismatches = [(e, g, w) for e, g, w in zip(values["energy"], got, want) if g != w]
        assert not mismatches, f"{key}: (energy, module, esp) {mismatches[:5]}"
    # esp's restricted columns are there exactly when the module's are.
    assert ("restricted" in values) == ("restricted_collision_" + STOPPING_SUFFIX[stopping_unit] in rows[0])


@pytest.mark.parametrize("data_set,name", MATERIALS)
def test_query_agrees_with_esp_query(libraries, data_set, name):
    material = libraries[data_set].material(name)
    energies = energies_to_check(material)
    values = material.query(energies)
    rows = esp_rows("query", "--library", LIBRARY_DIRS[data_set], "--material", name, numbers=energies)
    assert_columns_agree(values, rows)
    # The cut-off column is the material's, on every row.
    if material.cutoff_kev is not None:
        assert {row["cutoff_keV"] for row in rows} == {printed(material.cutoff_kev)}
    # "No data" is there to be checked: below 10 keV the csda range of the
    # short rows and the restricted value are missing.
    assert np.isnan(values["csda_range"]).any() and not np.isnan(values["csda_range"]).all()


@pytest.mark.parametrize("units", ["linear", "kev-per-um"])
@pytest.mark.parametrize("range_unit", ["cm", "mm"])
def test_query_in_other_units_agrees_with_esp(libraries, units, range_unit):
    material = libraries["icru37"].material("Bone cortical (ICRP)")  # density 1.85 g/cm3
    energies = energies_to_check(material)
    values = material.query(energies, units=units, range_unit=range_unit)
    rows = esp_rows("query", "--library", LIBRARY_DIRS["icru37"], "--material", material.name, "--units", units,
                    "--range-unit", range_unit, numbers=energies)
    assert_columns_agree(values, rows, units, range_unit)


@pytest.mark.parametrize("data_set,name", MATERIALS)
def test_tables_agree_with_esp_at_their_own_energies(libraries, data_set, name):
    # The tables hold the file's figures, of six significant digits, in the
    # library's units; esp query at a tabulated energy interpolates to within
    # a unit in the last place of them, which prints the same six digits.
    material = libraries[data_set].material(name)
    table = material.table()
    rows = esp_rows("query", "--library", LIBRARY_DIRS[data_set], "--material", name, numbers=table["energy"])
    assert len(table["energy"]) == 97
    for key in ("collision", "radiative", "total", "csda_range", "radiation_yield"):
        header = QUERY_COLUMNS[key].format(s="MeV_cm2_per_g", r="g_per_cm2")
        assert [printed(v) for v in table[key]] == [row[header] for row in rows], key
    restricted = material.restricted_table()
    if restricted is None:
        return
    rows = esp_rows("query", "--library", LIBRARY_DIRS[data_set], "--material", name, numbers=restricted["energy"])
    assert len(restricted["energy"]) == 81
    assert [printed(v) for v in restricted["restricted"]] == [row["restricted_collision_MeV_cm2_per_g"] for row in rows]
    assert [printed(v) for v in restricted["ratio_to_air"]] == [row["ratio_med_air"] for row in rows]
    assert [printed(v) for v in restricted["collision"]] == [row["collision_MeV_cm2_per_g"] for row in rows]


def test_tables_in_other_units_are_the_files_figures_times_the_units_factor(libraries):
    # As esp scales a value: the figure times the unit's factor.
    material = libraries["icru37"].material("Bone cortical (ICRP)")
    density = material.density
    mass, linear = material.table(), material.table(units="kev-per-um", range_unit="mm")
    for key in ("collision", "radiative", "total"):
        assert np.array_equal(linear[key], mass[key] * (density * 1000 / 1e4)), key
    assert np.array_equal(linear["csda_range"], mass["csda_range"] * (10 / density), equal_nan=True)
    assert np.array_equal(linear["radiation_yield"], mass["radiation_yield"], equal_nan=True)
    restricted = material.restricted_table(units="linear")
    assert np.array_equal(restricted["restricted"], material.restricted_table()["restricted"] * density)


@pytest.mark.parametrize("unit", ["g/cm2", "cm", "mm"])
@pytest.mark.parametrize("data_set,name", [("icru37", "Water"), ("icru37", "Gold"), ("icru90", "Graphite")])
def test_energy_from_range_agrees_with_esp_range(libraries, data_set, name, unit):
    material = libraries[data_set].material(name)
    ranges_in_table = material.table(range_unit=unit)["csda_range"]
    ranges_in_table = ranges_in_table[~np.isnan(ranges_in_table)]
    rng = np.random.default_rng(5)
    spread = np.exp(rng.uniform(math.log(ranges_in_table[0]), math.log(ranges_in_table[-1]), 300))
    ranges = np.concatenate([ranges_in_table, spread])
    energies = material.energy_from_range(ranges, unit=unit)
    rows = esp_rows("range", "--library", LIBRARY_DIRS[data_set], "--material", name, "--range-unit", unit,
                    numbers=ranges)
    assert [printed(e) for e in energies] == [row["energy_MeV"] for row in rows]


def test_values_outside_the_table_are_nan_on_request_and_refused_as_esp_refuses_them(libraries):
    water = libraries["icru37"].material("Water")
    values = water.query([1.0, 2000.0, 5e-4], out_of_range="nan")
    for key, column in values.items():
        if key != "energy":
            assert not math.isnan(column[0]) and math.isnan(column[1]) and math.isnan(column[2]), key
    with pytest.raises(ValueError) as refused:
        water.query([1.0, 2000.0, 5e-4])
    said = esp_message("query", "--library", LIBRARY_DIRS["icru37"], "--material", "Water", "1", "2000")
    assert str(refused.value) == "energy 2000.0 (index 1) " + said.split(") ", 1)[1]

    energies = water.energy_from_range([1e-9, 1.0, 1e9], unit="cm", out_of_range="nan")
    assert math.isnan(energies[0]) and not math.isnan(energies[1]) and math.isnan(energies[2])
    with pytest.raises(ValueError) as refused:
        water.energy_from_range([1.0, 1e-9], unit="cm")
    said = esp_message("range", "--library", LIBRARY_DIRS["icru37"], "--material", "Water", "--range-unit", "cm",
                       "1e-9")
    assert str(refused.value) == "range 1e-09 (index 1) " + said.split(") ", 1)[1]


def test_results_keep_the_shape_of_what_was_given(libraries):
    water = libraries["icru90"].material("Water")
    grid = np.array([[0.01, 0.1], [1.0, 10.0]])
    values = water.query(grid)
    assert all(column.shape == (2, 2) for column in values.values())
    flat = water.query(grid.ravel())
    assert np.array_equal(values["total"].ravel(), flat["total"])
    assert water.query(1.0)["total"].shape == ()
    assert water.energy_from_range(grid, unit="mm").shape == (2, 2)
    # Integers and lists are numbers like any other.
    assert water.query([1, 10])["total"].tolist() == water.query(np.array([1.0, 10.0]))["total"].tolist()


def test_each_column_is_an_array_of_its_own_that_outlives_the_rest_of_its_result(libraries):
    water = libraries["icru37"].material("Water")
    energies = np.array([0.005, 0.05, 1.0])
    expected = {key: column.copy() for key, column in water.query(energies).items()}
    total = water.query(energies)["total"]  # the dict and the other columns are dropped at once
    gc.collect()
    churn = [np.full(expected["total"].size * len(expected), 7.0) for _ in range(1000)]  # held to the end
    assert np.array_equal(total, expected["total"])

    values = water.query(energies)
    values["total"][:] = -1.0  # the caller's to change, without touching another column
    for key, column in values.items():
        if key != "total":
            assert np.array_equal(column, expected[key], equal_nan=True), key
