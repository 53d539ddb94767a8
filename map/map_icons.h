#pragma once

// The service-area and parking-area icons of the map: the picture, road, kind, place,
// and the text and title of the box a click opens.

#include <array>

#include "map/map_types.h"

namespace tavrino {

// clang-format off
inline constexpr std::array<AreaIcon, 48> kAreaIcons = {{
    { 1, Road::Chuo, AreaKind::PA, {8880, 3600}, "石川ＰＡ （国立府中 八王子 間）", "ＰＡ情報"},
    { 2, Road::Chuo, AreaKind::PA, {8040, 3480}, "藤野ＰＡ（相模湖 上野原 間）", "ＰＡ情報"},
    { 3, Road::Chuo, AreaKind::SA, {7680, 3480}, "談合坂ＳＡ （上野原 大月 間）", "ＳＡ情報"},
    { 4, Road::Chuo, AreaKind::PA, {6960, 3600}, "谷村ＰＡ（都留 河口湖 間）", "ＰＡ情報"},
    { 5, Road::Chuo, AreaKind::PA, {7080, 3360}, "初狩ＰＡ（大月ＪＣＴ 勝沼 間）", "ＰＡ情報"},
    { 6, Road::Chuo, AreaKind::PA, {6840, 3360}, "釈迦堂ＰＡ（勝沼 一宮御坂 間）", "ＰＡ情報"},
    { 7, Road::Chuo, AreaKind::PA, {6600, 3360}, "境川ＰＡ（一宮御坂 甲府南 間）", "ＰＡ情報"},
    { 8, Road::Chuo, AreaKind::SA, {6120, 3240}, "双葉ＳＡ （甲府昭和 韮崎 間）", "ＳＡ情報"},
    { 9, Road::Chuo, AreaKind::PA, {6000, 2760}, "八ヶ岳ＰＡ（長坂 小淵沢 間）", "ＰＡ情報"},
    {10, Road::Chuo, AreaKind::PA, {5520, 2280}, "中央道原ＰＡ（諏訪南 諏訪 間）", "ＰＡ情報"},
    {11, Road::Chuo, AreaKind::SA, {5280, 2160}, "諏訪湖ＳＡ （諏訪 岡谷ＪＣＴ 間）", "ＳＡ情報"},
    {12, Road::Chuo, AreaKind::PA, {5040, 1920}, "みどり湖ＰＡ（岡谷 塩尻 間）", "ＰＡ情報"},
    {13, Road::Chuo, AreaKind::SA, {4920, 1320}, "梓川ＳＡ （松本 豊科 間）", "ＳＡ情報"},
    {14, Road::Chuo, AreaKind::PA, {5400, 1080}, "築北ＰＡ（豊科 麻績 間）", "ＰＡ情報"},
    {15, Road::Chuo, AreaKind::SA, {5640,  840}, "姨捨ＳＡ （麻績 更埴 間）", "ＳＡ情報"},
    {16, Road::Chuo, AreaKind::PA, {5880,  720}, "松代ＰＡ（更埴 長野 間）", "ＰＡ情報"},
    {17, Road::Chuo, AreaKind::PA, {5040, 2160}, "辰野ＰＡ（岡谷ＪＣＴ 伊北 間）", "ＰＡ情報"},
    {18, Road::Chuo, AreaKind::PA, {4800, 2400}, "小黒川ＰＡ（伊那 駒ヶ根 間）", "ＰＡ情報"},
    {19, Road::Chuo, AreaKind::SA, {4560, 2640}, "駒ヶ岳ＳＡ （駒ヶ根 松川 間）", "ＳＡ情報"},
    {20, Road::Chuo, AreaKind::PA, {4200, 3000}, "阿智ＰＡ（飯田 園原 間）", "ＰＡ情報"},
    {21, Road::Chuo, AreaKind::PA, {3720, 3000}, "神坂ＰＡ（園原 中津川 間）", "ＰＡ情報"},
    {22, Road::Chuo, AreaKind::SA, {3480, 3000}, "恵那峡ＳＡ （中津川 恵那 間）", "ＳＡ情報"},
    {23, Road::Chuo, AreaKind::PA, {3240, 3000}, "屏風山ＰＡ（恵那 瑞浪 間）", "ＰＡ情報"},
    {24, Road::Chuo, AreaKind::PA, {2760, 3120}, "虎渓山ＰＡ（土岐 多治見 間 上り線）", "ＰＡ情報"},
    {25, Road::Chuo, AreaKind::PA, {2520, 3240}, "内津峠ＰＡ（多治見 小牧東 間）", "ＰＡ情報"},
    {28, Road::Chuo, AreaKind::PA, {6480,  480}, "小布施ＰＡ（須坂 中野 間）", "ＰＡ情報"},
    {29, Road::Tomei, AreaKind::PA, {9000, 4080}, "港北ＰＡ（川崎 横浜 間）", "ＰＡ情報"},
    {30, Road::Tomei, AreaKind::SA, {8640, 4200}, "海老名ＳＡ（横浜 厚木 間）", "ＳＡ情報"},
    {31, Road::Tomei, AreaKind::PA, {8160, 4440}, "仲井ＰＡ（秦野仲井 大井松田 間）", "ＰＡ情報"},
    {32, Road::Tomei, AreaKind::PA, {7920, 4440}, "鮎沢ＰＡ（大井松田 御殿場 間）", "ＰＡ情報"},
    {33, Road::Tomei, AreaKind::SA, {7680, 4560}, "足柄ＳＡ（大井松田 御殿場 間）", "ＳＡ情報"},
    {34, Road::Tomei, AreaKind::PA, {7440, 4560}, "駒門ＰＡ（御殿場 裾野 間）", "ＰＡ情報"},
    {35, Road::Tomei, AreaKind::PA, {7080, 4680}, "愛鷹ＰＡ（沼津 富士 間）", "ＰＡ情報"},
    {36, Road::Tomei, AreaKind::SA, {6600, 4560}, "富士川ＳＡ（富士 清水 間）", "ＳＡ情報"},
    {37, Road::Tomei, AreaKind::PA, {6360, 4680}, "由比ＰＡ（富士 清水 間）", "ＰＡ情報"},
    {38, Road::Tomei, AreaKind::PA, {6120, 4920}, "日本平ＰＡ（清水 静岡 間）", "ＰＡ情報"},
    {39, Road::Tomei, AreaKind::PA, {5760, 5160}, "日本坂ＰＡ（静岡 焼津 間）", "ＰＡ情報"},
    {40, Road::Tomei, AreaKind::SA, {5280, 5640}, "牧之原ＳＡ（吉田 相良牧之原 間）", "ＳＡ情報"},
    {41, Road::Tomei, AreaKind::PA, {4800, 5520}, "小笠ＰＡ（掛川 袋井 間）", "ＰＡ情報"},
    {42, Road::Tomei, AreaKind::PA, {4560, 5400}, "磐田原ＰＡ（袋井 浜松 間）", "ＰＡ情報"},
    {43, Road::Tomei, AreaKind::PA, {4200, 5400}, "三方原ＰＡ（浜松 浜松西 間）", "ＰＡ情報"},
    {44, Road::Tomei, AreaKind::SA, {3840, 5400}, "浜名湖ＳＡ（浜松西 三ヶ日 間）", "ＳＡ情報"},
    {45, Road::Tomei, AreaKind::PA, {3600, 5160}, "新城ＰＡ（三ヶ日 豊川 間）", "ＰＡ情報"},
    {46, Road::Tomei, AreaKind::PA, {3360, 5040}, "赤塚ＰＡ（豊川 音羽蒲郡 間）", "ＰＡ情報"},
    {47, Road::Tomei, AreaKind::PA, {3120, 4680}, "美合ＰＡ（音羽蒲郡 岡崎 間）", "ＰＡ情報"},
    {48, Road::Tomei, AreaKind::SA, {2880, 4440}, "上郷ＳＡ（岡崎 豊田 間）", "ＳＡ情報"},
    {49, Road::Tomei, AreaKind::PA, {2520, 4080}, "東郷ＰＡ（東名三好 名古屋 間）", "ＰＡ情報"},
    {50, Road::Tomei, AreaKind::PA, {2280, 3720}, "守山ＰＡ（名古屋 春日井 間）", "ＰＡ情報"},
}};
// clang-format on

}  // namespace tavrino
