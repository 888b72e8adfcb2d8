// Compiled only so that its target makes the test binaries' precompiled
// headers (cmake/QuilloPrecompiledHeaders.cmake).
