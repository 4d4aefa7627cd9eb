// Mass radiative stopping power: the tabulated element values interpolated
// log-log in S_rad / (T + mc^2), extended below the first tabulated energy
// with the energy dependence of the integrated Seltzer-Berger bremsstrahlung
// cross sections, and combined for compounds by Bragg additivity of mass
// fractions. Energies in MeV, results in MeV cm2/g.
#pragma once

#include "Catalogue.h"
#include "Material.h"

#include <vector>

namespace libgen {

// Radiative stopping power of one element.
double ElementRadiativeStoppingPower(const Catalogue& catalogue, int atomicNumber, double kineticEnergyMeV);

class RadiativeStoppingPower {
public:
    RadiativeStoppingPower(const Catalogue& catalogue, const Material& material);

    double operator()(double kineticEnergyMeV) const;

private:
    const Catalogue* catalogue_;
    std::vector<Constituent> composition_;
};

}  // namespace libgen
