// The unit the test programs' precompiled headers are made from.
