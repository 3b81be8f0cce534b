// A new world: the manager at his defaults and 2,500 generated boxers, from the data files.
#pragma once

#include <string>

// Runs at program start, after a game over and on quitting to the main menu. False when a
// data file is missing or unusable: nothing has changed, and `problem` (when given) names
// the file and what is wrong with it, for the message the caller shows before the program
// ends with a non-zero status.
bool NewWorld(std::string* problem = nullptr);

// The new manager as every career starts him, before the player changes anything: age 25,
// a random nation, one point in each skill and 20 to share, 225 $ and two boxers to come.
// The name is left to the caller.
void SetManagerDefaults();

// Gives boxer `boxer` a first name and a surname of his nation's name culture.
void PickBoxerName(int boxer);

// Days of GameMonth in GameYear, 28..31.
int DaysInMonth();
