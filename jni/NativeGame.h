// The game's life inside a Java process. docs/hosts.md lists the functions that the library exports.
#pragma once

/// True from a successful start to the stop. Outside that time a call from Java is logged and must be ignored.
bool acceptsJavaCall(const char* name);
