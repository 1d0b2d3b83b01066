/*
 * Declares the table of all drive commands and the functions that each add one group to it; a new
 * group needs its declaration here and its call in AllCommands.
 */
#pragma once

#include "Tools/drive/Driver.h"

namespace Kestrane {

/// Every group below, in one table.
const CommandTable& AllCommands();

void AddSessionCommands(CommandTable& table);
void AddTouchCommands(CommandTable& table);
void AddInterfaceCommands(CommandTable& table);
void AddConsoleCommands(CommandTable& table);
void AddScreenCommands(CommandTable& table);
void AddInspectionCommands(CommandTable& table);
void AddMatchCommands(CommandTable& table);
void AddCareerCommands(CommandTable& table);
void AddMonkeyCommands(CommandTable& table);
void AddTutorialCommands(CommandTable& table);

}  // namespace Kestrane
