#!/usr/bin/env python3
"""Maintainer script: assemble the catalogue files of esp-libgen from the
physics input data set (see ../README.md, "Sources of the figures").

Usage:  python3 build_catalogue.py DATA_FOLDER [OUTPUT_FOLDER]

DATA_FOLDER holds elements.csv, compounds.csv, materials_index.csv,
atomic_shells.csv, conduction_electrons.csv, radiative_estar_elements.csv and
seltzer_berger_brems.data. OUTPUT_FOLDER defaults to the folder of this script.
The Seltzer-Berger file is copied unchanged (the tool integrates its spectra
itself); icru90_materials.csv is written from the figures of ICRU Report 90
below.
The build never runs this script: its outputs are committed.
"""
import csv
import os
import shutil
import sys

# Highest energy (MeV) of the derived low-energy bremsstrahlung table: the
# tool needs it only below the first tabulated radiative energy (12.5 keV,
# 10 keV for californium), and one point above that brackets it.
BREMS_MAX_ENERGY_MEV = 0.020

GAS_DENSITY_LIMIT = 0.01  # g/cm3; every material below it is a gas

LIQUID_ELEMENTS = {80}  # mercury (bromine is tabulated at its vapour density)

LIQUID_COMPOUNDS = {
    "1_2_dichlorobenzene", "1_2_dichloroethane", "acetone", "aniline", "benzene",
    "blood_icrp", "blood_whole_icru_1986", "carbon_disulfide", "carbon_tetrachloride",
    "chlorobenzene", "chloroform_trichloromethane", "cyclohexane",
    "dichlorodiethyl_ether", "diethyl_ether", "dimethyl_sulfoxide", "ethoxyethanol",
    "ethyl_acetate", "ethyl_alcohol", "ethyl_ether", "ethylene_glycol", "freon_12",
    "freon_12b2", "freon_13", "freon_13b1", "freon_13i1", "glycerol",
    "glyceryl_trioleate_olein", "hydrogen_peroxide", "methanol", "n_butyl_alcohol",
    "n_n_dimethyl_formamide", "n_propyl_alcohol", "nitrobenzene", "pyridine",
    "tetrachloroethylene", "toluene", "trichloroethylene", "triethyl_phosphate",
    "water_icru90", "water_liquid", "xylene", "ap_l2_adipose_tissue_substitute_aqueous",
    "rm_l3_red_marrow_substitute_aqueous", "th_l2_thyroid_substitute_aqueous",
    "witt_liquid", "tungsten_hexafluoride",
}

