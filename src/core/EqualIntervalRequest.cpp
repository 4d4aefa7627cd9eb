#include "EqualIntervalRequest.h"

#include "EqualIntervalTable.h"
#include "FileChecks.h"
#include "NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace esp {

namespace {

// The count as an int; a quotient far below 0 (or minus infinity) means no rows.
int lastRowOf(double quotient)
{
    const double n = std::floor(quotient);
    if (n > MaxIntervals)
        return MaxIntervals;
    if (!(n >= 0))
        return -1;
    return static_cast<int>(n);
}

// Fields near the top of the double range (about 1E+305 MeV and beyond)
// overflow once read in keV or subtracted; such a request has no row whose
// energy could be computed or printed. Within these bounds every row lies
// between the start and the end, so no row overflows either.
bool withinDoubles(const EqualIntervalRequest& request)
{
    return std::isfinite(request.S) && std::isfinite(request.T) && std::isfinite(request.D)
           && std::isfinite(request.T - request.S);
}

}  // namespace

Result<EqualIntervalRequest> ReadEqualIntervalRequest(const EqualIntervalFields& fields)
{
    if (fields.start.empty() || fields.end.empty() || fields.interval.empty())
        return Result<EqualIntervalRequest>::failure(MissingFieldMessage);

    EqualIntervalRequest request;
    request.S = 1000 * ReadTypedNumber(fields.start);
    request.T = 1000 * ReadTypedNumber(fields.end);
    request.D = 1000 * ReadTypedNumber(fields.interval);
    if (request.D == 0)
        return Result<EqualIntervalRequest>::failure("The energy interval must not be 0.");

    const double quotient = (request.T - request.S) / request.D;
    request.n = lastRowOf(quotient);
    if (!withinDoubles(request))
        return Result<EqualIntervalRequest>::failure("These energies are too large to be tabulated.");
    if (std::floor(quotient) > MaxIntervals)
        request.reachedEnd = FormatGeneral((request.S + request.D * MaxIntervals) / 1000);
    return Result<EqualIntervalRequest>::success(request);
}

Result<void> CheckRowEnergies(const EqualIntervalRequest& request, double lastEnergy)
{
    if (request.n < 0)
        return Result<void>::success();
    // The energies change monotonically with the row, so the first and the
    // last row bound them all.
    const double first = EqualIntervalEnergy(request.S, request.D, 0);
    const double last = EqualIntervalEnergy(request.S, request.D, request.n);
    const double lowest = std::min(first, last);
    const double highest = std::max(first, last);
    if (!(lowest > 0))
        return Result<void>::failure("The table would reach " + FormatGeneral(lowest)
                                     + " MeV: every energy must be above 0 MeV.");
    // The table writes its energies in "0.0000E+00", whose exponent has two digits.
    if (lowest < SmallestScientific)
        return Result<void>::failure("The table would reach " + FormatGeneral(lowest)
                                     + " MeV: every energy must be at least " + FormatGeneral(SmallestScientific)
                                     + " MeV.");
    if (!(highest <= lastEnergy))
        return Result<void>::failure("The table would reach " + FormatGeneral(highest)
                                     + " MeV, above the last tabulated energy of " + FormatGeneral(lastEnergy)
                                     + " MeV.");
    return Result<void>::success();
}

}  // namespace esp
