/*
 * Adds a fixed amount of the currency chosen in type to the shared player record on each click,
 * through the record's setters.
 */
#include "game/interface/cheat/MoneyCheat.h"

#include "game/data/boot/DataManager.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"

namespace TALMERIX::Cheats {

using DB::DataManager;
using DB::GoodsType;

namespace {

constexpr float kMoney = 1000.0f;
constexpr float kTickets = 10.0f;
constexpr float kCandy = 10.0f;

}  // namespace

void MoneyCheat::OnClickButton() {
    if (!EnableCheat) {
        return;
    }
    // It has to be a reference: a copy would take the new balance and lose it when the method
    // returns.
    DB::User& user = DataManager::user;
    switch (type) {
        case GoodsType::Candy:
            // The setters take the new total, not the increase, so 5 candy are written back as 15.
            user.set_Candy(user.Candy() + kCandy);
            break;
        case GoodsType::PassTicket:
            user.set_PassTicket(user.PassTicket() + kTickets);
            break;
        case GoodsType::Gold:
            user.set_StageMoney(user.StageMoney() + kMoney);
            break;
        case GoodsType::Video:
            break;
    }
    platform::Log::Info("MoneyCheat");
}

void MoneyCheat::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("EnableCheat", EnableCheat);
    visitor.Field("type", type);
}

}  // namespace TALMERIX::Cheats
