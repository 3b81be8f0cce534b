// A new world: the manager at his defaults and 2,500 generated boxers, from the data files.
#pragma once

// Runs at program start, after a game over and on quitting to the main menu. False when a
// data file is missing or unusable; the message box naming the file has then been shown and
// the caller ends the program with a non-zero status.
bool NewWorld();

// Gives boxer `boxer` a first name and a surname of his nation's name culture.
void PickBoxerName(int boxer);

// Days of GameMonth in GameYear, 28..31.
int DaysInMonth();
