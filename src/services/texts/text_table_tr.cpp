/*
 * Supplies the Turkish texts as constant key and text pairs, reached from outside through
 * turkish(). Localization picks this table for a device code such as "tr" or "tr_TR" and copies
 * its rows into the map that serves the lookups. The keys are the link to the callers and stay in
 * English; only the second string of a row is for the player. As the map is emptied before the
 * copy, a text comes from this table alone and is not completed from another language.
 */
#include <array>

#include "services/texts/text_table.h"

namespace texts {
namespace {

// Turkish keeps a noun in the singular after a number, so NEW_ITEM and NEW_ITEMS have the same
// text here; both rows stay because they are looked up by different keys. Endings hang on the word
// after "%s" and not on the inserted number, which would need a different ending for each value:
// ASK_BUY with "500" reads "500 krediye". HINT_DOUBLE "Katla" and HINT_NO_DOUBLE "Katlama" are
// opposites, the second being the negative command. In FIGURES_FACES, 16,7 is 100 / 6 with a
// decimal comma; one roll in six is a double because 6 of 36 rolls are.
constexpr std::array kTurkish = std::to_array<TextEntry>({
    {"SB_TOTAL", "Toplam"},
    {"SB_WINS", "Galibiyet"},
    {"NTH_DAY", "%s. GÜN"},
    {"FREE", "BEDAVA"},
    {"IB_BET", "BAHİS"},
    {"BSS_PLAY_TO", "bitiş puanı:"},
    {"BSS_DOUBLING_CUBE", "katlama zarı:"},
    {"BSS_CRAWFORD", "crawford kuralı:"},
    {"BSS_PLAY_AS", "pul rengi:"},
    {"CLOSE", "KAPAT"},
    {"ON", "AÇIK"},
    {"OFF", "KAPALI"},
    {"DAILY_REWARD", "GÜNLÜK HEDİYE"},
    {"COLLECT_NOW", "HEMEN AL!"},
    {"NEXT_REWARD", "SONRAKİ: %s"},
    {"COLLECT", "AL"},
    {"DOUBLE", "KATLA"},
    {"EG_ROUND_OVER", "El Bitti"},
    {"EG_ROUND_SCORE", "El Puanı:"},
    {"EG_DICE_TOTAL", "Zar Toplamı:"},
    {"EG_DOUBLES", "Çift Zarlar:"},
    {"EG_OVERALL", "Toplam Puan:"},
    {"CONTINUE", "DEVAM"},
    {"GOLD", "Kredi"},
    {"EXPERIENCE", "Tecrübe"},
    {"ROOM_FACTOR", "Oda Çarpanı"},
    {"DOUBLING_FACTOR", "Katlama Çarpanı"},
    {"MENU", "MENÜ"},
    {"PLAY", "OYNA"},
    {"NEW_ITEMS", "+%s YENİ ÜRÜN"},
    {"ASK_QUIT",
     "Oyundan çıkmak istediğinize emin misiniz? Bu, tavla (çifte mars) yenilgisi "
     "sayılacak!"},
    {"FORFEIT", "PES ET"},
    {"CANCEL", "VAZGEÇ"},
    {"ASK_DOUBLE",
     "Rakibiniz katlamak istiyor. Devam etmek için kabul edin. Reddederseniz eli "
     "kaybedersiniz!"},
    {"REJECT", "REDDET"},
    {"ACCEPT", "KABUL ET"},
    {"WAIT_FOR_DOUBLE",
     "Katlama teklif ettiniz. Rakibinizin cevabı bekleniyor. Reddederse otomatik olarak "
     "kazanırsınız!"},
    {"ROLL", "ZAR AT"},
    {"REROLL", "TEKRAR"},
    {"TIPS", "İPUÇLARI & NASIL OYNANIR"},
    {"BADGES", "BAŞARI ROZETLERİ"},
    {"GAMMON", "Mars"},
    {"BACKGAMMON", "Tavla"},
    {"DOUBLING", "KATLAMA"},
    {"PIP", "PİP"},
    {"ROLL_DOUBLE", "ÇİFT ATMA"},
    {"FAN", "GELE ATMA"},
    {"MAKE_POINT", "KAPI ALMA"},
    {"DECISION_DIE", "KARAR ZARI"},
    {"CLOSED_BOARD", "OKULLAR TATİL"},
    {"SHOT", "TAŞ KIRMA"},
    {"REFERENCE", "Bütün tanımlar https://www.bkgm.com/gloss/ adresinden çevrilmiştir."},
    {"RANGE_1", "0 veya daha fazla"},
    {"RANGE_2", "10 veya daha fazla"},
    {"REQ_GAME", "Gereken Oyun Sayısı"},
    {"WIN_PERCENT", "Kazanma Yüzdesi"},
    {"DEF_GAMMON",
     "Mars, kaybeden oyuncu tek bir pulunu bile toplayamadan biten oyundur. Kazanan, "
     "katlama zarının değerinin iki katı puan alır."},
    {"DEF_BACKGAMMON",
     "Kaybeden oyuncunun marsa ek olarak kırık taş yerinde ya da kazananın iç alanında hâlâ "
     "bir pulu varsa oyun tavla (çifte mars) olur. Kazanan, katlama zarının değerinin üç "
     "katı puan alır."},
    {"DEF_DOUBLING",
     "Katlama zarının yüzlerinde 2, 4, 8, 16, 32 ve 64 yazar. Her oyun, zar ortada ve 64 "
     "üstte, yani değeri 1 iken başlar. Zar atmadan önce bir oyuncu oyunun değerini "
     "katlamayı teklif edebilir. Rakip ya kabul eder, zarı alır ve iki kat değerle oyuna "
     "devam eder ya da reddeder ve oyunu mevcut değerle kaybeder. Bir sonraki katlamayı "
     "yalnızca zarın sahibi teklif edebilir."},
    {"DEF_PIP",
     "Pip, komşu iki hane arasındaki bir adımlık mesafedir. Pip sayınız, pullarınızın "
     "toplanmak için daha gitmesi gereken adımların toplamıdır: 6 numaralı hanenizdeki bir "
     "pul 6 pip, kırık bir pul 25 pip ister. Her iki taraf da oyuna 167 piple başlar."},
    {"DEF_ROLL_DOUBLE",
     "İki zar aynı sayıyı gösterdiğinde çift atmış olursunuz ve bu sayıyı iki yerine dört "
     "kez oynarsınız. 3-3 atan oyuncu dört kez 3 hane ilerler."},
    {"DEF_FAN",
     "Kırık pulunuzu girmek için gereken iki hane de kapalıysa attığınız zar gele olur ve "
     "bütün sıranızı kaybedersiniz."},
    {"DEF_MAKE_POINT",
     "Bir haneye iki ya da daha fazla pulunuzu koyduğunuzda orada kapı almış olursunuz. "
     "Rakibiniz o haneye pul koyamaz; aldığınız her kapı onun yolunu keser."},
    {"DEF_DECISION_DIE",
     "Oyunun başında her oyuncu tek bir zar atar. Aynı sayılar gelirse zarlar yeniden atılır. "
     "Büyük zarı atan oyuncu oyuna başlar ve iki zarın sayılarını oynar."},
    {"DEF_CLOSED_BOARD",
     "İç alandaki altı hanenin hepsi kapı olduğunda okullar tatil olur. Kırık bir pul, "
     "hanelerden biri açılana kadar giremez."},
    {"DEF_SHOT",
     "Taş kırma, rakibin tek başına duran bir pulunu vurma fırsatıdır. Altı hane içindeki "
     "bir pul tek bir sayıyla doğrudan vurulur; daha uzaktaki bir pulu vurmak için zarın iki "
     "sayısını da aynı pulla oynamak gerekir."},
    {"MARKET", "MAĞAZA"},
    {"DEV", "Geliştirici"},
    {"GRAPHICS", "Grafik"},
    {"SOUNDMUSIC", "Ses & Müzik"},
    {"THANKS", "Teşekkürler"},
    {"PLAY_NOW", "HEMEN OYNA"},
    {"WATCH", "İZLE & KAZAN"},
    {"STATS", "İstatistik"},
    {"ASK_BUY", "Bu ürünü %s krediye almak istediğinize emin misiniz?"},
    {"BUY", "SATIN AL"},
    {"NOT_ENOUGH_CHIP", "Bu ürün için yeterli krediniz yok."},
    {"OKAY", "TAMAM"},
    {"SETTINGS", "AYARLAR"},
    {"CHECKER", "PUL"},
    {"BOARD", "TAHTA"},
    {"SPEED", "HIZ"},
    {"DIRECTION", "YÖN"},
    {"SOUND", "SES"},
    {"MUSIC", "MÜZİK"},
    {"DICE", "ZAR"},
    {"PLAYER", "OYUNCU"},
    {"STATISTICS", "İSTATİSTİKLER"},
    {"NO_OF_GAMES", "Oyun Sayısı:"},
    {"NO_OF_WINS", "Galibiyet Sayısı:"},
    {"STANDARD_WINS", "Normal El Galibiyeti:"},
    {"GAMMON_WINS", "Mars Galibiyeti:"},
    {"BACKGAMMON_WINS", "Çifte Mars Galibiyeti:"},
    {"STANDARD_LOSE", "Normal El Yenilgisi:"},
    {"GAMMON_LOSE", "Mars Yenilgisi:"},
    {"BACKGAMMON_LOSE", "Çifte Mars Yenilgisi:"},
    {"NOTIFICATION_1", "Günlük hediyeni hemen al!"},
    {"NOTIFICATION_2", "Günlük hediyeni almayı unutma!"},
    {"SHOP", "Mağaza"},
    {"RN_BRONZE", "BRONZ"},
    {"RN_SILVER", "GÜMÜŞ"},
    {"RN_GOLD", "ALTIN"},
    {"RN_DIAMOND", "ELMAS"},
    {"MORE_XP", "%s fazla XP"},
    {"EG_WIN", "KAZANDINIZ!"},
    {"EG_LOSE", "KAYBETTİNİZ"},
    {"MT_Dice", "Zarlar"},
    {"MT_Checkers", "Pullar"},
    {"MT_Boards", "Tahtalar"},
    // Texts the screens composed themselves: the market's tags, the room's
    // level, the name a player never chose, one new item, the exact balance,
    // the credits list.
    {"SOLD", "ALINDI"},
    {"MB_LEVEL", "%s. Seviye"},
    {"RN_LEVEL", "%s. SEVİYE"},
    {"DEFAULT_NAME", "Oyuncu"},
    {"NEW_ITEM", "+%s YENİ ÜRÜN"},
    {"YOUR_CREDITS", "%s krediniz var"},
    {"CR_TEAM", "Tavla geliştiricileri"},
    {"CR_ART", "Oyun için çizilmiş vektör grafikler"},
    {"CR_FONTS", "Noto yazı tipleri"},
    {"CR_SOUNDS", "Oyun için sentezlenmiş sesler"},
    {"CR_SAMPLES", "Kayıtlı örnek ses yok"},
    {"CR_PLAYERS", "Bütün oyuncular"},
    // The match: a tied opening roll, a roll that cannot be played, why a
    // round ended, the match length.
    {"MSG_TIE", "Zarlar eşit: yeniden atın"},
    {"MSG_NO_MOVE", "Oynanacak hamle yok"},
    {"MSG_RIVAL_NO_MOVE", "Bilgisayar oynayamıyor"},
    {"END_REFUSED_BY_USER", "Katlamayı reddettin: eli bilgisayar kazandı"},
    {"END_REFUSED_BY_RIVAL", "Bilgisayar katlamayı reddetti: eli sen kazandın"},
    {"END_WON_SINGLE", "Eli sen kazandın"},
    {"END_LOST_SINGLE", "Eli bilgisayar kazandı"},
    {"END_WON_GAMMON", "Mars! İki kat puan kazandın"},
    {"END_LOST_GAMMON", "Mars: bilgisayar iki kat puan kazandı"},
    {"END_WON_BACKGAMMON", "Çifte mars! Üç kat puan kazandın"},
    {"END_LOST_BACKGAMMON", "Çifte mars: bilgisayar üç kat puan kazandı"},
    {"MATCH_LENGTH", "%s sayılık maç"},
    // The main menu's back key: leave the game or stay.
    {"ASK_LEAVE", "Oyundan çıkmak istiyor musun?"},
    {"LEAVE", "ÇIK"},
    // Notices about the player's saved progress.
    {"NOTICE_PROGRESS_UNREADABLE",
     "İlerlemenizin bir kısmı okunamadı. Son sağlam kopya kullanıldı."},
    {"NOTICE_SAVING_FAILED", "İlerlemeniz kaydedilemiyor: oyunun klasörü dolu ya da kilitli."},
    {"NOTICE_SAVING_AGAIN", "Kayıt yeniden çalışıyor. İlerlemeniz saklanıyor."},
    // The coach's hints at the table.
    {"HINT", "İPUCU"},
    {"HINT_LOSS_UNIT", "Kaybedilen değer x1000"},
    {"HINT_DOUBLE", "Katla"},
    {"HINT_NO_DOUBLE", "Katlama"},
    {"HINT_TOO_GOOD", "Katlamak için fazla iyi"},
    {"HINT_TAKE", "Kabul et"},
    {"HINT_PASS", "Reddet"},
    {"HINT_FIGURE_NO_DOUBLE", "katlamadan %s"},
    {"HINT_FIGURE_TAKE", "kabulde %s"},
    {"HINT_FIGURE_PASS", "retle %s"},
    {"HINTS_SETTING", "İPUÇLARI"},
    // The statistics' figures: results by level and how the dice fell.
    {"FIGURES_HEADER", "Kazanılan maç · Kazanılan oyun · Kazanma oranı (olası aralık)"},
    {"FIGURES_LEVEL", "Seviye %s"},
    {"FIGURES_FACES", "Yüzler 1-6 (adil: her biri 16,7)"},
    {"FIGURES_DOUBLES", "Çift zarlar (adil: altı atışta bir)"},
    {"FIGURES_ROLLS", "%s atış"},
    {"FIGURES_VERDICT", "Zarlar:"},
    {"DICE_FAIR", "beklendiği kadar adil"},
    {"DICE_UNUSUAL", "olağan dışı"},
    {"DICE_TOO_FEW", "değerlendirmek için atış az"},
    // The statistics' hints used and the player's luck in reviewed games.
    {"HINTS_USED", "Kullanılan İpucu:"},
    {"FIGURES_LUCK", "Şansınız"},
    {"FIGURES_LUCK_REVIEWED", "Şansınız (incelenen oyun: %s)"},
    {"FIGURES_LUCK_PER_GAME", "oyun başına %s"},
    {"FIGURES_LUCK_NONE", "henüz incelenen oyun yok"},
});

}  // namespace

// Called through tableFor in localization.cpp when the language is LANGUAGE_TURKISH. The texts
// behind the view are UTF-8, in which letters such as "İ", "ş" and "ğ" take two bytes, so the
// length of a text in bytes is larger than its number of letters; code that cuts or measures a
// text must not take one byte for one letter. Capitals are stored ready-made, as in "İPUCU",
// because changing case byte by byte cannot turn "i" into "İ". Finding "%s" is not affected, since
// no byte of a longer UTF-8 character equals an ASCII one.
std::span<const TextEntry> turkish() {
    // The conversion to a span copies no rows, and the constant array outlives each caller, so
    // returning a view of it leaves nothing dangling. The length comes from the array's type, so a
    // row added to the table is included without a change here.
    return kTurkish;
}

}  // namespace texts
