// Compiles nothing of its own: the target it belongs to carries a precompiled header.
