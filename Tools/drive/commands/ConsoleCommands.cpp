/*
 * Lists the developer console's rows and runs one by its tab and label, without the console being
 * open. A run checks the arguments first, then executes the row and steps the driver once before
 * it answers.
 */
#include "Scripts/foundation/console/Cheats.h"
#include "Tools/drive/commands/Commands.h"

namespace Kestrane {
namespace {

Json ListRows(Driver&, const CommandArguments&) {
    Json::Array rows;
    for (const CheatRow& row : Cheats::Rows()) {
        Json::Array parameters;
        for (const CheatParameter& parameter : row.parameters) parameters.push_back(parameter.name);
        rows.push_back(Json::Object{{"tab", row.tab}, {"label", row.label}, {"parameters", std::move(parameters)}});
    }
    return Json::Object{{"rows", std::move(rows)}};
}

Json RunRow(Driver& driver, const CommandArguments& arguments) {
    const std::optional<CheatRow> row = Cheats::Find(arguments.Text(0), arguments.Text(1));
    if (!row) throw DriverError(fmt::format("the console's tab \"{}\" has no \"{}\"", arguments.Text(0), arguments.Text(1)));
    const std::vector<std::string> values = arguments.From(2);
    // The first two arguments are the tab and the label, so a row with two parameters needs four
    // arguments.
    if (values.size() != row->parameters.size())
        throw DriverError(fmt::format("\"{}\" takes {} values", row->label, row->parameters.size()));

    // As in a frame, so that all that the command saves is one commit.
    Preferences::BeginFrame();
    // An Info row is not run: it counts as succeeded, and its caption is the answer.
    const bool succeeded = row->kind == CheatRow::Kind::Info || row->Run(values);
    // Steps before a failure is thrown, so the frame begun above runs in either case.
    driver.Step();
    if (!succeeded) throw DriverError(fmt::format("\"{}\" failed; the log says why", row->label));
    // The row's owner may be gone after the step, and the caption is asked of it only while it
    // lives.
    return Json::Object{{"text", row->owner.IsAlive() ? row->Caption() : row->label}};
}

}  // namespace

void AddConsoleCommands(CommandTable& table) {
    table.Add("console", "lists the developer console's rows", ListRows)
        .Add("console TAB LABEL [ARG]...", "runs one of them without opening the console", RunRow);
}

}  // namespace Kestrane
