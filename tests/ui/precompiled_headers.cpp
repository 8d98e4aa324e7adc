// Compiles the window tests' shared precompiled header.
