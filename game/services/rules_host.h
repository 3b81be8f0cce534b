// The rules' host made of the kit: its program folder, its clock and the computer's year.
#pragma once

// Called at start-up before the first rule runs, and by the screen tests.
void ConnectRulesToKit();
