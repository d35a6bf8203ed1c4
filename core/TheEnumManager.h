/*
 * Defines the game's enumerations, a table of member names for each, and templates that turn a
 * member into its number or name and a name back into a member. HOLDLINE_ENUM_NAMES ties an enum
 * to its table, and the lookups use the member's value as the index into it. Values therefore
 * start at 0 and run without gaps, and the names stand in the same order. A new member goes at the
 * end of its enum with the next number, and its name at the end of the table. Other headers apply
 * the same macro to enums of their own.
 */
#pragma once
// The game's shared vocabulary. The numbering is binding: saves and content store
// these values (by member name), so members are never reordered.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// Serves only as a scope for the enums. Each has int32_t as its underlying type, so its size is
// the same on every platform.
struct TheEnumManager {
  enum class PLATFROM : int32_t {
    android = 0,
    ios = 1,
    facebook = 2,
    info_default = 3,
  };
  enum class DIFFICUFT : int32_t {
    easy = 0,
    normal = 1,
    nightmare = 2,
  };
  enum class SOLDIER_STATUS : int32_t {
    idie = 0,
    shooting = 1,
    walk = 2,
  };
  // The digit in a name is one more than the value: zombie_1 is 0 and zombie_6 is 5. The spelling
  // of a member is repeated in the name table and is what a stored name is matched against, so
  // spdier_blue can't be respelled without losing the values stored under it.
  enum class ZOMBIE : int32_t {
    zombie_1 = 0,
    zombie_2 = 1,
    zombie_3 = 2,
    zombie_4 = 3,
    zombie_5 = 4,
    zombie_6 = 5,
    dog = 6,
    spdier_blue = 7,
    spider_yellow = 8,
    ruoi = 9,
    muoi = 10,
    boss_mug = 11,
    boss_soldier = 12,
    boss_frog = 13,
  };
  enum class ZOMBIE_STATUS : int32_t {
    moving = 0,
    die = 1,
    attack = 2,
  };
  // Here the C++ spelling and the stored name differ: EnumFromName finds "not" and has no match
  // for "not_".
  enum class KIND_OF_ITEM_FOR_ZOMBIE : int32_t {
    not_ = 0,  // "not" is a C++ operator keyword; its stored name stays "not"
    hat = 1,
    weapon = 2,
    shield = 3,
  };
  // Zero means no hat, so a value-initialized field starts without one; the weapon and shield
  // enums below follow the same pattern.
  enum class HAT_OF_ZOMBIE : int32_t {
    NO_HAT = 0,
    Hat_Ong = 1,
    Hat_MuBaoHiem = 2,
    Hat_MuThep = 3,
    Hat_MuPhot = 4,
    Hat_MatNaGo = 5,
    Hat_Viking = 6,
  };
  // Capitals count in stored names: weapon_GayGo begins with a small letter, its neighbours with a
  // capital.
  enum class WEAPON_OF_ZOMBIE : int32_t {
    NO_WEAPON = 0,
    weapon_GayGo = 1,
    Weapon_ChuyThep = 2,
    Weapon_ChuyGo = 3,
    Weapon_Cole = 4,
  };
  enum class SHIELD_OF_ZOMBIE : int32_t {
    NO_SHIELD = 0,
    shield_wood = 1,
    shield_steel = 2,
  };
  // The support_ members don't follow the order of SUPPORT: here bigbom (11) comes before poison
  // (12), while there poison is 2 and big_bomb 3. Adding 9 to a SUPPORT value would swap those
  // two, so map them case by case.
  enum class POOLING_OBJECT : int32_t {
    bullet = 0,
    exploison_bullet = 1,
    bullet_of_shotgun = 2,
    bullet_of_bazoka = 3,
    blood_of_zombie = 4,
    zombie_blood_exploison = 5,
    bullet_fire = 6,
    smock_of_bazoka = 7,
    main_exploison = 8,
    support_grenade = 9,
    support_freeze = 10,
    support_bigbom = 11,
    support_poison = 12,
    effect_freeze = 13,
    bullet_of_zombie = 14,
    main_exploison_small = 15,
    fire_of_enemies = 16,
    remove_item = 17,
    text_blood = 18,
    freeze_range = 19,
    bullet_bezier_of_zombie = 20,
  };
  // No fixed offset leads from here to the unlock_gun_ members of REWARD: ak47 is 4 and its reward
  // 8, m16 is 5 and its reward 7.
  enum class WEAPON : int32_t {
    colt_python = 0,
    shotgun = 1,
    shotgun2barrel = 2,
    fn_p90 = 3,
    ak47 = 4,
    m16 = 5,
    m134 = 6,
    firegun = 7,
    bazoka = 8,
    stun_gun = 9,
  };
  // The value is one less than the number in the name, so level_1 is 0 and level_7 is 6.
  enum class ITEM_LEVEL : int32_t {
    level_1 = 0,
    level_2 = 1,
    level_3 = 2,
    level_4 = 3,
    level_5 = 4,
    level_6 = 5,
    level_7 = 6,
  };
  // watch_ad_to_free_gem counts as a member too, so a loop up to EnumCount makes seven rounds, not
  // six.
  enum class KIND_OF_IAP : int32_t {
    pack_1 = 0,
    pack_2 = 1,
    pack_3 = 2,
    pack_4 = 3,
    pack_5 = 4,
    pack_6 = 5,
    watch_ad_to_free_gem = 6,
  };
  // REWARD has unlock members for metal and thorn but none for home.
  enum class DEFENSE : int32_t {
    home = 0,
    metal = 1,
    thorn = 2,
  };
  enum class SUPPORT : int32_t {
    grenade = 0,
    freeze = 1,
    poison = 2,
    big_bomb = 3,
  };
  // The digits are part of the name only; nothing here reads an amount out of them. home_defense25
  // and home_defense15 are separate members with the values 10 and 11.
  enum class KIND_OF_UPGRADE : int32_t {
    freeze_time50 = 0,
    freeze_range25 = 1,
    posion_damage50 = 2,
    posion_range25 = 3,
    poision_time25 = 4,
    grenade_damage25 = 5,
    grenade_range25 = 6,
    bigbom_damage25 = 7,
    weapon_damage5 = 8,
    weapon_damage_10 = 9,
    home_defense25 = 10,
    home_defense15 = 11,
    metal_defense25 = 12,
    metal_defense15 = 13,
    thorn_defense25 = 14,
    thorn_defense15 = 15,
    zombie_all_speed10 = 16,
    zombie_infantry_speed20 = 17,
    zombie_airforce_speed20 = 18,
    zombie_damage20 = 19,
  };
  // Two runs follow a pattern. The check-in for day n is 19 + n, from day 1 at 20 to day 36 at 55,
  // and the victory gems are 17 plus the DIFFICUFT value. The last of these is spelled nightmate,
  // unlike nightmare there, so the two match by number and not by name.
  enum class REWARD : int32_t {
    ads_free_gem = 0,
    ads_gift_pack_1 = 1,
    ads_gift_pack_2 = 2,
    ads_gift_pack_3 = 3,
    ads_gift_pack_4 = 4,
    unlock_gun_shotgun = 5,
    unlock_gun_ar15 = 6,
    unlock_gun_m16 = 7,
    unlock_gun_ak47 = 8,
    unlock_gun_glock = 9,
    unlock_gun_double_shotgun = 10,
    unlock_gun_electric = 11,
    unlock_gun_firegun = 12,
    unlock_gun_minigun = 13,
    unlock_gun_bazoka = 14,
    unlock_defense_metal = 15,
    unlock_defense_thorn = 16,
    victory_gem_easy = 17,
    victory_gem_normal = 18,
    victory_gem_nightmate = 19,
    check_in_d1_gem = 20,
    check_in_d2_gem = 21,
    check_in_d3_grenade = 22,
    check_in_d4_gem = 23,
    check_in_d5_freeze = 24,
    check_in_d6_gem = 25,
    check_in_d7_grenade = 26,
    check_in_d8_bigbomb = 27,
    check_in_d9_freeze = 28,
    check_in_d10_gem = 29,
    check_in_d11_bigbomb = 30,
    check_in_d12_gem = 31,
    check_in_d13_grenade = 32,
    check_in_d14_freeze = 33,
    check_in_d15_gem = 34,
    check_in_d16_poison = 35,
    check_in_d17_gem = 36,
    check_in_d18_gem = 37,
    check_in_d19_gem = 38,
    check_in_d20_grenade = 39,
    check_in_d21_freeze = 40,
    check_in_d22_gem = 41,
    check_in_d23_grenade = 42,
    check_in_d24_gem = 43,
    check_in_d25_gem = 44,
    check_in_d26_freeze = 45,
    check_in_d27_poison = 46,
    check_in_d28_gem = 47,
    check_in_d29_grenade = 48,
    check_in_d30_gem = 49,
    check_in_d31_bigbomb = 50,
    check_in_d32_grenade = 51,
    check_in_d33_gem = 52,
    check_in_d34_gem = 53,
    check_in_d35_poison = 54,
    check_in_d36_gem = 55,
  };
};

