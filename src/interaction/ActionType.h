/*
 * Defines the actions as 32-bit values and pairs each value with its text name in a specialisation
 * of EnumNames. A new action needs an unused number here and a row in that table.
 */
#pragma once
#include <cstdint>
#include <utility>

#include "platform/scene/EnumNames.h"

namespace pc {

/// The action a hot-spot starts. The numbers are stored in the scenes' hot-spots; never renumber.
enum class ActionType : std::int32_t {
    // Also the value a hot-spot holds when its document sets no action, since ActionButton
    // initialises m_ActionType with it.
    Shoot = 0,
    Fat = 1,
    Fruit = 2,
    Barbecue = 3,
    Soup = 4,
    Sleep = 5,
    Window = 6,
    Wash = 7,
    Cloth = 8,
    Dog = 9,
    HorseEat = 10,
    HorseWash = 11,
    DunPai = 12,
    FuTou = 13,
    Jian = 14,
    Shoes1 = 15,
    Shoes2 = 16,
    Shoes3 = 17,
    Head1 = 18,
    Head2 = 19,
    Head3 = 20,
    LianJian = 21,
    // The table spells this name with the same capital I, so enumerator and text have to change
    // together.
    SheJIan = 22,
    Horse = 23,
    Exit = 24,
};

// Each row carries its own value, so a name belongs to the value beside it and not to its position
// in the table.
template <>
struct EnumNames<ActionType> {
    static constexpr std::pair<ActionType, const char*> items[] = {
        {ActionType::Shoot, "Shoot"},       {ActionType::Fat, "Fat"},           {ActionType::Fruit, "Fruit"},
        {ActionType::Barbecue, "Barbecue"}, {ActionType::Soup, "Soup"},         {ActionType::Sleep, "Sleep"},
        {ActionType::Window, "Window"},     {ActionType::Wash, "Wash"},         {ActionType::Cloth, "Cloth"},
        {ActionType::Dog, "Dog"},           {ActionType::HorseEat, "HorseEat"}, {ActionType::HorseWash, "HorseWash"},
        {ActionType::DunPai, "DunPai"},     {ActionType::FuTou, "FuTou"},       {ActionType::Jian, "Jian"},
        {ActionType::Shoes1, "Shoes1"},     {ActionType::Shoes2, "Shoes2"},     {ActionType::Shoes3, "Shoes3"},
        {ActionType::Head1, "Head1"},       {ActionType::Head2, "Head2"},       {ActionType::Head3, "Head3"},
        {ActionType::LianJian, "LianJian"}, {ActionType::SheJIan, "SheJIan"},   {ActionType::Horse, "Horse"},
        {ActionType::Exit, "Exit"}};
};

}  // namespace pc
