#pragma once

// Clears the upper halves of the processor's vector registers (vzeroupper) on an x86 processor
// with AVX; does nothing on any other.
//
// Code built for AVX that returns without clearing them leaves them in use: here Qt's
// command-line parser did (QCommandLineParser::addHelpOption, through its translations), and any
// other code of a library built so may. From
// then on every instruction of the older SSE encoding waits on them, and the C library's pow mixes
// the two encodings: on the Intel Xeon this was measured on, a call to pow took 150 ns instead of
// 13, which made an eGFR row of the CSV batch take twice its time. The batch clears them before
// each row is computed; clearing them costs a cycle.
void clearUpperVectorRegisters();
