// The interface pictures and button layouts, one maker per file of the program folder
// (or per family of files). Each writes below the program folder and reports success.
#pragma once

#include <string>

bool MakeFont(const std::string& dist);
bool MakePointers(const std::string& dist);
bool MakeEngineLogo(const std::string& dist);
bool MakeMainMenu(const std::string& dist);
bool MakeButtonLayouts(const std::string& dist);
bool MakeNewManager(const std::string& dist);
bool MakeSkillIcons(const std::string& dist);
bool MakeCareerAtlas(const std::string& dist);
bool MakePanels(const std::string& dist);
bool MakeFinancePanel(const std::string& dist);
bool MakeRankings(const std::string& dist);
bool MakeLoadSave(const std::string& dist);
bool MakeCalendar(const std::string& dist);
bool MakeLauncher(const std::string& dist);
