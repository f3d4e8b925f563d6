#include "tests/support/ParkDriver.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>

#include "game/characters/avatar/Player.h"
#include "game/characters/avatar/UIJoystick.h"
#include "game/characters/stacks/PlayerObjectTransportation.h"
#include "game/characters/stacks/Trashes.h"
#include "game/data/boot/DataManager.h"
#include "game/interface/ProductionManager.h"
#include "game/interface/upgrade/PlayerUpgradeUI.h"
#include "game/park/TriggerManager.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/Facility.h"
#include "game/park/facilities/FacilityManager.h"
#include "game/park/facilities/ServeTrigger.h"
#include "game/park/income/BuildingMoneySpawner.h"
#include "game/park/maintenance/MaintenanceSystem.h"
#include "game/park/maintenance/MaintenanceTrigger.h"
#include "game/park/pads/MoneyTrigger.h"
#include "game/park/rides/PlayerRideAttractionTrigger.h"
#include "game/park/shops/FoodShop.h"
#include "game/park/shops/GoodsShop.h"
#include "game/park/shops/GoodsStorageTrigger.h"
#include "game/park/shops/SnackShop.h"
#include "game/park/shops/SnackShopTable.h"
#include "game/park/stars/LevelUp.h"
#include "game/park/trash/TrashBox.h"
#include "platform/core/input/Input.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/GameObject.h"
#include "platform/nav/NavMesh.h"
#include "platform/physics/Collider.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/widgets/Button.h"
#include "tests/support/ScreenTap.h"
#include "tests/support/StickSteering.h"
#include "tests/support/UpgradeSelector.h"