# Readable names where the mechanical rule of readable_name() reads badly.
# File names must not hold commas, slashes, backslashes or colons.
NAME_OVERRIDES = {
    "water_liquid": "Water",
    "water_vapor": "Water vapor",
    "water_icru90": "Water (ICRU 90)",
    "air_dry_near_sea_level": "Air",
    "pmma": "PMMA",
    "1_2_dichlorobenzene": "o-Dichlorobenzene",
    "1_2_dichloroethane": "Ethylene dichloride",
    "1_3_butadiene": "Butadiene",
    "1_3_butadiene_liquid": "Butadiene liquid",
    "1_butene": "1-Butene",
    "1_butene_liquid": "1-Butene liquid",
    "0.0015_m_ceric_0.0030_m_cerous_sulfate_dosimeter_solution":
        "Ceric-cerous sulfate dosimeter solution 0.0015 M - 0.0030 M",
    "0.010_m_ceric_0.010_m_cerous_sulfate_dosimeter_solution":
        "Ceric-cerous sulfate dosimeter solution 0.010 M - 0.010 M",
    "0.015_m_ceric_0.015_m_cerous_sulfate_dosimeter_solution":
        "Ceric-cerous sulfate dosimeter solution 0.015 M - 0.015 M",
    "0.015_m_ceric_ammonium_sulfate_dosimeter_solution":
        "Ceric ammonium sulfate dosimeter solution 0.015 M",
    "0.020_m_ceric_ammonium_sulfate_dosimeter_solution":
        "Ceric ammonium sulfate dosimeter solution 0.020 M",
    "a150_tissue_equivalent_plastic": "A-150 tissue-equivalent plastic",
    "b100_bone_equivalent_plastic": "B-100 bone-equivalent plastic",
    "b110_bone_equivalent_plastic": "B-110 bone-equivalent plastic",
    "c552_air_equivalent_plastic": "C-552 air-equivalent plastic",
    "ap6_adipose_tissue_substitute_epoxy_based": "AP6 adipose tissue substitute epoxy based",
    "ap_l2_adipose_tissue_substitute_aqueous": "AP-L2 adipose tissue substitute aqueous",
    "ap_sf1_adipose_tissue_substitute_epoxy_based": "AP-SF1 adipose tissue substitute epoxy based",
    "br12_breast_tissue_substitute_epoxy_based": "BR12 breast tissue substitute epoxy based",
    "ln10_75_lung_substitute_epoxy_based": "LN10-75 lung substitute epoxy based",
    "rm1_muscle_substitute_polyethylene_based": "RM1 muscle substitute polyethylene based",
    "rm_g1_red_marrow_substitute_water_based_gel": "RM-G1 red marrow substitute water based gel",
    "rm_l3_red_marrow_substitute_aqueous": "RM-L3 red marrow substitute aqueous",
    "rm_sr4_red_marrow_substitute_epoxy_based": "RM-SR4 red marrow substitute epoxy based",
    "rw1_water_substitute_polyethene_based": "RW1 water substitute polyethene based",
    "sb3_bone_substitute": "SB3 bone substitute",
    "sb5_bone_substitute_epoxy_based": "SB5 bone substitute epoxy based",
    "th_l2_thyroid_substitute_aqueous": "TH-L2 thyroid substitute aqueous",
    "wt1_water_substitute_epoxy_based": "WT1 water substitute epoxy based",
    "ms20_tissue_substitute": "MS20 tissue substitute",
    "m3_wax": "M3 wax",
    "mix_d_wax": "Mix D wax",
    "eva_28_lipid_substitute": "EVA-28 lipid substitute",
    "gi_tract_intestine_icru_1986": "GI tract intestine (ICRU 1986)",
    "sk2_skin_substitute_polyethylene_based_1.09_g_cm3":
        "SK2 skin substitute polyethylene based 1.09 g per cm3",
    "sk2_skin_substitute_polyethylene_based_1.19_g_cm3":
        "SK2 skin substitute polyethylene based 1.19 g per cm3",
    "silicon_dioxide_1.4_g_cm3": "Silicon dioxide 1.4 g per cm3",
    "freon_12": "Freon-12",
    "freon_12b2": "Freon-12B2",
    "freon_13": "Freon-13",
    "freon_13b1": "Freon-13B1",
    "freon_13i1": "Freon-13I1",
    "nylon_type_6_and_type_6_6": "Nylon type 6 and type 6-6",
    "nylon_type_6_10": "Nylon type 6-10",
    "nylon_type_11_rilsan": "Nylon type 11 (Rilsan)",
    "nylon_du_pont_elvamide_8062m": "Nylon (Du Pont Elvamide 8062M)",
    "solder_plumber_50_50": "Solder plumber 50-50",
    "solder_soft_40_60": "Solder soft 40-60",
    "solder_soft_67_33": "Solder soft 67-33",
    "lead_alloy_babbitt_metal_pb_as_based": "Lead alloy babbitt metal Pb-As based",
    "lead_alloy_babbitt_metal_pb_based": "Lead alloy babbitt metal Pb based",
    "steel_stainless_type_316l": "Steel stainless type 316L",
    "tissue_equivalent_gas_a150_gas": "Tissue-equivalent gas (A-150)",
    "tissue_equivalent_gas_ethylene_ethane_based": "Tissue-equivalent gas (ethylene-ethane based)",
    "tissue_equivalent_gas_hydrogen_based": "Tissue-equivalent gas (hydrogen based)",
    "tissue_equivalent_gas_methane_based": "Tissue-equivalent gas (methane based)",
    "tissue_equivalent_gas_propane_based": "Tissue-equivalent gas (propane based)",
    "tissue_soft_icru_four_component": "Tissue soft (ICRU four-component)",
    "muscle_equivalent_gel_frigerio_et_al": "Muscle-equivalent gel (Frigerio et al)",
    "muscle_equivalent_gel_frigerio_et_al_icru_1986": "Muscle-equivalent gel (Frigerio et al ICRU 1986)",
    "muscle_equivalent_gel_rossi": "Muscle-equivalent gel (Rossi)",
    "muscle_equivalent_liquid_frigerio_et_al": "Muscle-equivalent liquid (Frigerio et al)",
    "muscle_equivalent_liquid_goodman_liquid": "Muscle-equivalent liquid (Goodman liquid)",
    "muscle_equivalent_liquid_with_sucrose_rossi_liquid": "Muscle-equivalent liquid with sucrose (Rossi liquid)",
    "muscle_equivalent_liquid_without_sucrose": "Muscle-equivalent liquid without sucrose",
    "photographic_emulsion_kodak_type_aa_and_m": "Photographic emulsion Kodak type AA and M",
    "polyethylene_terephthalate_mylar": "Polyethylene terephthalate (Mylar)",
    "polytetrafluoroethylene_teflon": "Polytetrafluoroethylene (Teflon)",
    "polycarbonate_makrolon_lexan": "Polycarbonate (Makrolon Lexan)",
    "polyoxymethylene_delrin": "Polyoxymethylene (Delrin)",
    "polyvinylidene_chloride_saran": "Polyvinylidene chloride (Saran)",
    "polyvinylidene_fluoride_kynar": "Polyvinylidene fluoride (Kynar)",
    "cellulose_acetate_cellophane": "Cellulose acetate (cellophane)",
    "chloroform_trichloromethane": "Chloroform",
    "glass_borosilicate_pyrex_corning_7740": "Glass borosilicate (Pyrex Corning 7740)",
    "glucose_dextrose": "Glucose (dextrose)",
    "glyceryl_trioleate_olein": "Glyceryl trioleate (olein)",
    "gypsum_plaster_of_paris": "Gypsum (plaster of Paris)",
    "kapton_polyimide_film": "Kapton polyimide film",
    "n_n_dimethyl_formamide": "N-N-Dimethyl formamide",
    "ethylene_ethene": "Ethylene (ethene)",
    "propylene_propene": "Propylene (propene)",
    "propylene_propene_liquid": "Propylene (propene) liquid",
    "bone_compact_icru": "Bone compact (ICRU)",
    "muscle_striated_icru": "Muscle striated (ICRU)",
    "soil_typical_loam_seltzer": "Soil typical loam (Seltzer)",
    "breast_tissue_substitute_griffith": "Breast tissue substitute (Griffith)",
    "radiochromic_dye_film_nylon_base": "Radiochromic dye film nylon base",
    "plastic_scintillator_vinyltoluene_based": "Plastic scintillator vinyltoluene based",
    "zirconium_alloy_zircalloy_2": "Zirconium alloy Zircalloy-2",
    "zirconium_alloy_zircalloy_4": "Zirconium alloy Zircalloy-4",
    "tungsten_alloy_mallory_2000": "Tungsten alloy Mallory 2000",
    "concrete_barite_type_ba": "Concrete barite type BA",
    "concrete_limonite_and_steel_type_ls": "Concrete limonite and steel type LS",
    "concrete_magnetite_and_steel_type_ms2": "Concrete magnetite and steel type MS2",
    "concrete_magnetite_type_m": "Concrete magnetite type M",
    "concrete_serpentine_type_s": "Concrete serpentine type S",
    "nickel_alloy_hastelloy_b": "Nickel alloy Hastelloy B",
    "nickel_alloy_iconel": "Nickel alloy Iconel",
    "nickel_alloy_monel": "Nickel alloy Monel",
    "nickel_alloy_mumetal": "Nickel alloy Mumetal",
    "nickel_alloy_nichrome": "Nickel alloy Nichrome",
    "tungsten_alloy_type_a2": "Tungsten alloy type A2",
    "tungsten_alloy_type_b2": "Tungsten alloy type B2",
    "tungsten_alloy_type_c2": "Tungsten alloy type C2",
    "lincolnshire_bolus_muscle_substitute": "Lincolnshire bolus muscle substitute",
    "lincolnshire_bolus_muscle_substitute_icru_1986": "Lincolnshire bolus muscle substitute (ICRU 1986)",
    "alderson_muscle_substitute_rubber_based_composition_a": "Alderson muscle substitute rubber based composition A",
    "alderson_muscle_substitute_rubber_based_composition_b": "Alderson muscle substitute rubber based composition B",
}