// End-of-life action of TimeLife.
enum class TYPE : int32_t { Destroy = 0, Active = 1 };

// Member names of an enumeration, indexed by value (for saves, content and logs).
template <class E>
struct EnumNames;

// Use it at global scope, since it specializes the global EnumNames. The primary template is only
// declared, so asking for the names of an enum without a table fails to compile. The array takes
// its length from the names given.
#define HOLDLINE_ENUM_NAMES(E, ...)                            \
  template <>                                                  \
  struct EnumNames<E> {                                        \
    static constexpr std::string_view names[] = {__VA_ARGS__}; \
  };

// Mind the commas in these lists: adjacent string literals join into one. With the comma after
// "hat" gone, the item table would hold "not", "hatweapon", "shield", and the value 2 (weapon)
// would be named "shield".
HOLDLINE_ENUM_NAMES(TheEnumManager::PLATFROM, "android", "ios", "facebook", "info_default")
HOLDLINE_ENUM_NAMES(TheEnumManager::DIFFICUFT, "easy", "normal", "nightmare")
HOLDLINE_ENUM_NAMES(TheEnumManager::SOLDIER_STATUS, "idie", "shooting", "walk")
HOLDLINE_ENUM_NAMES(TheEnumManager::ZOMBIE, "zombie_1", "zombie_2", "zombie_3", "zombie_4", "zombie_5", "zombie_6",
                    "dog", "spdier_blue", "spider_yellow", "ruoi", "muoi", "boss_mug", "boss_soldier", "boss_frog")