namespace testing_support {

namespace {

using TALMERIX::TrashType;
using TALMERIX::Azurel::TriggerManager;
using TALMERIX::Component::GameObjects::Buildings::Building;
using TALMERIX::Component::GameObjects::Buildings::BuildingMoneySpawner;
using TALMERIX::Component::Players::Player;
using TALMERIX::Component::Stackable::Trashes;
using TALMERIX::Component::UI::FacilityUpgradeUI;

// How close the avatar must come to a path's turn before it heads for the next, and to the goal itself.
constexpr float kTurnReach = 0.5f;
constexpr float kGoalReach = 0.3f;
// The player gives up a walk that gains nothing for this long, and any walk after this long.
constexpr float kStuckSeconds = 1.0f;
// Steps aside when stuck: at most this many, each side in turn, the first this long.
constexpr int kMostDetours = 6;
constexpr float kDetourSeconds = 1.0f;
constexpr float kLongestWalk = 60.0f;
// A goal the avatar could not reach is tried again after this long.
constexpr float kRetrySeconds = 90.0f;
// How far the avatar steps off a pad it already stands on, to step on afresh.
constexpr float kStepOff = 2.5f;
// How far a passing avatar keeps from a ride's avatar pad.
constexpr float kRidePadClearance = 2.2f;
// What the buttons that close a window or go on past it are called, in the order a player prefers them.
constexpr std::array<const char*, 8> kGoOnWords = {"ok",    "close", "confirm", "continue",
                                                   "claim", "next",  "later",   "skip"};
// A pad drains its price in a second of standing; the player waits a little longer.
constexpr float kPayStand = 2.5f;
// Seconds the player stands at a storage hub beyond the boxes' own hand-over, and at a snack table
// waiting for an order.
constexpr float kBoxStand = 2.0f;
constexpr float kOfferStand = 20.0f;
// A goods shop with fewer boxes stored than this runs low.
constexpr int kLowStock = 3;
// Frames the avatar may stay frozen (camera tours, rides) before the play counts as frozen.
constexpr int kLongestFreeze = 60 * 120;
// Frames a player waits for an open window's button to take their finger.
constexpr int kTapWaitFrames = 60 * 3;

bool Shown(const platform::Component& component) {
    return component.gameObject().activeInHierarchy();
}

// Where a component's volume lies: the centre of its collider when it has one, else its position.
platform::Vector3 Spot(const platform::Component& component) {
    if (const auto* volume = component.gameObject().GetComponent<platform::Collider>()) {
        platform::Vector3 centre = volume->bounds().center;
        centre.y = component.transform().position().y;
        return centre;
    }
    return component.transform().position();
}

platform::Vector3 AvatarAt() {
    return Player::Instance().transform().position();
}

float FlatDistance(platform::Vector3 a, platform::Vector3 b) {
    platform::Vector3 way = b - a;
    way.y = 0.0f;
    return way.magnitude();
}

float Money() {
    return TALMERIX::DB::DataManager::user.StageMoney();
}

template <typename T>
std::vector<T*> ShownOfType() {
    std::vector<T*> shown;
    for (T* found : platform::Object::FindObjectsOfType<T>()) {
        if (Shown(*found)) {
            shown.push_back(found);
        }
    }
    return shown;
}

// The candidate nearest the avatar among `spots`, or none.
template <typename T>
T* Nearest(const std::vector<T*>& candidates) {
    T* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (T* candidate : candidates) {
        const float distance = FlatDistance(AvatarAt(), Spot(*candidate));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

bool IsLitter(TrashType kind) {
    return kind == TrashType::Cup || kind == TrashType::Trash || kind == TrashType::FoodTrash;
}
bool IsFood(TrashType kind) {
    return kind == TrashType::FoodA || kind == TrashType::FoodB;
}

std::string Place(platform::Vector3 at) {
    return "(" + std::to_string(static_cast<int>(std::round(at.x))) + ", " +
           std::to_string(static_cast<int>(std::round(at.z))) + ")";
}

int Carried() {
    return Player::Instance().GetObjectCount();
}
TrashType CarriedKind() {
    return Carried() == 0 ? TrashType::None : Player::Instance().GetTransportableObjectType();
}

// The area mask the avatar walks: every area but the visitors' own.
int AvatarAreas() {
    const int guests = platform::NavMesh::GetAreaFromName("OnlyGuest");
    return guests < 0 ? platform::NavMesh::AllAreas : platform::NavMesh::AllAreas & ~(1 << guests);
}

// The button of the tutorial window the director shows over the HUD (the upgrade lesson's), or null.
platform::Button* TutorialWindowButton() {
    const platform::Ref<platform::GameObject>& window =
        TALMERIX::ProductionManager::Instance()._tutorialWindow;
    if (!window || !window->activeInHierarchy()) {
        return nullptr;
    }
    return window->GetComponent<platform::Button>();
}

// The close button of the candy-upgrade popup while it is shown, or null.
platform::Button* CandyUpgradeClose() {
    auto* popup = platform::Object::FindObjectOfType<TALMERIX::UI::PlayerUpgrade::PlayerUpgradeUI>();
    if (!popup || !popup->gameObject().activeInHierarchy()) {
        return nullptr;
    }
    for (platform::Button* button : popup->gameObject().GetComponentsInChildren<platform::Button>()) {
        if (button->gameObject().name() == "CloseButton") {
            return button;
        }
    }
    return nullptr;
}

// The button a player taps to get past a window that lies in front of the stick (the front hit at the
// stick's point is not the joystick): the button under the stick, else the window's shown, interactable
// button whose name says go on or close, else its first; none when nothing covers the stick.
platform::Button* ButtonInFront() {
    const platform::EventSystem* events = platform::EventSystem::current();
    if (!events) {
        return nullptr;
    }
    const std::vector<platform::RaycastResult> hits = events->RaycastAll(kStick);
    if (hits.empty() || !hits.front().isValid() ||
        hits.front().gameObject.Get()->GetComponentInParent<UIJoystick>()) {
        return nullptr;
    }
    // A window whose own button lies under the stick is tapped there.
    if (platform::GameObject* pressed = PressedAt(kStick)) {
        if (auto* button = pressed->GetComponent<platform::Button>(); button != nullptr && Shown(*button)) {
            return button;
        }
    }
    platform::Transform* window = &hits.front().gameObject.Get()->transform();
    while (window->parent()) {
        window = window->parent();
    }
    std::vector<platform::Button*> buttons;
    for (platform::Button* button : window->gameObject().GetComponentsInChildren<platform::Button>()) {
        if (button->IsInteractable() && Shown(*button)) {
            buttons.push_back(button);
        }
    }
    for (const char* word : kGoOnWords) {
        for (platform::Button* button : buttons) {
            std::string name = button->gameObject().name();
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            if (name.find(word) != std::string::npos) {
                return button;
            }
        }
    }
    return buttons.empty() ? nullptr : buttons.front();
}

// A built goods shop shows fewer boxes in its storage than a carrier brings at once.
bool ShopRunningLow() {
    const auto shops = ShownOfType<::GoodsShop>();
    return std::any_of(shops.begin(), shops.end(), [](const ::GoodsShop* shop) {
        return shop->building && shop->building->isBuilt() && shop->Level() >= 0 &&
               static_cast<int>(shop->storageStack.size()) < kLowStock;
    });
}

// A shown storage hub whose goods shops have room for boxes, or null.
TALMERIX::Component::GoodsStorageTrigger* HubNeedingCarrier() {
    for (auto* hub : ShownOfType<TALMERIX::Component::GoodsStorageTrigger>()) {
        if (TALMERIX::Component::GoodsStorageTrigger::GetNeedDeliveryCounts(*hub) > 0) {
            return hub;
        }
    }
    return nullptr;
}

// `heading`, bent away from the spots the avatar comes within reach of.
platform::Vector3 KeepingClear(platform::Vector3 heading, const std::vector<platform::Vector3>& spots) {
    for (const platform::Vector3 spot : spots) {
        platform::Vector3 away = AvatarAt() - spot;
        away.y = 0.0f;
        const float distance = away.magnitude();
        if (distance < kRidePadClearance && distance > 0.01f) {
            heading = heading + away.normalized() * (2.0f * (kRidePadClearance - distance));
        }
    }
    return heading.magnitude() > 0.01f ? heading.normalized() : heading;
}

}  // namespace

ParkDriver::ParkDriver(platform::Engine& engine, float stallMinutes, float capMinutes)
    : engine_(engine), stallSeconds_(stallMinutes * 60.0f), capSeconds_(capMinutes * 60.0f) {
    AddParkWindows();
}

void ParkDriver::AddWindow(Window window) {
    windows_.push_back(std::move(window));
}

void ParkDriver::Watch(std::string name, std::function<bool()> seen) {
    sights_.push_back({std::move(name), std::move(seen)});
}

void ParkDriver::AddParkWindows() {
    AddWindow({"the level-up popup", []() -> platform::Button* {
                   auto* popup = platform::Object::FindObjectOfType<TALMERIX::Azurel::LevelUp>();
                   // A claimed popup is on its way out with its buttons off.
                   return popup && Shown(*popup) && !popup->isClaimed && popup->continueButton &&
                                  Shown(*popup->continueButton)
                              ? popup->continueButton.Get()
                              : nullptr;
               }});
    AddWindow({"the window in front of the stick", ButtonInFront});
    // The lesson's window stays up while the popup it opened is shown: the popup is closed first.
    AddWindow({"the candy-upgrade popup", CandyUpgradeClose});
    AddWindow({"the tutorial window", TutorialWindowButton});
    AddWindow({"the facility upgrade selector", []() -> platform::Button* {
                   FacilityUpgradeUI* selector = ShownUpgradeSelector();
                   return selector && !selector->contentList.empty() && selector->contentList.front()
                              ? ConfirmButton(*selector->contentList.front())
                              : nullptr;
               }});
}

std::set<std::string> ParkDriver::ArmedKeys() {
    std::set<std::string> keys;
    for (const auto& [key, remaining] : TriggerManager::Instance()._triggerSaveData._savetriggerdata) {
        keys.insert(key);
    }
    return keys;
}

ParkDriver::Outcome ParkDriver::PlayToEnd() {
    armed_ = ArmedKeys();
    lastPaid_ = Now();
    while (true) {
        if (const std::optional<Outcome> verdict = Verdict()) {
            return *verdict;
        }
        if (TapOpenWindow()) {
            // A window that keeps coming back holds the avatar as surely as a frozen stick.
            frozenFrames_ += 3;
            engine_.RunFrames(3);
            continue;
        }
        if (!UIJoystick::Instance().isjoyStickMove || Player::isProcessing) {
            ++frozenFrames_;
            waiting_ = "the avatar to be free to move";
            Frame();
            continue;
        }
        frozenFrames_ = 0;
        const std::optional<Goal> goal = NextGoal();
        if (!goal) {
            waiting_ = "anything to do in the park";
            engine_.RunFor(0.5);
            Look();
            continue;
        }
        waiting_ = goal->what + " at " + Place(goal->at);
        if (Approach(*goal)) {
            StandAt(*goal);
            if (goal->done()) {
                ++done_[goal->chore];
            }
        } else if (UIJoystick::Instance().isjoyStickMove && !Player::isProcessing) {
            // A walk that a camera visit cut short is taken up again at the next pick.
            unreachable_.emplace_back(goal->at, Now());
        }
    }
}

bool ParkDriver::TapOpenWindow() {
    std::vector<platform::Button*> asked;
    for (const Window& window : windows_) {
        asked.push_back(window.button());
    }
    platform::Button* button = FirstToTap(asked);
    if (button == nullptr) {
        return false;
    }
    const auto tapped = std::find(asked.begin(), asked.end(), button);
    waiting_ = windows_[static_cast<std::size_t>(tapped - asked.begin())].name + " to close";
    const platform::Ref<platform::Button> held(button);
    if (!TapButtonWhenReady(engine_, *button, kTapWaitFrames)) {
        waiting_ += ", whose button the finger cannot press: " + (held ? WhyNotTappable(*held) : "");
        blocked_ = true;
    }
    return true;
}

bool ParkDriver::AnyWindowOpen() const {
    return std::any_of(windows_.begin(), windows_.end(),
                       [](const Window& window) { return window.button() != nullptr; });
}

std::optional<ParkDriver::Goal> ParkDriver::NextGoal() const {
    for (const auto& pick : {&ParkDriver::Deliver, &ParkDriver::Repair}) {
        if (std::optional<Goal> goal = (this->*pick)()) {
            return goal;
        }
    }
    if (std::optional<Goal> goal = Pay(true)) {
        return goal;
    }
    if (std::optional<Goal> goal = OfferFood()) {
        return goal;
    }
    // A goods shop about to run out is restocked before the piles are collected.
    if (std::optional<Goal> goal = ShopRunningLow() ? FetchBoxes() : std::nullopt) {
        return goal;
    }
    for (const auto& pick : {&ParkDriver::CollectPile, &ParkDriver::PickLitter, &ParkDriver::Serve,
                             &ParkDriver::FetchFood, &ParkDriver::FetchBoxes}) {
        if (std::optional<Goal> goal = (this->*pick)()) {
            return goal;
        }
    }
    return Pay(false);
}

std::optional<ParkDriver::Goal> ParkDriver::Deliver() const {
    const TrashType kind = CarriedKind();
    if (kind == TrashType::None) {
        return std::nullopt;
    }
    if (IsFood(kind)) {
        std::vector<TALMERIX::SnackShopTable*> tables;
        for (TALMERIX::SnackShopTable* table : ShownOfType<TALMERIX::SnackShopTable>()) {
            if (!table->isDirty && !table->IsTableFullOfFoods() && !table->CheckAllOrder() &&
                Reachable(Spot(*table))) {
                tables.push_back(table);
            }
        }
        if (TALMERIX::SnackShopTable* table = Nearest(tables)) {
            return Goal{Chore::ServeFood, "a snack table to take the carried food", Spot(*table),
                        [] { return Carried() == 0; }, 2.0f};
        }
    }
    if (kind == TrashType::GoodsBox) {
        std::vector<::GoodsShop*> shops;
        for (::GoodsShop* shop : ShownOfType<::GoodsShop>()) {
            if (shop->building && shop->building->isBuilt() && Reachable(Spot(*shop))) {
                shops.push_back(shop);
            }
        }
        // A shop takes boxes as the avatar steps in, as many as it has room for: the avatar steps in
        // afresh, and the boxes it hands over are the delivery.
        if (::GoodsShop* shop = Nearest(shops)) {
            return Goal{Chore::DeliverBoxes,
                        "the goods shop to take the carried boxes",
                        Spot(*shop),
                        [before = Carried()] { return Carried() < before; },
                        3.0f,
                        true};
        }
    }
    // Litter, and whatever nobody wants now, goes into a trash box that takes it.
    {
        std::vector<TALMERIX::TrashBox*> boxes;
        for (TALMERIX::TrashBox* box : ShownOfType<TALMERIX::TrashBox>()) {
            if (box->Accepts(kind) && Reachable(Spot(*box))) {
                boxes.push_back(box);
            }
        }
        if (TALMERIX::TrashBox* box = Nearest(boxes)) {
            return Goal{Chore::EmptyStack, "the trash box to take what the avatar carries", Spot(*box),
                        [] { return Carried() == 0; }, 4.0f};
        }
    }
    return std::nullopt;
}

std::optional<ParkDriver::Goal> ParkDriver::Repair() const {
    std::vector<TALMERIX::Maintenance::MaintenanceTrigger*> pads;
    for (auto* pad : ShownOfType<TALMERIX::Maintenance::MaintenanceTrigger>()) {
        if (Reachable(Spot(*pad))) {
            pads.push_back(pad);
        }
    }
    if (auto* pad = Nearest(pads)) {
        platform::Ref<TALMERIX::Maintenance::MaintenanceTrigger> held(pad);
        return Goal{Chore::Repair, "the broken ride's repair pad to finish the repair", Spot(*pad),
                    [held] { return !held || !Shown(*held); }, 15.0f};
    }
    return std::nullopt;
}

std::optional<ParkDriver::Goal> ParkDriver::Pay(bool affordableOnly) const {
    const float money = Money();
    if (money <= 0.0f) {
        return std::nullopt;
    }
    const auto& remaining = TriggerManager::Instance()._triggerSaveData._savetriggerdata;
    TALMERIX::Component::Trigger::MoneyTrigger* cheapest = nullptr;
    int cheapestPrice = std::numeric_limits<int>::max();
    for (const auto& [key, price] : remaining) {
        auto* pad = TriggerManager::Instance().FindTrigger(key);
        if (key == "End" || !pad || !Shown(*pad) || !Reachable(Spot(*pad))) {
            continue;
        }
        if (price < cheapestPrice) {
            cheapestPrice = price;
            cheapest = pad;
        }
    }
    if (!cheapest || (affordableOnly && money < static_cast<float>(cheapestPrice))) {
        return std::nullopt;
    }
    platform::Ref<TALMERIX::Component::Trigger::MoneyTrigger> held(cheapest);
    const std::string key = cheapest->_triggerKey;
    return Goal{Chore::Pay,      "the pad " + key + " to be paid",
                Spot(*cheapest), [held] { return !held || !Shown(*held) || Money() <= 0.0f; },
                kPayStand,       true};
}

std::optional<ParkDriver::Goal> ParkDriver::CollectPile() const {
    BuildingMoneySpawner* richest = nullptr;
    for (BuildingMoneySpawner* pile : ShownOfType<BuildingMoneySpawner>()) {
        if (pile->Money > 0 && Reachable(Spot(*pile)) && (!richest || pile->Money > richest->Money)) {
            richest = pile;
        }
    }
    if (!richest) {
        return std::nullopt;
    }
    platform::Ref<BuildingMoneySpawner> held(richest);
    return Goal{Chore::CollectPile, "a money pile to be collected", Spot(*richest),
                [held] { return !held || held->Money == 0; }, 1.0f};
}

std::optional<ParkDriver::Goal> ParkDriver::Serve() const {
    std::vector<ServeTrigger*> pads;
    for (ServeTrigger* pad : ShownOfType<ServeTrigger>()) {
        Building* building = pad->building();
        if (building && building->lines.totalCount() > 0 && Reachable(Spot(*pad))) {
            pads.push_back(pad);
        }
    }
    if (ServeTrigger* pad = Nearest(pads)) {
        platform::Ref<Building> building(pad->building());
        const int waiting = building->lines.totalCount();
        return Goal{Chore::Serve, "a waiting visitor to be served from the serve pad", Spot(*pad),
                    [building, waiting] { return !building || building->lines.totalCount() < waiting; },
                    8.0f};
    }
    return std::nullopt;
}

std::optional<ParkDriver::Goal> ParkDriver::FetchFood() const {
    // A player fetches food for the orders waiting, with empty hands: food that nobody wants stays carried.
    if (CarriedKind() != TrashType::None) {
        return std::nullopt;
    }
    std::vector<::FoodShop*> counters;
    for (::FoodShop* counter : ShownOfType<::FoodShop>()) {
        if (counter->snackShop && !counter->snackShop->storageStack.empty() && Reachable(Spot(*counter))) {
            bool wanted = false;
            for (const auto& table : counter->snackShop->tableList) {
                wanted = wanted || (table && !table->isDirty && !table->CheckAllOrder() &&
                                    !table->IsTableFullOfFoods() && !table->_visitors.empty());
            }
            if (wanted) {
                counters.push_back(counter);
            }
        }
    }
    if (::FoodShop* counter = Nearest(counters)) {
        const int before = Carried();
        return Goal{Chore::FetchFood, "food from the snack counter", Spot(*counter),
                    [before] { return Carried() > before; }, 2.0f};
    }
    return std::nullopt;
}

std::optional<ParkDriver::Goal> ParkDriver::FetchBoxes() const {
    if (CarriedKind() != TrashType::None) {
        return std::nullopt;
    }
    if (TALMERIX::Component::GoodsStorageTrigger* hub = HubNeedingCarrier(); hub && Reachable(Spot(*hub))) {
        // The player waits on the pickup spot for the boxes the hub has still to make.
        const int wanted = std::min(hub->maxStackSize,
                                    TALMERIX::Component::GoodsStorageTrigger::GetNeedDeliveryCounts(*hub));
        const int missing = std::max(0, wanted - static_cast<int>(hub->storageStack.size()));
        const float stand = kBoxStand + static_cast<float>(missing * hub->createSpan) +
                            hub->stackSpan * static_cast<float>(wanted);
        return Goal{Chore::FetchBoxes, "goods boxes from the storage hub", Spot(*hub),
                    [wanted] { return Carried() >= wanted; }, stand};
    }
    return std::nullopt;
}

std::optional<ParkDriver::Goal> ParkDriver::OfferFood() const {
    if (!IsFood(CarriedKind()) || HubNeedingCarrier() == nullptr) {
        return std::nullopt;
    }
    std::vector<TALMERIX::SnackShopTable*> tables;
    for (TALMERIX::SnackShopTable* table : ShownOfType<TALMERIX::SnackShopTable>()) {
        if (!table->isDirty && !table->IsTableFullOfFoods() && Reachable(Spot(*table))) {
            tables.push_back(table);
        }
    }
    if (TALMERIX::SnackShopTable* table = Nearest(tables)) {
        return Goal{Chore::ServeFood, "a visitor at a snack table to order the carried food", Spot(*table),
                    [] { return Carried() == 0; }, kOfferStand};
    }
    return std::nullopt;
}

std::optional<ParkDriver::Goal> ParkDriver::PickLitter() const {
    const TrashType kind = CarriedKind();
    if (kind != TrashType::None && !IsLitter(kind)) {
        return std::nullopt;
    }
    if (Carried() >= Player::Instance()._transportation().MaxCount) {
        return std::nullopt;
    }
    std::vector<Trashes*> litter;
    for (Trashes* item : ShownOfType<Trashes>()) {
        if (!item->isCarriage && IsLitter(item->trashType()) && Reachable(Spot(*item))) {
            litter.push_back(item);
        }
    }
    if (Trashes* item = Nearest(litter)) {
        platform::Ref<Trashes> held(item);
        return Goal{Chore::PickLitter, "litter to be picked up", Spot(*item),
                    [held] { return !held || held->isCarriage || !Shown(*held); }, 1.0f};
    }
    return std::nullopt;
}

bool ParkDriver::Reachable(platform::Vector3 at) const {
    const float now = Now();
    return std::none_of(unreachable_.begin(), unreachable_.end(), [at, now](const auto& missed) {
        return FlatDistance(at, missed.first) < 0.5f && now - missed.second < kRetrySeconds;
    });
}

bool ParkDriver::Approach(const Goal& goal) {
    if (goal.freshStep && FlatDistance(AvatarAt(), goal.at) < kStepOff) {
        platform::Vector3 away = AvatarAt() - goal.at;
        away.y = 0.0f;
        away = away.magnitude() > 0.1f ? away.normalized() : platform::Vector3(0.0f, 0.0f, -1.0f);
        WalkTo(Goal{goal.chore, goal.what, goal.at + away * kStepOff, [] { return false; }});
    }
    return WalkTo(goal);
}

bool ParkDriver::WalkTo(const Goal& goal) {
    platform::NavMeshPath path;
    std::vector<platform::Vector3> corners;
    if (platform::NavMesh::CalculatePath(AvatarAt(), goal.at, AvatarAreas(), path) &&
        path.corners.size() > 1) {
        corners.assign(path.corners.begin() + 1, path.corners.end());
    }
    corners.push_back(goal.at);
    platform::Input::PointerDown(kStick);
    const float started = Now();
    float lastGain = Now();
    float nearest = FlatDistance(AvatarAt(), goal.at);
    std::size_t next = 0;
    bool arrived = false;
    // A player passing by keeps clear of the pads that seat the avatar on a ride.
    std::vector<platform::Vector3> ridePads;
    for (const auto* pad : ShownOfType<TALMERIX::PlayerRideAttractionTrigger>()) {
        if (FlatDistance(Spot(*pad), goal.at) > kRidePadClearance) {
            ridePads.push_back(Spot(*pad));
        }
    }
    // A player who runs into something steps aside, one side and then the other, further each time.
    int detours = 0;
    float detourUntil = 0.0f;
    platform::Vector3 aside;
    while (Frame()) {
        if (next + 1 < corners.size() && FlatDistance(AvatarAt(), corners[next]) < kTurnReach) {
            ++next;
        }
        const float left = FlatDistance(AvatarAt(), goal.at);
        if (left < kGoalReach || goal.done()) {
            arrived = true;
            break;
        }
        if (left < nearest - 0.1f) {
            nearest = left;
            lastGain = Now();
        }
        if (Now() - started > kLongestWalk || !UIJoystick::Instance().isjoyStickMove) {
            break;
        }
        platform::Vector3 way = corners[next] - AvatarAt();
        way.y = 0.0f;
        if (Now() - lastGain > kStuckSeconds && Now() >= detourUntil) {
            if (detours == kMostDetours) {
                break;
            }
            const float side = detours % 2 == 0 ? 1.0f : -1.0f;
            aside = platform::Vector3(-way.z, 0.0f, way.x).normalized() * side;
            detourUntil = Now() + kDetourSeconds * static_cast<float>(detours / 2 + 1);
            lastGain = detourUntil;
            ++detours;
        }
        const platform::Vector3 dir = Now() < detourUntil ? aside : KeepingClear(way.normalized(), ridePads);
        const float reach =
            Now() < detourUntil ? kStickReach : std::min(kStickReach, 40.0f + 200.0f * way.magnitude());
        platform::Input::PointerMove({kStick.x + dir.x * reach, kStick.y + dir.z * reach});
    }
    platform::Input::PointerUp(kStick);
    Frame();
    return arrived || FlatDistance(AvatarAt(), goal.at) < 1.0f;
}

void ParkDriver::StandAt(const Goal& goal) {
    const float until = Now() + goal.standSeconds;
    while (Frame() && Now() < until && !goal.done()) {
        if (AnyWindowOpen()) {
            return;
        }
    }
}

bool ParkDriver::Frame() {
    engine_.Tick();
    Look();
    return !Verdict().has_value();
}

void ParkDriver::Look() {
    for (Sight& sight : sights_) {
        const bool already = std::any_of(milestones_.begin(), milestones_.end(),
                                         [&sight](const Milestone& seen) { return seen.name == sight.name; });
        if (!already && sight.seen()) {
            milestones_.push_back({sight.name, Now()});
        }
    }
    std::set<std::string> armed = ArmedKeys();
    for (const std::string& key : armed_) {
        if (!armed.count(key)) {
            paid_.insert(key);
            lastPaid_ = Now();
            unreachable_.clear();
        }
    }
    armed_ = std::move(armed);
}

std::optional<ParkDriver::Outcome> ParkDriver::Verdict() const {
    if (armed_ == std::set<std::string>{"End"}) {
        return Outcome::Ended;
    }
    if (Now() - lastPaid_ > stallSeconds_) {
        return Outcome::Stalled;
    }
    if (Now() > capSeconds_) {
        return Outcome::OverCap;
    }
    if (frozenFrames_ > kLongestFreeze) {
        return Outcome::Frozen;
    }
    if (blocked_) {
        return Outcome::Blocked;
    }
    return std::nullopt;
}

std::string ParkDriver::Situation() const {
    std::string armed;
    for (const std::string& key : armed_) {
        const auto* pad = TriggerManager::Instance().FindTrigger(key);
        const std::string state = !pad ? "no pad" : Shown(*pad) ? "shown at " + Place(Spot(*pad)) : "hidden";
        armed += (armed.empty() ? "" : ", ") + key + " (" + state + ")";
    }
    return waiting_ + "; the avatar at " + Place(AvatarAt()) + " with " + std::to_string(Carried()) +
           " carried, money " + std::to_string(static_cast<int>(Money())) + ", armed: " + armed;
}

float ParkDriver::Now() const {
    return platform::Time::unscaledTime();
}

}  // namespace testing_support
