// One material of the library as the physics sees it: composition by mass
// fractions, density and mean excitation energy, and how it is filed.
#pragma once

#include "Catalogue.h"

#include <string>
#include <vector>

namespace libgen {

enum class MaterialKind { Element, Compound };

struct Material {
    std::string name;   // display name and file stem
    std::string state;  // Solid, Liquid or Gas
    MaterialKind kind = MaterialKind::Compound;
    double density = 0.0;  // g/cm3
    double meanExcitationEnergyEv = 0.0;
    // A conductor's elements contribute their conduction electrons to the
    // density effect; an insulator's electrons are all bound.
    bool conductor = false;
    std::vector<Constituent> composition;  // mass fractions summing to 1
};

// An element conducts when the catalogue gives it conduction electrons.
Material MaterialFromElement(const Catalogue& catalogue, const ElementData& element);
Material MaterialFromCompound(const CompoundData& compound);

// Z/A of the material: the mass-fraction-weighted Z/A of its elements.
double ZOverA(const Catalogue& catalogue, const Material& material);

// The atomic number when the material consists of one element only, else 0.
int SingleElement(const Material& material);

// Whether a material of this composition conducts unless told otherwise: a
// single element that the catalogue lists as a conductor.
bool ConductsByDefault(const Catalogue& catalogue, const std::vector<Constituent>& composition);

}  // namespace libgen
