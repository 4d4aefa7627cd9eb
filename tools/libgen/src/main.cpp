// esp-libgen: computes the material library of electron stopping powers.
#include "CommandLine.h"

#include <iostream>

#ifndef LIBGEN_DEFAULT_CATALOGUE
#error "LIBGEN_DEFAULT_CATALOGUE must name the catalogue folder"
#endif

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    return libgen::RunCommandLine(args, LIBGEN_DEFAULT_CATALOGUE, std::cout, std::cerr);
}
