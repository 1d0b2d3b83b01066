/*
 * Builds the table on the first call and hands out that same one afterwards; the groups are added
 * in the order of the calls here.
 */
#include "Tools/drive/commands/Commands.h"

namespace Kestrane {

const CommandTable& AllCommands() {
    static const CommandTable commands = [] {
        CommandTable table;
        AddSessionCommands(table);
        AddTouchCommands(table);
        AddInterfaceCommands(table);
        AddConsoleCommands(table);
        AddScreenCommands(table);
        AddInspectionCommands(table);
        AddMatchCommands(table);
        AddCareerCommands(table);
        AddMonkeyCommands(table);
        AddTutorialCommands(table);
        return table;
    }();
    return commands;
}

}  // namespace Kestrane
