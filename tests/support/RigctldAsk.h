#pragma once
// Questions to a rigctld on the loopback, asked the way a program beside
// Rigmo would: straight to its port, bypassing the link under test.
#include <string>

// A connected socket to the loopback port, -1 when nothing listens there.
int ConnectToLoopback(int port);

// One request to the rigctld on port, asked in the one-line extended form on
// one connection kept per port (a new one for every question would have
// rigctld start a thread each time); the answer as the plain form gives its
// first line ("7074000", "USB", "RPRT 0"), empty when none came.
std::string AskRigctld(int port, const std::string& plain);
