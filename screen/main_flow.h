#pragma once

#include <string>

#include "console/text_console.h"
#include "screen/program_state.h"

namespace tallyroot {

// Where the starting-individual menu goes on: back to its top (its texts set
// anew) or straight to showing it again.
enum class MenuStep { kTop, kShowMenu };

// The database-location menu: sets the fields every menu shares and the
// colour pairs, takes the DatabaseFolder (or ends the program) and reads
// HighestRin from it.
void ChooseDatabase(Console& console, ProgramState& state);

// The "Identify Starting Individual" menu, until the user asks for another
// database (it returns) or leaves the program.
void IdentifyStartingIndividual(Console& console, ProgramState& state);

// Reads the chosen individual again and either refuses it with a message
// (deleted, no parents), giving kShowMenu, or hands it to the report, giving
// kTop.
MenuStep AcceptIndividual(Console& console, ProgramState& state);

// The DatabaseFolder for a reply typed at the folder prompt: the reply as it
// stands, with a "\" appended unless it already ends in one. The same for a
// folder given on the command line, whose host path text gets a "/".
std::string DatabaseFolderFromReply(std::string reply);

}  // namespace tallyroot
