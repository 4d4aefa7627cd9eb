#pragma once
// Libraries that window tests write for themselves: with the generator's own
// command line, or by hand as the four folders with the air reference copied
// from another library. Only for tests that link the generator (esplibgen).

#include "CommandLine.h"
#include "ToolError.h"

#include "core/LibraryLayout.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <sstream>
#include <string>
#include <vector>

namespace esp {

// Runs esp-libgen with `args` on the catalogue of the source tree; its exit
// status, with the error stream written as a warning when it failed.
inline int RunLibraryGenerator(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int status = esp::libgen::RunCommandLine(args, LIBGEN_CATALOGUE, out, err);
    if (status != esp::tools::ExitSuccess)
        qWarning("esp-libgen: %s", err.str().c_str());
    return status;
}

// Makes `folder` a library holding only the air reference of `airLibrary`;
// false when a folder or the copy could not be made.
inline bool MakeLibraryWithAirOnly(const QString& folder, const QString& airLibrary)
{
    for (const LibraryFolder& part : LibraryFolders)
        if (!QDir().mkpath(folder + QLatin1Char('/') + QLatin1String(part.name)))
            return false;
    return QFile::copy(airLibrary + QStringLiteral("/RSC/Air.rsc"), folder + QStringLiteral("/RSC/Air.rsc"));
}

}  // namespace esp
