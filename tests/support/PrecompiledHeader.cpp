// The object that carries the test suites' shared precompiled header; it defines nothing.