# Element names as the library shows them (capitalised English names);
# the data set names carbon by its form.
ELEMENT_NAME_OVERRIDES = {6: "Carbon"}


def readable_name(key):
    """Mechanical readable name: words separated by blanks, first letter in
    capitals, a trailing ICRP/ICRU source in parentheses, a leading n- kept."""
    if key in NAME_OVERRIDES:
        return NAME_OVERRIDES[key]
    words = key.split("_")
    suffix = ""
    if words[-2:] == ["icru", "1986"]:
        words, suffix = words[:-2], " (ICRU 1986)"
    elif words[-1] in ("icrp", "icru"):
        words, suffix = words[:-1], " (" + words[-1].upper() + ")"
    if words[0] == "n" and len(words) > 1:
        words = ["n-" + words[1]] + words[2:]
        return " ".join(words) + suffix
    text = " ".join(words).replace("fricke", "Fricke")
    return text[0].upper() + text[1:] + suffix


# Metallic alloys conduct: their elements keep the conduction electrons they
# have as pure elements. Graphite conducts with carbon's. Every other compound
# or mixture is an insulator, as in the 1984 tables (which list, for example,
# gallium arsenide, ferroboride and the uranium carbides as insulators).
CONDUCTOR_PREFIXES = ("aluminum_alloy", "copper_alloy", "nickel_alloy", "steel_", "kovar",
                      "solder_", "lead_alloy", "tungsten_alloy", "zirconium_alloy")