HOLDLINE_ENUM_NAMES(TheEnumManager::ZOMBIE_STATUS, "moving", "die", "attack")
HOLDLINE_ENUM_NAMES(TheEnumManager::KIND_OF_ITEM_FOR_ZOMBIE, "not", "hat", "weapon", "shield")
HOLDLINE_ENUM_NAMES(TheEnumManager::HAT_OF_ZOMBIE, "NO_HAT", "Hat_Ong", "Hat_MuBaoHiem", "Hat_MuThep", "Hat_MuPhot",
                    "Hat_MatNaGo", "Hat_Viking")
HOLDLINE_ENUM_NAMES(TheEnumManager::WEAPON_OF_ZOMBIE, "NO_WEAPON", "weapon_GayGo", "Weapon_ChuyThep", "Weapon_ChuyGo",
                    "Weapon_Cole")
HOLDLINE_ENUM_NAMES(TheEnumManager::SHIELD_OF_ZOMBIE, "NO_SHIELD", "shield_wood", "shield_steel")
HOLDLINE_ENUM_NAMES(TheEnumManager::POOLING_OBJECT, "bullet", "exploison_bullet", "bullet_of_shotgun",
                    "bullet_of_bazoka", "blood_of_zombie", "zombie_blood_exploison", "bullet_fire", "smock_of_bazoka",
                    "main_exploison", "support_grenade", "support_freeze", "support_bigbom", "support_poison",
                    "effect_freeze", "bullet_of_zombie", "main_exploison_small", "fire_of_enemies", "remove_item",
                    "text_blood", "freeze_range", "bullet_bezier_of_zombie")
HOLDLINE_ENUM_NAMES(TheEnumManager::WEAPON, "colt_python", "shotgun", "shotgun2barrel", "fn_p90", "ak47", "m16", "m134",
                    "firegun", "bazoka", "stun_gun")
HOLDLINE_ENUM_NAMES(TheEnumManager::ITEM_LEVEL, "level_1", "level_2", "level_3", "level_4", "level_5", "level_6",
                    "level_7")
HOLDLINE_ENUM_NAMES(TheEnumManager::KIND_OF_IAP, "pack_1", "pack_2", "pack_3", "pack_4", "pack_5", "pack_6",
                    "watch_ad_to_free_gem")
