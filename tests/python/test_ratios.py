"""The beam functions: the ratio over a given spectrum against esp ratio, the
computed spectra handed back through the same ratio, the table against E0,
the published fit, and the refusals."""

import math

import numpy as np
import pytest

import esp
from conftest import LIBRARY_DIRS, run_esp

# On this branch esp ratio still computes with the generator's catalogue and
# its own quadrature, while the module uses the library's tables and the
# core's Spencer-Attix rule. The ratios and the track-end terms agree to a few
# parts in 1e6; each integral differs by a few parts in 1e4, by the same
# factor on both sides, so that it cancels in the ratio. Once esp ratio uses
# the core's rule on the library's materials, every figure agrees to the
# digits esp prints and these bounds tighten to that.
RATIO_AGREEMENT = 1e-5
INTEGRAL_AGREEMENT = 5e-4


def esp_ratio(medium, reference, energies, fluence, *options):
    text = "energy_MeV,fluence_per_MeV\n" + "".join(f"{e!r},{f!r}\n" for e, f in zip(energies, fluence))
    done = run_esp("ratio", "--medium", medium, "--reference", reference, "--spectrum", "-", *options, text=text)
    assert done.returncode == 0, done.stderr
    header, values = done.stdout.splitlines()
    return dict(zip(header.split(","), values.split(",")))


@pytest.mark.parametrize(
    "medium,reference,data_set,cutoff",
    [("Water", "Air", "icru37", 10), ("Graphite", "Air", "icru90", 10), ("PMMA", "Water", "icru37", 50)],
)
def test_the_ratio_over_a_given_spectrum_agrees_with_esp_ratio(medium, reference, data_set, cutoff):
    # A slowing-down spectrum of fluence 1/E from 1 keV to 20 MeV.
    energies = np.geomspace(0.001, 20, 2000)
    fluence = 1 / energies
    result = esp.stopping_power_ratio(medium, reference, spectrum=(energies, fluence), cutoff_kev=cutoff,
                                      data_set=data_set)
    record = esp_ratio(medium, reference, energies, fluence, "--data-set", data_set, "--cutoff", str(cutoff))
    assert result.data_set == record["data_set"]
    assert result.cutoff_kev == float(record["cutoff_keV"])
    for name in ("ratio", "medium_track_ends", "reference_track_ends"):
        assert getattr(result, name) == pytest.approx(float(record[name]), rel=RATIO_AGREEMENT), name
    for name in ("medium_integral", "reference_integral"):
        assert getattr(result, name) == pytest.approx(float(record[name]), rel=INTEGRAL_AGREEMENT), name
    assert result.ratio == pytest.approx(
        (result.medium_integral + result.medium_track_ends)
        / (result.reference_integral + result.reference_track_ends), rel=1e-15)
    assert result.energy_balance is None and result.spectrum is None


@pytest.mark.parametrize("source", ["co60", ("electrons", 10.0)])
def test_a_computed_spectrum_handed_back_gives_the_same_ratio(source):
    computed = esp.stopping_power_ratio("Water", "Air", source=source, data_set="icru90")
    assert abs(computed.energy_balance) <= 1e-3
    spectrum = computed.spectrum
    assert np.allclose(spectrum["primaries"] + spectrum["knock_ons"], spectrum["fluence"], rtol=1e-12, atol=0)
    given = esp.stopping_power_ratio("Water", "Air", spectrum=(spectrum["energy"], spectrum["fluence"]),
                                     data_set="icru90")
    assert given.ratio == computed.ratio
    alone = esp.slowing_down_spectrum("Water", source, data_set="icru90")
    assert all(np.array_equal(alone[key], spectrum[key]) for key in spectrum)


def test_the_data_set_and_the_library_choose_the_materials(libraries):
    icru37 = esp.stopping_power_ratio("Water", "Air", source="co60")
    icru90 = esp.stopping_power_ratio("Water", "Air", source="co60", data_set="icru90")
    assert (icru37.data_set, icru90.data_set) == ("ICRU 37", "ICRU 90")
    assert icru90.ratio < icru37.ratio
    same = esp.stopping_power_ratio("Water", "Air", source="co60", library=libraries["icru90"])
    assert same.ratio == icru90.ratio
    with pytest.raises(ValueError, match="not both"):
        esp.stopping_power_ratio("Water", "Air", source="co60", library=libraries["icru90"], data_set="icru90")


def test_the_table_against_e0_is_the_ratio_at_each_energy():
    table = esp.ratios_against_energy("Water", "Air", [2.0, 20.0], cutoff_kev=20)
    for energy, ratio in zip(table["energy"], table["ratio"]):
        assert ratio == esp.stopping_power_ratio("Water", "Air", source=("electrons", energy), cutoff_kev=20).ratio
    default = esp.ratios_against_energy("Water", "Air")
    assert default["energy"].tolist() == [1, 2, 3, 5, 7, 10, 15, 20, 30, 50]
    assert np.all(np.abs(default["energy_balance"]) <= 1e-3)


def test_the_published_fit_takes_numbers_and_arrays():
    r50 = np.array([2.0, 5.0, 8.0])
    depths = np.array([esp.burns_reference_depth(r) for r in r50])
    fitted = esp.burns_water_air_ratio(r50, depths)
    assert fitted.shape == (3,)
    assert fitted.tolist() == [esp.burns_water_air_ratio(r, z) for r, z in zip(r50, depths)]
    with pytest.raises(ValueError):
        esp.burns_water_air_ratio(30.0, 5.0)


@pytest.mark.parametrize(
    "arguments,match",
    [
        ({"source": "co60", "spectrum": ([1.0], [1.0])}, "one"),
        ({}, "one"),
        ({"source": "cobalt"}, "source is 'co60' or"),
        ({"source": ("electrons", 500.0)}, ""),
        ({"source": "co60", "cutoff_kev": 0.5}, r"^cut-off 0\.5 keV is outside 1 to 1000 keV$"),
        ({"spectrum": ([0.1, 0.05], [1.0, 1.0])}, r"spectrum energy 0\.05 \(index 1\) does not ascend"),
        ({"spectrum": ([0.1, 0.2], [1.0, -1.0])}, r"spectrum fluence -1\.0 \(index 1\)"),
        ({"spectrum": ([0.1, 0.2], [1.0])}, "one length"),
        ({"spectrum": ([0.001, 0.005], [1.0, 1.0])}, "ends below the cut-off"),
        ({"source": "co60", "data_set": "icru38"}, "unknown data set"),
    ],
)
def test_refused_arguments_raise_value_errors(arguments, match):
    with pytest.raises(ValueError, match=match):
        esp.stopping_power_ratio("Water", "Air", **arguments)


def test_an_unknown_medium_is_a_key_error():
    with pytest.raises(esp.UnknownMaterialError, match="close names: Water"):
        esp.stopping_power_ratio("Watr", "Air", source="co60")
    with pytest.raises(KeyError):
        esp.slowing_down_spectrum("Ayr", "co60")
