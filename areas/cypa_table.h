/*
 * Holds one window's contents as compile-time data: a frame, an array of labels and an array of
 * buttons, joined at the end by a GuideTable. The table keeps spans into the two arrays, so they
 * must come before it, and a row added to either is counted by itself. A button is tied to its
 * area's row only by its place: its top is 120 twips above the label's, as 1080 against 1200 for
 * 石川. boxLines stops at the first empty string, so a box's lines must be filled without a gap,
 * five at most.
 */
#pragma once

// The cypa window: Chuo parking areas. Texts exactly as shown, blanks included.

#include "areas/guide_table.h"

namespace tavrino::areas {

// clang-format off
inline constexpr GuideFrame cypaFrame = {
    "cypa", "中央パーキングエリア", 9528, 6396, Border::fixedDialog, {192, 255, 255},
    "戻る", {7920, 6000, 975, 255}, {9.6, false}, false,
};

// Rows are 480 twips apart from 1200 down, in columns at 600 and 5160; a row moved here needs its
// buttons moved by the same amount in cypaButtons. In the left column the buttons start at 3480
// and step by 360: with a width of 375 neighbours overlap by 15, and a fourth ends at 4560 + 375 =
// 4935, short of the right column. The font is proportional, so the runs of blanks inside a text
// decide where the section's name starts. Label22 stays black through fixedColour, while the
// kWindowText rows follow the system's colour.
inline constexpr GuideLabel cypaLabels[] = {
    {"Label1", "＜ＰＡ＞  ＜所在区間＞   ＜サービス＞", {480, 600, 4215, 255}, {11.4, true}, fixedColour(64, 64, 64)},
    {"Label23", "＜ＰＡ＞  ＜所在区間＞   ＜サービス＞", {5040, 600, 4215, 255}, {11.4, true}, fixedColour(64, 64, 64)},
    {"Label22", "共通サービス", {6720, 120, 1575, 255}, {11.4, true}, fixedColour(0, 0, 0)},
    {"Label2", "石川P.A              国立 - 八王子", {600, 1200, 2775, 255}, {9, false}, kWindowText},
    {"Label3", "藤野P.A           相模湖 - 上野原", {600, 1680, 2775, 255}, {9, false}, kWindowText},
    {"Label4", "谷村P.A              都留 - 河口湖", {600, 2160, 2655, 255}, {9, false}, kWindowText},
    {"Label5", "初狩P.A              大月 - 勝沼", {600, 2640, 2535, 255}, {9, false}, kWindowText},
    {"Label6", "釈迦堂P.A           勝沼 - 一宮御坂", {600, 3120, 2895, 255}, {9, false}, kWindowText},
    {"Label7", "境川P.A        一宮御坂 - 甲府南", {600, 3600, 2895, 255}, {9, false}, kWindowText},
    {"Label8", "八ヶ岳P.A            長坂 - 小淵沢", {600, 4080, 2895, 255}, {9, false}, kWindowText},
    {"Label9", "中央道原P.A     諏訪南 - 諏訪", {600, 4560, 2895, 255}, {9, false}, kWindowText},
    {"Label10", "みどり湖P.A         岡谷 - 塩尻", {600, 5040, 3015, 255}, {9, false}, kWindowText},
    {"Label11", "築北P.A              豊科 - 麻績", {600, 5520, 2895, 255}, {9, false}, kWindowText},
    {"Label12", "松代P.A             更埴 - 長野", {5160, 1200, 2775, 255}, {9, false}, kWindowText},
    {"Label21", "小布施P.A 須坂長野東 - 信州中野", {5160, 1680, 2775, 255}, {9, false}, kWindowText},
    {"Label13", "辰野P.A             岡谷 - 伊北", {5160, 2160, 2775, 255}, {9, false}, kWindowText},
    {"Label14", "小黒川P.A          伊那 - 駒ヶ根", {5160, 2640, 2775, 255}, {9, false}, kWindowText},
    {"Label15", "座光寺P.A          松川 - 飯田", {5160, 3120, 2775, 255}, {9, false}, kWindowText},
    {"Label16", "阿智P.A             飯田 - 園原", {5160, 3600, 2775, 255}, {9, false}, kWindowText},
    {"Label17", "神坂P.A             園原 - 中津川", {5160, 4080, 2775, 255}, {9, false}, kWindowText},
    {"Label18", "屏風山P.A          恵那 - 瑞浪", {5160, 4560, 2775, 255}, {9, false}, kWindowText},
    {"Label19", "虎渓山P.A          土岐 - 多治見", {5160, 5040, 2775, 255}, {9, false}, kWindowText},
    {"Label20", "内津峠P.A       多治見 - 小牧東", {5160, 5520, 2775, 255}, {9, false}, kWindowText},
};

// The common services first, then the rows top to bottom, each from left to right.
inline constexpr sisetuButton cypaButtons[] = {
    {"SSCommand28", "", sisetuSyurui::disabled, {8280, 0, 375, 375}, "共通サービス",
     {"上下線 身障者用駐車手洗い（内津峠下り線を除く）"}},
    {"SSCommand29", "", sisetuSyurui::snackCorner, {8640, 0, 375, 375}, "共通サービス",
     {"上下線 スナックコーナー（筑北 座光寺 内津峠（上り線）を除く）"}},
    {"SSCommand1", "石川", sisetuSyurui::shopping, {3480, 1080, 375, 375}, "石川ショッピング",
     {"上り線", "あんころ餅 都饅頭 釜飯", "下り線", "高幡饅頭 葵千人 多摩だより"}},
    {"SSCommand2", "石川", sisetuSyurui::restaurant, {3840, 1080, 375, 375}, "石川レストラン",
     {"上り線", "特製ローストンカツ 水晶麺 すき焼き丼定食", "下り線", "桜海老天ぷらうどん あなご天うどん お好み焼き"}},
    {"SSCommand3", "石川", sisetuSyurui::babyBed, {4200, 1080, 375, 375}, "石川ＰＡ",
     {"上り線 ベビーベッド"}},
    {"SSCommand4", "石川", sisetuSyurui::fax, {4560, 1080, 375, 375}, "石川ＰＡ",
     {"上り線 ＦＡＸサービス"}},
    {"SSCommand5", "藤野", sisetuSyurui::shopping, {3480, 1560, 375, 375}, "藤野ショッピング",
     {"上り線", "信玄餅", "下り線", "健康食品いわしにぼし粉末"}},
    {"SSCommand6", "谷村", sisetuSyurui::shopping, {3480, 2040, 375, 375}, "谷村ショッピング",
     {"上り線", "信玄餅", "下り線", "鳴沢菜"}},
    {"SSCommand7", "初狩", sisetuSyurui::shopping, {3480, 2520, 375, 375}, "初狩ショッピング",
     {"上り線", "信玄ほうとう鍋", "下り線", "笹子餅"}},
    {"SSCommand8", "釈迦堂", sisetuSyurui::shopping, {3480, 3000, 375, 375}, "釈迦堂ショッピング",
     {"上下線", "釈迦堂最中"}},
    {"SSCommand9", "境川", sisetuSyurui::shopping, {3480, 3480, 375, 375}, "境川ショッピング",
     {"上り線", "信玄ほうとう鍋", "下り線", "健康食品いわしにぼし粉末"}},
    {"SSCommand10", "八ヶ岳", sisetuSyurui::shopping, {3480, 3960, 375, 375}, "八ヶ岳ショッピング",
     {"上下線", "信玄ほうとう鍋"}},
    {"SSCommand11", "八ヶ岳", sisetuSyurui::gasStation, {3840, 3960, 375, 375}, "八ヶ岳給油所",
     {"下り線 コスモ石油"}},
    {"SSCommand12", "中央道原", sisetuSyurui::shopping, {3480, 4440, 375, 375}, "中央道原ショッピング",
     {"上り線", "新聞そば", "下り線", "信玄餅"}},
    {"SSCommand13", "みどり湖", sisetuSyurui::shopping, {3480, 4920, 375, 375}, "みどり湖ショッピング",
     {"上り線", "お一人さま栗かのこ", "下り線", "切り餅"}},
    {"SSCommand14", "松代", sisetuSyurui::shopping, {7920, 1080, 375, 375}, "松代ショッピング",
     {"上り線", "わり杏", "下り線", "長芋"}},
    {"SSCommand15", "松代", sisetuSyurui::gasStation, {8280, 1080, 375, 375}, "松代給油所",
     {"上り線 出光興産"}},
    {"SSCommand16", "小布施", sisetuSyurui::shopping, {7920, 1560, 375, 375}, "小布施ショッピング",
     {"上り線", "小布施ふく餅", "下り線", "小布施落雁"}},
    {"SSCommand17", "辰野", sisetuSyurui::shopping, {7920, 2040, 375, 375}, "辰野ショッピング",
     {"上り線", "お多福豆", "下り線", "龍渓石硯"}},
    {"SSCommand18", "小黒川", sisetuSyurui::shopping, {7920, 2520, 375, 375}, "小黒川ショッピング",
     {"上り線", "五平餅", "下り線", "合鴨の薫製"}},
    {"SSCommand19", "阿智", sisetuSyurui::shopping, {7920, 3480, 375, 375}, "阿智ショッピング",
     {"上り線", "ゆべし", "下り線", "野沢菜"}},
    {"SSCommand20", "阿智", sisetuSyurui::gasStation, {8280, 3480, 375, 375}, "阿智給油所",
     {"下り線 昭和シェル石油"}},
    {"SSCommand21", "神坂", sisetuSyurui::shopping, {7920, 3960, 375, 375}, "神坂ショッピング",
     {"上り線", "栗きんとん", "下り線", "信州大根"}},
    {"SSCommand22", "屏風山", sisetuSyurui::shopping, {7920, 4440, 375, 375}, "屏風山ショッピング",
     {"上り線", "およねさん（菊芋のつけもの）", "下り線", "からすみ"}},
    {"SSCommand23", "虎渓山", sisetuSyurui::shopping, {7920, 4920, 375, 375}, "虎渓山ショッピング",
     {"上り線のみ", "柿ようかん"}},
    {"SSCommand24", "虎渓山", sisetuSyurui::gasStation, {8280, 4920, 375, 375}, "虎渓山給油所",
     {"上り線 昭和シェル"}},
    {"SSCommand25", "内津峠", sisetuSyurui::shopping, {7920, 5400, 375, 375}, "内津峠ショッピング",
     {"下り線", "野沢菜がんこ親父"}},
    {"SSCommand26", "内津峠", sisetuSyurui::gasStation, {8280, 5400, 375, 375}, "内津峠給油所",
     {"下り線 キグナス石油"}},
    {"SSCommand27", "内津峠", sisetuSyurui::carWash, {8640, 5400, 375, 375}, "内津峠ＰＡ",
     {"下り線 コイン洗車機"}},
};
// clang-format on

inline constexpr GuideTable cypaTable = {cypaFrame, cypaLabels, cypaButtons};

}  // namespace tavrino::areas