HOLDLINE_ENUM_NAMES(TheEnumManager::DEFENSE, "home", "metal", "thorn")
HOLDLINE_ENUM_NAMES(TheEnumManager::SUPPORT, "grenade", "freeze", "poison", "big_bomb")
HOLDLINE_ENUM_NAMES(TheEnumManager::KIND_OF_UPGRADE, "freeze_time50", "freeze_range25", "posion_damage50",
                    "posion_range25", "poision_time25", "grenade_damage25", "grenade_range25", "bigbom_damage25",
                    "weapon_damage5", "weapon_damage_10", "home_defense25", "home_defense15", "metal_defense25",
                    "metal_defense15", "thorn_defense25", "thorn_defense15", "zombie_all_speed10",
                    "zombie_infantry_speed20", "zombie_airforce_speed20", "zombie_damage20")
HOLDLINE_ENUM_NAMES(TheEnumManager::REWARD, "ads_free_gem", "ads_gift_pack_1", "ads_gift_pack_2", "ads_gift_pack_3",
                    "ads_gift_pack_4", "unlock_gun_shotgun", "unlock_gun_ar15", "unlock_gun_m16", "unlock_gun_ak47",
                    "unlock_gun_glock", "unlock_gun_double_shotgun", "unlock_gun_electric", "unlock_gun_firegun",
                    "unlock_gun_minigun", "unlock_gun_bazoka", "unlock_defense_metal", "unlock_defense_thorn",
                    "victory_gem_easy", "victory_gem_normal", "victory_gem_nightmate", "check_in_d1_gem",
                    "check_in_d2_gem", "check_in_d3_grenade", "check_in_d4_gem", "check_in_d5_freeze",
                    "check_in_d6_gem", "check_in_d7_grenade", "check_in_d8_bigbomb", "check_in_d9_freeze",
                    "check_in_d10_gem", "check_in_d11_bigbomb", "check_in_d12_gem", "check_in_d13_grenade",
                    "check_in_d14_freeze", "check_in_d15_gem", "check_in_d16_poison", "check_in_d17_gem",
                    "check_in_d18_gem", "check_in_d19_gem", "check_in_d20_grenade", "check_in_d21_freeze",
                    "check_in_d22_gem", "check_in_d23_grenade", "check_in_d24_gem", "check_in_d25_gem",
                    "check_in_d26_freeze", "check_in_d27_poison", "check_in_d28_gem", "check_in_d29_grenade",
                    "check_in_d30_gem", "check_in_d31_bigbomb", "check_in_d32_grenade", "check_in_d33_gem",
                    "check_in_d34_gem", "check_in_d35_poison", "check_in_d36_gem")
HOLDLINE_ENUM_NAMES(TYPE, "Destroy", "Active")

template <class E>
constexpr int EnumCount() {
  // Counts the names in the table, not the enumerators, so a member without a name lies outside
  // the range that the lookups accept.
  return static_cast<int>(std::size(EnumNames<E>::names));
}

// The member name of a value; "" for a value outside the enumeration.
template <class E>
constexpr std::string_view EnumName(E value) {
  auto i = static_cast<int>(value);
  // A cast can put any int32_t into these enums, so both ends are checked before indexing. ZOMBIE
  // has 14 names: 13 gives "boss_frog", 14 and -1 give an empty view.
  if (i < 0 || i >= EnumCount<E>()) return {};
  // The view points at a string literal and stays valid for the whole run.
  return EnumNames<E>::names[i];
}

// Compares the names one by one, exactly and with case. E can't be deduced from the argument, so
// the caller names it: EnumFromName<TheEnumManager::WEAPON>("ak47") matches at index 4 and returns
// ak47.
template <class E>
std::optional<E> EnumFromName(std::string_view name) {
  for (int i = 0; i < EnumCount<E>(); ++i)
    if (EnumNames<E>::names[i] == name) return static_cast<E>(i);
  // An unknown name stays distinct from the member with value 0, and the caller picks the
  // fallback.
  return std::nullopt;
}

// Scoped enums don't convert to int by themselves; this is the short form of the cast. It checks
// no range and needs no name table.
template <class E>
constexpr int ToInt(E value) {
  return static_cast<int>(value);
}