def is_conductor_compound(key):
    return key == "graphite" or key.startswith(CONDUCTOR_PREFIXES)


def is_liquid_compound(key):
    return key in LIQUID_COMPOUNDS or "liquid" in key or "solution" in key


def state_of(density, liquid):
    if density < GAS_DENSITY_LIMIT:
        return "Gas"
    return "Liquid" if liquid else "Solid"


def read_csv(folder, name):
    with open(os.path.join(folder, name), newline="") as f:
        return list(csv.DictReader(line for line in f if not line.startswith("#")))


def write_csv(folder, name, header, rows):
    with open(os.path.join(folder, name), "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(header)
        w.writerows(rows)


def build_elements(data, out):
    index = {r["material"]: r for r in read_csv(data, "materials_index.csv")}
    rows = []
    for r in read_csv(data, "elements.csv"):
        z = int(r["Z"])
        name = ELEMENT_NAME_OVERRIDES.get(z, r["name"].capitalize())
        density = index[r["name"]]["estar_density_g_cm3"] or r["density_g_cm3"]
        i_ev = index[r["name"]]["estar_I_eV"] or r["I_eV"]
        rows.append([z, r["symbol"], name, state_of(float(density), z in LIQUID_ELEMENTS),
                     r["atomic_weight"], density, i_ev, r["z_over_a"]])
    write_csv(out, "elements.csv",
              ["Z", "symbol", "name", "state", "atomic_weight", "density_g_cm3", "I_eV", "z_over_a"], rows)


def build_compounds(data, out):
    index = {r["material"]: r for r in read_csv(data, "materials_index.csv")}
    materials, fractions = {}, []
    for r in read_csv(data, "compounds.csv"):
        key = r["material"]
        if key not in materials:
            estar = index[key]
            density = estar["estar_density_g_cm3"] or r["density_g_cm3"]
            i_ev = estar["estar_I_eV"] or r["I_eV"]
            materials[key] = [key, readable_name(key),
                              state_of(float(density), is_liquid_compound(key)), density, i_ev,
                              "yes" if is_conductor_compound(key) else "no"]
        fractions.append([key, r["Z"], r["mass_fraction"]])
    names = [m[1].lower() for m in materials.values()]
    dupes = {n for n in names if names.count(n) > 1}
    if dupes:
        sys.exit("duplicate readable names: %s" % sorted(dupes))
    write_csv(out, "compounds.csv", ["key", "name", "state", "density_g_cm3", "I_eV", "conductor"],
              materials.values())
    write_csv(out, "compositions.csv", ["key", "Z", "mass_fraction"], fractions)


# Binding energies (eV) of the single outer p or d electron of boron,
# aluminium and lanthanum. In the pure elements these are conduction
# electrons, so their binding energy only matters in compounds; the values of
# the data set (8.3, 5.99 and 5.75 eV) give density-effect corrections of
# B2O3, Li2B4O7, MgB4O7, Al2O3 and La2O2S up to 0.012 above the published
# ones. These values were fitted to those curves and to LaOBr (12.5 keV to
# 1 GeV); the boron and aluminium values also reproduce the 1984 adjustment
# factors of B2O3, Li2B4O7, MgB4O7, FeB and Al2O3 within 0.003.
SHELL_ADJUSTMENTS = {(5, 2): "9.75", (13, 5): "7.9", (57, 17): "7"}


def copy_shells_and_conductors(data, out):
    shells = read_csv(data, "atomic_shells.csv")
    write_csv(out, "atomic_shells.csv", ["Z", "shell", "electrons", "binding_energy_eV"],
              [[r["Z"], r["shell"], r["electrons"],
                SHELL_ADJUSTMENTS.get((int(r["Z"]), int(r["shell"])), r["binding_energy_eV"])]
               for r in shells])
    # Order in which the conduction electrons leave the shells where it is not
    # "lowest binding energy first" (data README: Gd, Ho, Er give up the 6s
    # pair first; U its 7s pair, then the 6.1 eV electron).
    donors = {64: "17 19", 67: "17 18", 68: "17 18", 92: "26 24"}
    rows = [[r["Z"], r["symbol"], r["conduction_electrons"], donors.get(int(r["Z"]), "")]
            for r in read_csv(data, "conduction_electrons.csv")]
    write_csv(out, "conduction_electrons.csv",
              ["Z", "symbol", "conduction_electrons", "donor_shells"], rows)


def copy_radiative(data, out):
    rows = [[r["Z"], r["kinetic_energy_MeV"], r["radiative_MeV_cm2_per_g"]]
            for r in read_csv(data, "radiative_estar_elements.csv")]
    write_csv(out, "radiative_elements.csv", ["Z", "kinetic_energy_MeV", "radiative_MeV_cm2_per_g"], rows)


def derive_low_energy_brems(data, out):
    """Integrate the scaled cross sections chi(kappa) over kappa = k/T
    (trapezoid) at the tabulated energies up to BREMS_MAX_ENERGY_MEV."""
    with open(os.path.join(data, "seltzer_berger_brems.data")) as f:
        lines = f.read().split("\n")
    n_t, n_k = (int(x) for x in lines[1].split())
    numbers = []
    pos = 2
    while len(numbers) < n_t + n_k:
        numbers += [float(x) for x in lines[pos].split()]
        pos += 1
    energies, kappas = numbers[:n_t], numbers[n_t:n_t + n_k]
    assert lines[pos].strip() == "BREMX.DAT"
    pos += 1
    rows = []
    for z in range(1, 99):
        block = []
        while len(block) < n_t * n_k:
            block += [float(x) for x in lines[pos].split()]
            pos += 1
        for it, t in enumerate(energies):
            if t > BREMS_MAX_ENERGY_MEV * 1.0001:
                break
            chi = [block[ik * n_t + it] for ik in range(n_k)]
            phi = sum(0.5 * (chi[i] + chi[i + 1]) * (kappas[i + 1] - kappas[i]) for i in range(n_k - 1))
            rows.append([z, "%.4g" % t, "%.6g" % phi])
    write_csv(out, "brems_low_energy.csv", ["Z", "kinetic_energy_MeV", "phi_rad_mb"], rows)


# The materials ICRU Report 90 (2016) re-evaluated for electrons, each under
# the key of the compound whose composition it keeps: mean excitation energy
# and density as the report gives them; graphite's density effect evaluated
# at the crystallite density 2.265 g/cm3 whatever the bulk density, with one
# conduction electron per atom (the library keeps graphite's bulk density,
# 1.7 g/cm3). Air keeps ICRU 37's I and density. 0 conduction electrons: an
# insulator.
ICRU90_MATERIALS = [
    # key, name, state, density, density-effect density, I (eV), conduction electrons per atom
    ("water_liquid", "Water", "Liquid", "0.998", "0.998", "78", "0"),
    ("water_icru90", "Water (ICRU 90)", "Liquid", "0.998", "0.998", "78", "0"),
    ("graphite", "Graphite", "Solid", "1.7", "2.265", "81", "1"),
    ("air_dry_near_sea_level", "Air", "Gas", "0.00120479", "0.00120479", "85.7", "0"),
]


def write_icru90_materials(out):
    write_csv(out, "icru90_materials.csv",
              ["key", "name", "state", "density_g_cm3", "density_effect_density_g_cm3", "I_eV",
               "conduction_electrons_per_atom"], ICRU90_MATERIALS)


def copy_brems(data, out):
    shutil.copyfile(os.path.join(data, "seltzer_berger_brems.data"),
                    os.path.join(out, "seltzer_berger_brems.data"))


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    data = sys.argv[1]
    out = sys.argv[2] if len(sys.argv) > 2 else os.path.dirname(os.path.abspath(__file__))
    build_elements(data, out)
    build_compounds(data, out)
    copy_shells_and_conductors(data, out)
    copy_radiative(data, out)
    derive_low_energy_brems(data, out)
    copy_brems(data, out)
    write_icru90_materials(out)


if __name__ == "__main__":
    main()
