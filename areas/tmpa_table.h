/*
 * Lays out a guide window as constants: a resizable frame, two columns of area rows, and the
 * buttons that stand beside them. tmpaTable, last, gathers the three, with spans that view the
 * arrays instead of copying them. Nothing links a button to its row but matching coordinates and
 * the area's name, so an area moved or renamed must be changed in both arrays. A shopping or
 * restaurant box gives the direction and the goods on separate lines, four when the directions
 * differ; the other boxes put both on one line. Strings left out of lines are empty and end the
 * box.
 */
#pragma once

// The tmpa window: Tomei parking areas. Texts exactly as shown, blanks included.

#include "areas/guide_table.h"

namespace tavrino::areas {

// clang-format off
inline constexpr GuideFrame tmpaFrame = {
    "tmpa", "東名パーキングエリア", 9240, 5652, Border::sizable, {255, 255, 192},
    "戻る", {7680, 5040, 975, 255}, {9.6, false}, false,
};

// Both columns hold rows 480 twips apart, with tops from 1200 to 4560, and a row's buttons stand
// 120 higher: 港北 has 1200 here and 1080 in tmpaButtons. Left-hand buttons begin at 3240 and step
// by 360, so the fourth ends at 4320 + 375 = 4695; a fifth would end at 5055, past the right
// column's 5040. The rows use a fixed dark grey, which keeps its contrast with the frame's fixed
// background whatever the system's colours are, while Label19 follows the window-text colour.
// Blanks pad the section names into place, since the font is proportional.
inline constexpr GuideLabel tmpaLabels[] = {
    {"Label1", "＜ＰＡ＞  ＜所在区間＞   ＜サービス＞", {240, 600, 4215, 255}, {11.4, true}, fixedColour(64, 64, 64)},
    {"Label18", "＜ＰＡ＞  ＜所在区間＞   ＜サービス＞", {4920, 600, 4215, 255}, {11.4, true}, fixedColour(64, 64, 64)},
    {"Label19", "共通サービス", {6600, 120, 1575, 255}, {11.4, true}, kWindowText},
    {"Label2", "港北PA      東名川崎 － 横浜", {360, 1200, 2775, 255}, {9.6, false}, fixedColour(64, 64, 64)},
    {"Label3", "中井PA      秦野中井 － 大井松田", {360, 1680, 2895, 255}, {9.6, false}, fixedColour(64, 64, 64)},
    {"Label4", "鮎沢PA      大井松田 － 御殿場", {360, 2160, 2895, 255}, {9.6, false}, fixedColour(64, 64, 64)},
    {"Label5", "駒門PA         御殿場 － 裾野", {360, 2640, 2655, 255}, {9.6, false}, fixedColour(64, 64, 64)},
    {"Label6", "愛鷹PA            沼津 － 富士", {360, 3120, 2535, 255}, {9.6, false}, fixedColour(64, 64, 64)},
    {"Label7", "由比PA            富士 － 清水", {360, 3600, 2655, 255}, {9.6, false}, fixedColour(64, 64, 64)},
    {"Label8", "日本平PA         清水 － 静岡", {360, 4080, 2655, 255}, {9.6, false}, fixedColour(64, 64, 64)},
    {"Label9", "日本坂PA         静岡 － 焼津", {360, 4560, 2535, 255}, {9.6, false}, fixedColour(64, 64, 64)},
    {"Label10", "小笠PA             掛川 － 袋井", {5040, 1200, 2655, 255}, {9.6, false}, fixedColour(64, 64, 64)},
    {"Label11", "磐田原PA          袋井 － 浜松", {5040, 1680, 2535, 255}, {9.6, false}, fixedColour(64, 64, 64)},
    {"Label12", "三方原PA          浜松 － 浜松西", {5040, 2160, 2775, 255}, {9.6, false}, fixedColour(64, 64, 64)},
    {"Label13", "新城PA           三ヶ日 － 豊川", {5040, 2640, 2535, 255}, {9.6, false}, fixedColour(64, 64, 64)},
    {"Label14", "赤塚PA             豊川 － 音羽蒲郡", {5040, 3120, 2895, 255}, {9.6, false}, fixedColour(64, 64, 64)},
    {"Label15", "美合PA       音羽蒲郡 － 岡崎", {5040, 3600, 2775, 255}, {9.6, false}, fixedColour(64, 64, 64)},
    {"Label16", "東郷PA       東名三好 － 名古屋", {5040, 4080, 2895, 255}, {9.6, false}, fixedColour(64, 64, 64)},
    {"Label17", "守山PA          名古屋 － 春日井", {5040, 4560, 2895, 255}, {9.6, false}, fixedColour(64, 64, 64)},
};

// The common services first, then the rows top to bottom, each from left to right.
inline constexpr sisetuButton tmpaButtons[] = {
    {"SSCommand3", "", sisetuSyurui::disabled, {8160, 0, 375, 375}, "共通サービス",
     {"上下線 身障者用駐車手洗い"}},
    {"SSCommand30", "", sisetuSyurui::snackCorner, {8520, 0, 375, 375}, "共通サービス",
     {"上下線 スナックコーナー（由比下り線を除く）"}},
    {"SSCommand1", "港北", sisetuSyurui::shopping, {3240, 1080, 375, 375}, "港北ショッピング",
     {"上り線", "しゅうまい いかかま にくまん あんまん", "下り線", "横浜特製シュウマイ 横浜中華麺 東京あんばーがー"}},
    {"SSCommand2", "港北", sisetuSyurui::restaurant, {3600, 1080, 375, 375}, "港北レストラン",
     {"下り線", "海の幸フライ定食 浜っ子パスタセット 和風ハンバーグ定食"}},
    {"SSCommand4", "港北", sisetuSyurui::fax, {3960, 1080, 375, 375}, "港北ＰＡ",
     {"下り線 ＦＡＸサービス"}},
    {"SSCommand5", "港北", sisetuSyurui::postbox, {4320, 1080, 375, 375}, "港北ＰＡ",
     {"下り線 郵便ポスト"}},
    {"SSCommand6", "中井", sisetuSyurui::shopping, {3240, 1560, 375, 375}, "中井ショッピング",
     {"上り線", "特製明太塩辛", "下り線", "ブルーライト横浜"}},
    {"SSCommand8", "中井", sisetuSyurui::fax, {3600, 1560, 375, 375}, "中井ＰＡ",
     {"下り線 ＦＡＸサービス"}},
    {"SSCommand9", "中井", sisetuSyurui::coinLaundry, {3960, 1560, 375, 375}, "中井ＰＡ",
     {"下り線 コイランドリー"}},
    {"SSCommand10", "中井", sisetuSyurui::coinShower, {4320, 1560, 375, 375}, "中井ＰＡ",
     {"下り線 コインシャワー"}},
    {"SSCommand11", "鮎沢", sisetuSyurui::shopping, {3240, 2040, 375, 375}, "鮎沢ショッピング",
     {"上り線", "草餅（黒蜜入り）", "下り線", "金太郎かまぼこ"}},
    {"SSCommand13", "鮎沢", sisetuSyurui::fax, {3600, 2040, 375, 375}, "鮎沢ＰＡ",
     {"上り線 ＦＡＸサービス"}},
    {"SSCommand14", "鮎沢", sisetuSyurui::coinLaundry, {3960, 2040, 375, 375}, "鮎沢ＰＡ",
     {"上り線 コイランドリー"}},
    {"SSCommand15", "鮎沢", sisetuSyurui::coinShower, {4320, 2040, 375, 375}, "鮎沢ＰＡ",
     {"上り線 コインシャワー"}},
    {"SSCommand7", "駒門", sisetuSyurui::shopping, {3240, 2520, 375, 375}, "駒門ショッピング",
     {"上り線", "ハニーうなパイ", "下り線", "健康茶（アウロン茶）"}},
    {"SSCommand12", "愛鷹", sisetuSyurui::shopping, {3240, 3000, 375, 375}, "愛鷹ショッピング",
     {"上下線", "あじの干物"}},
    {"SSCommand16", "由比", sisetuSyurui::shopping, {3240, 3480, 375, 375}, "由比ショッピング",
     {"上り線", "桜えび しらす釜あげ"}},
    {"SSCommand17", "日本平", sisetuSyurui::shopping, {3240, 3960, 375, 375}, "日本平ショッピング",
     {"上り線", "あべ川もち 茜富士パイ 鯛安さぶれ", "下り線", "清水エスパルスグッズ 天然巣蜜 茶ップリン"}},
    {"SSCommand18", "日本平", sisetuSyurui::restaurant, {3600, 3960, 375, 375}, "日本平レストラン",
     {"上り線", "羽衣 茶そばセット 駿河路御膳", "下り線", "サラダ丼 ねぎとろ丼 こんにゃくラーメン"}},
    {"SSCommand19", "日本平", sisetuSyurui::fax, {3960, 3960, 375, 375}, "日本平ＰＡ",
     {"上下線 ＦＡＸサービス"}},
    {"SSCommand20", "日本平", sisetuSyurui::lottery, {4320, 3960, 375, 375}, "日本平ＰＡ",
     {"上り線 宝くじ売り場"}},
    {"SSCommand21", "日本坂", sisetuSyurui::shopping, {3240, 4440, 375, 375}, "日本坂ショッピング",
     {"上り線", "黒はんぺん", "下り線", "焼津港まぐろ（宅配）"}},
    {"SSCommand22", "小笠", sisetuSyurui::shopping, {8040, 1080, 375, 375}, "小笠ショッピング",
     {"上り線", "うなぎパイ各種", "下り線", "ワサビパイ"}},
    {"SSCommand23", "磐田原", sisetuSyurui::shopping, {8040, 1560, 375, 375}, "磐田原ショッピング",
     {"上下線", "ジュピロサブレ"}},
    {"SSCommand24", "三方原", sisetuSyurui::shopping, {8040, 2040, 375, 375}, "三方原ショッピング",
     {"上り線", "浜名湖清月", "下り線", "うなぎパイ各種"}},
    {"SSCommand25", "新城", sisetuSyurui::shopping, {8040, 2520, 375, 375}, "新城ショッピング",
     {"上り線", "うなぎパイ", "下り線", "ちくわ"}},
    {"SSCommand26", "赤塚", sisetuSyurui::shopping, {8040, 3000, 375, 375}, "赤塚ショッピング",
     {"上り線", "五平餅ふるさと", "下り線", "焼ちくわ"}},
    {"SSCommand27", "美合", sisetuSyurui::shopping, {8040, 3480, 375, 375}, "美合ショッピング",
     {"上り線", "赤だし八丁味噌", "下り線", "べっぴんじゃん（和菓子）"}},
    {"SSCommand28", "東郷", sisetuSyurui::shopping, {8040, 3960, 375, 375}, "東郷ショッピング",
     {"上り線", "ういろう", "下り線", "半生手作りきしめん"}},
    {"SSCommand29", "守山", sisetuSyurui::shopping, {8040, 4440, 375, 375}, "守山ショッピング",
     {"上り線", "半生味噌煮込みきしめん", "下り線", "道風ういろう"}},
};
// clang-format on

inline constexpr GuideTable tmpaTable = {tmpaFrame, tmpaLabels, tmpaButtons};

}  // namespace tavrino::areas
