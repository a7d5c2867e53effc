#include <string>
#include <utility>

#include "console/end_program.h"
#include "console/menu_texts.h"
#include "console/menu_window.h"
#include "console/screen_conventions.h"
#include "database/readers.h"
#include "platform/files/dos_path.h"
#include "screen/backdrop.h"
#include "screen/main_flow.h"

namespace tallyroot {

namespace {

constexpr std::int16_t kMenuMode = 2;
constexpr std::int16_t kDoubleLineEdge = 2;
constexpr std::int16_t kDatabaseMenuTopRow = 11;
// The items that name a folder, and the one that ends the program.
constexpr std::int16_t kDriveA = 1;
constexpr std::int16_t kDriveB = 2;
constexpr std::int16_t kStandardFolder = 3;
constexpr std::int16_t kReturnToSystem = 5;
constexpr int kFolderPromptRow = 18;
constexpr int kFolderPromptColumn = 25;

// The fields every menu of the program shares; set here and nowhere else.
void SetCommonMenuFields(WindowSpec& window) {
  window.mode = kMenuMode;
  window.edge_type = kDoubleLineEdge;
  window.border_fore = 14;
  window.border_back = 7;
  window.item_fore = 0;
  window.item_back = 7;
  window.highlight_fore = 15;
  window.highlight_back = 0;
  window.title_fore = 14;
  window.title_back = 7;
  window.footer_fore = 14;
  window.footer_back = 7;
}

// Whether the typed folder exists shows only when INDIV2.DAT is opened in it.
std::string AskForFolder(Console& console) {
  Locate(console, kFolderPromptRow, kFolderPromptColumn);
  std::string folder = DatabaseFolderFromReply(InputLine(console, "Location of STH database: "));
  SetColor(console, kBackdropColours);
  Locate(console, kFolderPromptRow, kFolderPromptColumn);
  PrintText(console, kToScreen, std::string(kScreenColumns - kFolderPromptColumn + 1, ' '), false);
  return folder;
}

}  // namespace

// A reply is a DOS path, so it gets a "\"; a folder the command line named
// as a host path gets a "/".
std::string DatabaseFolderFromReply(std::string reply) { return FolderPath(std::move(reply)); }

void ChooseDatabase(Console& console, ProgramState& state) {
  WindowSpec& window = state.window;
  SetCommonMenuFields(window);
  state.title = " Where is the STH database located? ";
  window.top_row = kDatabaseMenuTopRow;
  window.left_column = static_cast<std::int16_t>(MenuLeftColumn(state.title));
  window.selection = 1;
  state.items = {MenuItem("1.  A:"), MenuItem("2.  B:"), MenuItem("3.  C:\\STH\\DATA"),
                 MenuItem("4.  Other"), MenuItem("0.  Return to System")};

  InitScreen(console);
  DrawBackdrop(console);
  state.normal = kNormalColours;
  state.message = kMessageColours;

  MenuWindow(console, window, state.items, state.title, state.footer);
  switch (window.selection) {
    case kDriveA:
      state.database_folder = "A:";
      break;
    case kDriveB:
      state.database_folder = "B:";
      break;
    case kStandardFolder:
      state.database_folder = "C:\\STH\\DATA\\";
      break;
    case kReturnToSystem:
      EndProgram(console);
    default:  // "4.  Other", and Esc
      state.database_folder = AskForFolder(console);
      break;
  }
  state.highest_rin = ReadHighestRin(state.database_folder);
}

}  // namespace tallyroot
