/*
 * Supplies the Arabic texts as a constant list of key and text pairs. The list is private to this
 * source file, and arabic() hands out a read-only view of it. Localization asks for that view when
 * the device's language code, cut at its first separator, reads "ar", and copies the pairs into
 * its own map. Lookups are answered from that copy and not from the list, and filling the map
 * removes the texts of the language that was there before.
 */
#include <array>

#include "services/texts/text_table.h"

namespace texts {
namespace {

// The literals are stored in reading order, first letter first; an editor that lays Arabic out
// from right to left may show "%s" or punctuation in another place than it has in the string. What
// counts is the stored order: NTH_DAY with "3" becomes "اليوم 3", the number after the word.
// Neighbouring literals in a row are joined without a gap, so a piece that ends between two words
// carries the space itself, as "The winner " does in DEF_GAMMON. std::to_array counts the rows, so
// adding one needs no size to be changed.
constexpr std::array kArabic = std::to_array<TextEntry>({
    {"SB_TOTAL", "المجموع"},
    {"SB_WINS", "الانتصارات"},
    {"NTH_DAY", "اليوم %s"},
    {"FREE", "مجانًا"},
    {"IB_BET", "الرهان"},
    {"BSS_PLAY_TO", "اللعب حتى:"},
    {"BSS_DOUBLING_CUBE", "مكعب المضاعفة:"},
    {"BSS_CRAWFORD", "قاعدة كروفورد:"},
    {"BSS_PLAY_AS", "اللعب بلون:"},
    {"CLOSE", "إغلاق"},
    {"ON", "تشغيل"},
    {"OFF", "إيقاف"},
    {"DAILY_REWARD", "المكافأة اليومية"},
    {"COLLECT_NOW", "اجمعها الآن!"},
    {"NEXT_REWARD", "التالية: %s"},
    {"COLLECT", "اجمع"},
    {"DOUBLE", "ضاعف"},
    {"EG_ROUND_OVER", "انتهت الجولة"},
    {"EG_ROUND_SCORE", "نقاط الجولة:"},
    {"EG_DICE_TOTAL", "مجموع النرد:"},
    {"EG_DOUBLES", "الأزواج:"},
    {"EG_OVERALL", "النتيجة الإجمالية:"},
    {"CONTINUE", "متابعة"},
    {"GOLD", "الذهب"},
    {"EXPERIENCE", "الخبرة"},
    {"ROOM_FACTOR", "معامل الغرفة"},
    {"DOUBLING_FACTOR", "معامل المضاعفة"},
    {"MENU", "القائمة"},
    {"PLAY", "العب"},
    {"NEW_ITEMS", "+%s عناصر جديدة"},
    {"ASK_QUIT", "هل أنت متأكد أنك تريد مغادرة اللعبة؟ ستُحتسب خسارتك باكغامون!"},
    {"FORFEIT", "استسلام"},
    {"CANCEL", "إلغاء"},
    {"ASK_DOUBLE", "يريد خصمك مضاعفة الرهان. اقبل لمواصلة اللعب. إذا رفضت فستُحتسب خاسرًا!"},
    {"REJECT", "رفض"},
    {"ACCEPT", "قبول"},
    {"WAIT_FOR_DOUBLE", "لقد طلبت المضاعفة. في انتظار رد خصمك. إذا رفض فستفوز تلقائيًا!"},
    {"ROLL", "ارمِ النرد"},
    {"REROLL", "أعد الرمي"},
    {"TIPS", "نصائح وطريقة اللعب"},
    {"BADGES", "شارات النجاح"},
    {"GAMMON", "GAMMON"},
    {"BACKGAMMON", "باكغامون"},
    {"DOUBLING", "المضاعفة"},
    {"PIP", "PIP"},
    {"ROLL_DOUBLE", "ROLLING DOUBLE"},
    {"FAN", "FAN/DANCE"},
    {"MAKE_POINT", "MAKE A POINT"},
    {"DECISION_DIE", "DECISION DIE"},
    {"CLOSED_BOARD", "CLOSED BOARD"},
    {"SHOT", "SHOT"},
    {"REFERENCE", "جميع التعاريف مأخوذة من https://www.bkgm.com/gloss/"},
    {"RANGE_1", "0 أو أكثر"},
    {"RANGE_2", "10 أو أكثر"},
    {"REQ_GAME", "Number Of Games Required"},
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
     "land there, so every point you make blocks his way."},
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
    {"SOUNDMUSIC", "Sounds&Music"},
    {"THANKS", "Thanks"},
    {"PLAY_NOW", "PLAY NOW"},
    {"WATCH", "WATCH&EARN"},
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
    {"NO_OF_WINS", "Number of Wins"},
    {"STANDARD_WINS", "Standard Round Wins:"},
    {"GAMMON_WINS", "Gammon Round Wins:"},
    {"BACKGAMMON_WINS", "Backgammon Round Wins:"},
    {"STANDARD_LOSE", "Standard Round Loses:"},
    {"GAMMON_LOSE", "Gammon Round Loses:"},
    {"BACKGAMMON_LOSE", "Backgammon Round Loses:"},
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
    // Notices about the player's saved progress.
    {"NOTICE_PROGRESS_UNREADABLE", "تعذّرت قراءة جزء من تقدّمك. استُخدمت آخر نسخة سليمة."},
    {"NOTICE_SAVING_FAILED", "لا يمكن حفظ تقدّمك: مجلد اللعبة ممتلئ أو مقفل."},
    {"NOTICE_SAVING_AGAIN", "عاد الحفظ إلى العمل. تقدّمك محفوظ."},
});

}  // namespace

// Builds a view of the array, a pointer and a length, without copying a row. The array is a
// compile-time constant with static lifetime, so the view stays valid for the whole run and is
// ready even if the texts are asked for during start-up. Since the list has rows, the view is not
// empty and passes the emptiness test in Localization::fillValuesForLanguage, which takes an empty
// view as an unknown language. The header exposes this function only; the array's name is out of
// reach for other source files.
std::span<const TextEntry> arabic() { return kArabic; }

}  // namespace texts
