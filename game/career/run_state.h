// Everything the rules hold for a run, back at its start-up value: the tables, the messages,
// the queued sounds, the generator, the fight and the career's own values. The game calls it
// through its own reset at start-up; every test of the rules starts from it.
#pragma once

void ResetRunState();

// What a career holds that its saved game does not, as a fresh career has it: no red
// month-ends, neither warning shown, no game over, the search at its first page with no
// offer, no purse waiting. A load runs it once the file is taken, so nothing of the career
// played before carries into the loaded one.
void ResetUnsavedCareer();
