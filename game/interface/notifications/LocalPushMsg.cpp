/*
 * Builds the batch of local notifications for one launch. The message indices are shuffled and the
 * first kCount of them are paired with delivery times that depend only on the position in the
 * draw, so the texts vary while the timetable stays the same. The results are added to the list
 * shared through MobileNotificationRegister; nothing is scheduled here.
 */
#include "game/interface/notifications/LocalPushMsg.h"

#include <numeric>
#include <string>

#include "framework/app/notifications/MobileNotificationRegister.h"
#include "framework/util/CollectionExtensions.h"

using Orrivane::Core::MobileNotificationRegister;

const std::array<std::pair<std::string_view, std::string_view>, 20> LocalPushMsg::Messages = {{
    {"😡The attraction line is full !🤬", "🥲Don't let your visitors leave!🥲"},
    {"😈There is no free passes!😈", "🚀No free passes, but unforgettable rides await!🚀"},
    {"🪅Park is Ready!🪅",
     "👨\u200D👩\u200D👧\u200D👦Prepare to welcome your visitors!👨\u200D👩\u200D👧\u200D👦"},
    {"🦹\u200D♂️Who is that person?🦹\u200D♂️", "😎Watch out! A mysterious visitor has arrived!😎"},
    {"💰Huge Cash! Collect Now!💵", "🎮Claim your rewards now!🎮"},
    {"🚀Jubilora!🥳", "😎Your park has been voted the most amazing park in the world!"},
    {"👨\u200D👩\u200D👧\u200D👦Too Many Guests Here", "🛝We need new attractions now!"},
    {"🤢Excuse me, boss…🤮💩", "You might want to hire a cleaner ASAP!🧹😅"},
    {"🚨Help! The ride’s broken down!🎢",
     "👨\u200D👩\u200D👧\u200D👦A lot of visitors are stuck floating in mid-air!🚨🎢"},
    {"Voted most thrilling park!😎", "But... uh, we only have a carousel for now...🎠😅"},
    {"🫡Just a suggestion, boss:", "How about we raise the entrance fee a bit? 💸😉"},
    {"⚠️Fix the broken attraction!🛠️", "👨\u200D👩\u200D👧\u200D👦Visitors are waiting too long!⌛"},
    {"🧑\u200D💼 Are you ready to be an owner?🎫", "No, I'm not. Are you?😎"},
    {"🙍\u200D♂️Workers Need a Boss!", "🧑\u200D💼Come and operate your own park!🎈⛲"},
    {"💓Guests miss you, boss!", "👨\u200D👩\u200D👧\u200D👦Not that we do… or anything. 😏👀"},
    {"A tornado’s coming!🌪️", "But no worries… There’s not a single guest here! 🌪️😅"},
    {"😺 Create Memories 🥰", "🎈Build unforgettable moments in our park!👨\u200D👩\u200D👧\u200D👦"},
    {"🎁Get Rewards!", "⭐You can build a new roller coster!😎"},
    {"🦸 A special guest here!", "💸 Come and meet a special guest"},
    {"🚀 Park is Ready!", "Oh, wait… sorry, not quite yet. 😅"},
}};

platform::DateTime LocalPushMsg::DeliveryTime(int position, platform::DateTime now) {
    // The first two count from the launch itself: a launch on Monday at 09:00 gives Monday 12:00
    // and Monday 21:00.
    if (position == 0) {
        return now.AddHours(3);
    }
    if (position == 1) {
        return now.AddHours(12);
    }
    // Date() drops the time of day, so the later deliveries fall at fixed hours whenever the game
    // was started.
    const platform::DateTime noon = now.Date().AddDays(1).AddHours(12);
    // Positions 2 to 8 give seven noons in a row: for a Monday launch, Tuesday up to the next
    // Monday.
    if (position <= 8) {
        return noon.AddDays(position - 2);
    }
    // From position 9 on, one comes every second day at 18:00: position 9 is three days after the
    // launch day and position 14 is thirteen days after it.
    return noon.AddHours(6).AddDays(2 * (position - 8));
}

void LocalPushMsg::RegistMobileNotifications() {
    std::array<int, Messages.size()> draw{};
    // Shuffling the indices 0 to 19 and taking the first fifteen means no message comes twice in
    // one batch.
    std::iota(draw.begin(), draw.end(), 0);
    Orrivane::Util::CollectionExtensions::ShuffleIntArray(draw);
    // Read once, so that the whole batch is timed from the same moment.
    const platform::DateTime now = platform::DateTime::Now();
    for (int position = 0; position < kCount; ++position) {
        const auto& [title, body] = Messages.at(static_cast<std::size_t>(draw.at(position)));
        // Entries are added without clearing the list, so a second call would put another fifteen
        // behind the first.
        MobileNotificationRegister::notificationMessageList.push_back(
            {std::string(title), std::string(body), DeliveryTime(position, now)});
    }
}
