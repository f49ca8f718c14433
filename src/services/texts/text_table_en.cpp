/*
 * Supplies the English texts, which are also the default: Localization::languageForCode answers
 * English for an empty code and for each language it has no case for, so a device set to "de_DE"
 * reads this table too. The pairs sit in a constant array private to this source file, and
 * english() gives a view of them. Localization copies that view into a map by key, after which the
 * order of the rows has no effect on a lookup. A changed text therefore needs no change elsewhere,
 * while a changed key must be changed at its callers too.
 */
#include <array>

#include "services/texts/text_table.h"

namespace texts {
namespace {

// A row with "%s" is meant for the two-argument localize, which fills the first "%s" only: NTH_DAY
// with "3" gives "3. DAY". Read through the one-argument form, the same row would show its "%s".
// The replacement does not adapt the words around it, so "+%s NEW ITEM" and "+%s NEW ITEMS" are
// separate rows. Keys are case-sensitive: "MT_Dice" is found, "MT_DICE" is not. DEFAULT_NAME is
// looked up by Localization::playerName and must keep that key. The 167 pips in DEF_PIP are the
// starting position added up: 2x24 + 5x13 + 3x8 + 5x6.
constexpr std::array kEnglish = std::to_array<TextEntry>({
    {"SB_TOTAL", "Total"},
    {"SB_WINS", "Wins"},
    {"NTH_DAY", "%s. DAY"},
    {"FREE", "FREE"},
    {"IB_BET", "BET"},
    {"BSS_PLAY_TO", "play to:"},
    {"BSS_DOUBLING_CUBE", "doubling cube:"},
    {"BSS_CRAWFORD", "crawford rule:"},
    {"BSS_PLAY_AS", "play as:"},
    {"CLOSE", "CLOSE"},
    {"ON", "ON"},
    {"OFF", "OFF"},
    {"DAILY_REWARD", "DAILY REWARD"},
    {"COLLECT_NOW", "COLLECT NOW!"},
    {"NEXT_REWARD", "NEXT: %s"},
    {"COLLECT", "COLLECT"},
    {"DOUBLE", "DOUBLE"},
    {"EG_ROUND_OVER", "Round Over"},
    {"EG_ROUND_SCORE", "Round Score:"},
    {"EG_DICE_TOTAL", "Dice Total:"},
    {"EG_DOUBLES", "Doubles:"},
    {"EG_OVERALL", "Overall Score:"},
    {"CONTINUE", "CONTINUE"},
    {"GOLD", "Credits"},
    {"EXPERIENCE", "Experience"},
    {"ROOM_FACTOR", "Room Factor"},
    {"DOUBLING_FACTOR", "Doubling Factor"},
    {"MENU", "MENU"},
    {"PLAY", "PLAY"},
    {"NEW_ITEMS", "+%s NEW ITEMS"},
    {"ASK_QUIT",
     "Are you sure you want to quit the game? It will be counted as a BACKGAMMON loss!"},
    {"FORFEIT", "FORFEIT"},
    {"CANCEL", "CANCEL"},
    {"ASK_DOUBLE",
     "Your rival wants to double. Accept to continue playing. If you reject, it will be "
     "counted as a loss!"},
    {"REJECT", "REJECT"},
    {"ACCEPT", "ACCEPT"},
    {"WAIT_FOR_DOUBLE",
     "You offered a double. Waiting for your opponent's answer. If your opponent rejects, "
     "you win automatically!"},
    {"ROLL", "ROLL"},
    {"REROLL", "REROLL"},
    {"TIPS", "TIPS & HOW TO PLAY"},
    {"BADGES", "SUCCESS BADGES"},
    {"GAMMON", "GAMMON"},
    {"BACKGAMMON", "BACKGAMMON"},
    {"DOUBLING", "DOUBLING"},
    {"PIP", "PIP"},
    {"ROLL_DOUBLE", "ROLLING DOUBLE"},
    {"FAN", "FAN/DANCE"},
    {"MAKE_POINT", "MAKE A POINT"},
    {"DECISION_DIE", "DECISION DIE"},
    {"CLOSED_BOARD", "CLOSED BOARD"},
    {"SHOT", "SHOT"},
    {"REFERENCE", "All definitions are taken from https://www.bkgm.com/gloss/"},
    {"RANGE_1", "0 or more"},
    {"RANGE_2", "10 or more"},
    {"REQ_GAME", "Number of Games Required"},
    {"WIN_PERCENT", "Win Percent"},
    {"DEF_GAMMON",
     "A gammon is a game won before the loser has borne off a single checker. The winner "
     "scores twice the value of the doubling cube."},
    {"DEF_BACKGAMMON",
     "A backgammon is a gammon in which the loser still has a checker on the bar or in the "
     "winner's home board. The winner scores three times the value of the doubling cube."},
    {"DEF_DOUBLING",
     "The doubling cube shows 2, 4, 8, 16, 32 and 64 on its faces. Every game starts with "
     "the cube in the middle, 64 on top, for a value of 1. Before rolling, a player may offer "
     "to double the stakes. The opponent either accepts, takes the cube and plays on for "
     "twice as much, or refuses and loses the game at the current value. Only the player who "
     "owns the cube may offer the next double."},
    {"DEF_PIP",
     "A pip is one step between two neighbouring points. Your pip count is the number of "
     "steps your checkers still have to travel to bear off: a checker on your 6-point needs "
     "6 pips, a checker on the bar 25. Each side starts the game with 167 pips."},
    {"DEF_ROLL_DOUBLE",
     "When both dice show the same number you have rolled doubles, and you play that number "
     "four times instead of twice. A roll of 3-3 moves 3 pips four times."},
    {"DEF_FAN",
     "You fan, or dance, when neither number of your roll lets a checker on the bar enter "
     "your opponent's home board, because both points are blocked. You lose the whole turn."},
    {"DEF_MAKE_POINT",
     "You make a point by placing two or more of your checkers on it. Your opponent may not "
     "land there, so every point you make blocks their way."},
    {"DEF_DECISION_DIE",
     "To begin, each player throws a single die. Equal numbers are thrown again. The player "
     "with the higher die moves first and plays the numbers of both dice."},
    {"DEF_CLOSED_BOARD",
     "A closed board is a home board with all six points made. A checker on the bar cannot "
     "enter against it until one of the points opens."},
    {"DEF_SHOT",
     "A shot is a chance to hit a blot, a single opposing checker. A direct shot lies within "
     "six pips and is hit with one number; an indirect shot lies farther away and needs both "
     "numbers of the roll played by the same checker."},
    {"MARKET", "MARKET"},
    {"DEV", "Developer"},
    {"GRAPHICS", "Graphics"},
    {"SOUNDMUSIC", "Sounds & Music"},
    {"THANKS", "Thanks"},
    {"PLAY_NOW", "PLAY NOW"},
    {"WATCH", "WATCH & EARN"},
    {"STATS", "Stats"},
    {"ASK_BUY", "Are you sure you want to buy this product for %s credits?"},
    {"BUY", "BUY"},
    {"NOT_ENOUGH_CHIP", "You don't have enough credits for this item."},
    {"OKAY", "OKAY"},
    {"SETTINGS", "SETTINGS"},
    {"CHECKER", "CHECKER"},
    {"BOARD", "BOARD"},
    {"SPEED", "SPEED"},
    {"DIRECTION", "DIRECTION"},
    {"SOUND", "SOUND"},
    {"MUSIC", "MUSIC"},
    {"DICE", "DICE"},
    {"PLAYER", "PLAYER"},
    {"STATISTICS", "STATISTICS"},
    {"NO_OF_GAMES", "Number of Games:"},
    {"NO_OF_WINS", "Number of Wins:"},
    {"STANDARD_WINS", "Standard Round Wins:"},
    {"GAMMON_WINS", "Gammon Round Wins:"},
    {"BACKGAMMON_WINS", "Backgammon Round Wins:"},
    {"STANDARD_LOSE", "Standard Round Losses:"},
    {"GAMMON_LOSE", "Gammon Round Losses:"},
    {"BACKGAMMON_LOSE", "Backgammon Round Losses:"},
    {"NOTIFICATION_1", "Get your daily reward now!"},
    {"NOTIFICATION_2", "Don't forget to get your daily reward!"},
    {"SHOP", "Shop"},
    {"RN_BRONZE", "BRONZE"},
    {"RN_SILVER", "SILVER"},
    {"RN_GOLD", "GOLD"},
    {"RN_DIAMOND", "DIAMOND"},
    {"MORE_XP", "%s more XP"},
    {"EG_WIN", "YOU WIN!"},
    {"EG_LOSE", "YOU LOSE"},
    {"MT_Dice", "Dice"},
    {"MT_Checkers", "Checkers"},
    {"MT_Boards", "Boards"},
    // Texts the screens composed themselves: the market's tags, the room's
    // level, the name a player never chose, one new item, the exact balance,
    // the credits list.
    {"SOLD", "SOLD"},
    {"MB_LEVEL", "%s. Level"},
    {"RN_LEVEL", "%s. LEVEL"},
    {"DEFAULT_NAME", "Player"},
    {"NEW_ITEM", "+%s NEW ITEM"},
    {"YOUR_CREDITS", "You have %s credits"},
    {"CR_TEAM", "The Backgammon developers"},
    {"CR_ART", "Vector art drawn for the game"},
    {"CR_FONTS", "Noto fonts"},
    {"CR_SOUNDS", "Sounds synthesised for the game"},
    {"CR_SAMPLES", "No recorded samples"},
    {"CR_PLAYERS", "Every player"},
    // The match: a tied opening roll, a roll that cannot be played, why a
    // round ended, the match length.
    {"MSG_TIE", "Equal dice: roll again"},
    {"MSG_NO_MOVE", "No legal move"},
    {"MSG_RIVAL_NO_MOVE", "The computer cannot move"},
    {"END_REFUSED_BY_USER", "You refused the double: the computer wins the round"},
    {"END_REFUSED_BY_RIVAL", "The computer refused the double: you win the round"},
    {"END_WON_SINGLE", "You win the round"},
    {"END_LOST_SINGLE", "The computer wins the round"},
    {"END_WON_GAMMON", "Gammon! You win double points"},
    {"END_LOST_GAMMON", "Gammon: the computer wins double points"},
    {"END_WON_BACKGAMMON", "Backgammon! You win triple points"},
    {"END_LOST_BACKGAMMON", "Backgammon: the computer wins triple points"},
    {"MATCH_LENGTH", "Match to %s"},
    // The main menu's back key: leave the game or stay.
    {"ASK_LEAVE", "Leave the game?"},
    {"LEAVE", "LEAVE"},
    // Notices about the player's saved progress.
    {"NOTICE_PROGRESS_UNREADABLE",
     "Some of your progress could not be read. The last good copy was used."},
    {"NOTICE_SAVING_FAILED", "Your progress cannot be saved: the game's folder is full or locked."},
    {"NOTICE_SAVING_AGAIN", "Saving works again. Your progress is kept."},
});

}  // namespace

// The array converts to a span that points at its first row and knows the row count, so the caller
// can loop over it without a separate size. The rows hold pointers to string literals, which live
// as long as the program, so neither the view nor a pointer taken from it goes stale. The element
// type is const, so a caller cannot alter a text through the view. If a key were listed twice, the
// fill in Localization would keep the first row, because emplace on the map leaves an existing key
// alone.
std::span<const TextEntry> english() { return kEnglish; }

}  // namespace texts
