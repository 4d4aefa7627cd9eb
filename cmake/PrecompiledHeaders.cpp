// The one source of each precompiled-header target (EspPrecompiledHeaders.cmake):
// the build compiles the target's headers beside it, and the targets that
// reuse them include them.
