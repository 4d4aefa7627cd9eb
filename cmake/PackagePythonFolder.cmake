# Run by cpack once it has installed what it packs (CPACK_PRE_BUILD_SCRIPTS).
# A build installs the Python module in lib/python3.X/dist-packages, where
# Debian's Python finds modules installed by hand under /usr/local; a Debian
# package keeps its modules in lib/python3/dist-packages, which every Python 3
# of the system reads. Both lie three folders below the prefix, so the module
# still finds the programs' folder, and the libraries, from its own.
set(prefix "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(GLOB versioned LIST_DIRECTORIES true "${prefix}/lib/python3.*/dist-packages")
foreach(folder IN LISTS versioned)
  file(MAKE_DIRECTORY "${prefix}/lib/python3")
  file(RENAME "${folder}" "${prefix}/lib/python3/dist-packages")
  get_filename_component(version "${folder}" DIRECTORY)
  file(REMOVE_RECURSE "${version}")
endforeach()
