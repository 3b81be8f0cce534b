// Everything the rules hold for a run, back at its start-up value: the tables, the messages,
// the queued sounds, the generator, the fight and the career's own values. The game calls it
// through its own reset at start-up; every test of the rules starts from it.
#pragma once

void ResetRunState();
