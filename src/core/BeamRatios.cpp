#include "BeamRatios.h"

#include "NumberFormat.h"

namespace esp {

Result<BeamRatio> ComputeBeamRatio(const ElectronSource& source, const MediumStoppingPowers& medium,
                                   const MediumStoppingPowers& reference, const SpectrumOptions& options)
{
    Result<ElectronSpectrum> spectrum = ComputeSlowingDownSpectrum(source, medium, options);
    if (!spectrum.ok())
        return PassFailure<BeamRatio>(spectrum);
    const Result<SpencerAttixResult> ratio =
        SpencerAttixStoppingPowerRatio(FluencePoints(spectrum.value()), medium, reference, options.cutoff);
    if (!ratio.ok())
        return PassFailure<BeamRatio>(ratio);
    BeamRatio beam{spectrum.value(), CheckEnergyBalance(spectrum.value(), medium), ratio.value()};
    return Result<BeamRatio>::success(std::move(beam));
}

Result<BeamRatio> Cobalt60BeamRatio(const MediumStoppingPowers& medium, const MediumStoppingPowers& reference,
                                    const SpectrumOptions& options)
{
    return ComputeBeamRatio(Cobalt60Source(medium.zOverA()), medium, reference, options);
}

Result<BeamRatio> MonoenergeticBeamRatio(double energy, const MediumStoppingPowers& medium,
                                         const MediumStoppingPowers& reference, const SpectrumOptions& options)
{
    const Result<ElectronSource> source = MonoenergeticSource(energy);
    if (!source.ok())
        return PassFailure<BeamRatio>(source);
    return ComputeBeamRatio(source.value(), medium, reference, options);
}

Result<std::vector<RatioAtEnergy>> RatiosAgainstEnergy(const std::vector<double>& energies,
                                                       const MediumStoppingPowers& medium,
                                                       const MediumStoppingPowers& reference,
                                                       const SpectrumOptions& options)
{
    std::vector<RatioAtEnergy> table;
    table.reserve(energies.size());
    for (const double energy : energies) {
        const Result<BeamRatio> beam = MonoenergeticBeamRatio(energy, medium, reference, options);
        if (!beam.ok())
            return PassFailure<std::vector<RatioAtEnergy>>(beam);
        table.push_back({energy, beam.value().ratio, beam.value().balance});
    }
    return Result<std::vector<RatioAtEnergy>>::success(std::move(table));
}

std::string RatioSource::description() const
{
    switch (kind) {
    case Kind::Cobalt60: return "Co-60";
    case Kind::Electrons: return "electrons of " + FormatGeneral(energy) + " MeV";
    case Kind::Spectrum: break;
    }
    return "a spectrum of " + std::to_string(spectrum.size()) + (spectrum.size() == 1 ? " point" : " points");
}

Result<SourceRatio> RatioOverSource(const RatioSource& source, const MediumStoppingPowers& medium,
                                    const MediumStoppingPowers& reference, const SpectrumOptions& options)
{
    if (source.kind == RatioSource::Kind::Spectrum) {
        const Result<SpencerAttixResult> ratio =
            SpencerAttixStoppingPowerRatio(source.spectrum, medium, reference, options.cutoff);
        if (!ratio.ok())
            return PassFailure<SourceRatio>(ratio);
        return Result<SourceRatio>::success({ratio.value(), source.spectrum, std::nullopt, std::nullopt});
    }
    const Result<BeamRatio> beam = source.kind == RatioSource::Kind::Cobalt60
                                       ? Cobalt60BeamRatio(medium, reference, options)
                                       : MonoenergeticBeamRatio(source.energy, medium, reference, options);
    if (!beam.ok())
        return PassFailure<SourceRatio>(beam);
    const BeamRatio& computed = beam.value();
    return Result<SourceRatio>::success(
        {computed.ratio, FluencePoints(computed.spectrum), computed.spectrum, computed.balance});
}

}  // namespace esp
