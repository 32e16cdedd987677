#include "automation/AutoplayBot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "economy/GameBusinessModel.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "kitchen/CookingItem.h"
#include "kitchen/GameStoveController.h"
#include "kitchen/ItemsAddons.h"
#include "kitchen/Plate.h"
#include "kitchen/PlateController.h"
#include "kitchen/ProductController.h"
#include "kitchen/ReadyToDeliverHolder.h"
#include "kitchen/ReadyToServeItem.h"
#include "kitchen/ReadyToServeItemMaker.h"
#include "kitchen/RedyMadeServeItemControler.h"
#include "kitchen/RestaurantController.h"
#include "kitchen/RestaurantTutorials.h"
#include "kitchen/Stove.h"
#include "kitchen/TapStartedItemMaker.h"
#include "level/GamingInterfaceController.h"
#include "level/User.h"
#include "level/UserController.h"
#include "model/GamePlayState.h"
#include "model/ServeItem.h"

namespace {

// A head item closer than this to burning is moved (or a plate made free for it) before anything else.
constexpr float kRescueSeconds = 3.0f;
// Slack for the time comparisons in Tick: a gap such as 0.05f is not exact once added to a double,
// and rounding must not put a tap that is due now off to the next frame.
constexpr double kEpsilon = 1e-6;

using Titles = std::vector<std::string>;

// The recipes the kitchen's plates know: dish -> the titles it is made of.
using Book = std::map<const ServeItem*, Titles>;

bool Contains(const Titles& titles, const std::string& title) {
    return std::find(titles.begin(), titles.end(), title) != titles.end();
}

// Every title of `part` is in `whole` (each as often as it occurs).
bool IsPartOf(Titles part, Titles whole) {
    std::sort(part.begin(), part.end());
    std::sort(whole.begin(), whole.end());
    return std::includes(whole.begin(), whole.end(), part.begin(), part.end());
}

struct StoveView {
    enum State { Free, Cooking, Cooked, Burnt };
    State state = Free;
    CookingItem* item = nullptr;
    float burnLeft = 0.0f;  // seconds, while cooked
};

struct PlateView {
    Plate* plate = nullptr;
    Titles titles;       // what is on it
    bool head = false;   // its head item is on (only then can it be thrown away)
    const Book* book = nullptr;
    std::vector<const ServeItem*> dishes;  // what it can become
};

struct Want {
    const ServeItem* item = nullptr;
    const User* user = nullptr;
};

struct KitchenView {
    PlateController* plateRules = nullptr;
    GameStoveController* stoveRules = nullptr;
    std::vector<CookingItem*> heads;       // sources of head items
    std::vector<ItemsAddons*> addOns;      // add-on sources
    std::vector<StoveView> stoves;
    std::vector<PlateView> plates;  // usable plates, in the kitchen's order of preference
    std::vector<ReadyToServeItem*> cups;
    // Shown machines the player starts by tapping that stand idle.
    std::vector<ReadyToServeItemMaker*> idleMachines;
    std::vector<Want> wants;        // open orders, earliest customer first
    Book book;                      // every plate's recipes
    bool noBurn = false;
    bool noTrash = false;
};

bool Shown(const engine::SceneObject* object) { return object != nullptr && object->ActiveInHierarchy(); }

PlateView ViewOf(Plate& plate, Book& book) {
    PlateView view;
    view.plate = &plate;
    view.titles = plate.platesProdcuctList;
    view.head = plate.isHeadItemIsKeepInPlate;
    for (const Plate::Recipe& recipe : plate.Recipes()) {
        if (recipe.titles == nullptr || recipe.dish == nullptr) continue;
        book[recipe.dish] = *recipe.titles;
        view.dishes.push_back(recipe.dish);
    }
    return view;
}

bool ReadKitchen(KitchenView& k) {
    RestaurantController* restaurant = RestaurantController::instance;
    UserController* customers = UserController::instance;
    if (restaurant == nullptr || customers == nullptr) return false;
    k.plateRules = restaurant->restuarantPlateController.Get();
    k.stoveRules = restaurant->gameStoveController.Get();

    if (ProductController* products = restaurant->restaurantProductController.Get()) {
        for (const auto& ref : products->clickItems) {
            ClickItem* item = ref.Get();
            if (item == nullptr || !Shown(item->Owner())) continue;
            if (auto* head = dynamic_cast<CookingItem*>(item)) k.heads.push_back(head);
            if (auto* addOn = dynamic_cast<ItemsAddons*>(item)) k.addOns.push_back(addOn);
            if (auto* machine = dynamic_cast<TapStartedItemMaker*>(item); machine && !machine->isMachineIsStart)
                k.idleMachines.push_back(machine);
        }
    }
    if (GameStoveController* stoves = k.stoveRules) {
        for (const auto& ref : stoves->Stove) {
            Stove* stove = ref.Get();
            if (stove == nullptr || !stove->isOvenIsUnlock || !Shown(stove->Owner())) continue;
            StoveView view;
            if (!stove->isOvenIsEmpty) {
                view.state = StoveView::Cooking;
                view.item = stove->cookingItem.Get();
                if (view.item && view.item->isBurn) {
                    view.state = StoveView::Burnt;
                } else if (view.item && view.item->isCooked) {
                    view.state = StoveView::Cooked;
                    const engine::Image* timer = stove->timerFillViewImg.Get();
                    const float filled = timer && Shown(timer->Owner()) ? timer->fillAmount : 0.0f;
                    view.burnLeft = (1.0f - filled) * stove->combustionDuration;
                }
            }
            k.stoves.push_back(view);
        }
    }
    if (PlateController* plates = k.plateRules) {
        for (const auto& ref : plates->plates) {
            Plate* plate = ref.Get();
            if (plate == nullptr || !plate->isplateIsAbleToUse || !Shown(plate->Owner())) continue;
            k.plates.push_back(ViewOf(*plate, k.book));
        }
    }
    for (PlateView& p : k.plates) p.book = &k.book;
    if (RedyMadeServeItemControler* holders = restaurant->PreparedServiceAdministrator.Get()) {
        for (const auto& ref : holders->container) {
            ReadyToDeliverHolder* holder = ref.Get();
            if (holder == nullptr || !Shown(holder->Owner())) continue;
            for (const auto& child : holder->Owner()->Children()) {
                auto* cup = child->GetComponent<ReadyToServeItem>();
                if (cup && cup->isPlacedOnHolder && Shown(child.get())) k.cups.push_back(cup);
            }
        }
    }
    if (engine::SceneObject* kitchen = restaurant->Owner() ? restaurant->Owner()->Parent() : nullptr)
        for (ReadyToServeItemMaker* machine : kitchen->GetComponentsInChildren<ReadyToServeItemMaker>())
            if (!machine->startsWhenRefreshed && !machine->isMachineIsStart && Shown(machine->Owner()) &&
                std::find(k.idleMachines.begin(), k.idleMachines.end(), machine) == k.idleMachines.end())
                k.idleMachines.push_back(machine);
    for (const auto& ref : customers->presentUser) {
        const User* user = ref.Get();
        if (user == nullptr || !user->isUserOrderBoXIsOpen || user->OrderBoxClosedThisVisit()) continue;
        for (const ServeItem* item : user->UserServeItemDetail) k.wants.push_back({item, user});
    }
    k.noBurn = GamePlayState::fireProofSideTargetActive;
    k.noTrash = GamePlayState::dontTreshItemIfSideIsActive;
    return true;
}

bool PlateDish(const KitchenView& k, const ServeItem* dish) { return k.book.count(dish) != 0; }

// How far a plate holding `titles` has come towards `want`, a dish the plate
// can make: the finished dish counts more than any part of it; titles that
// are not all part of the dish count nothing.
int Progress(const PlateView& plate, const Titles& titles, const ServeItem* want) {
    if (titles.empty() || std::find(plate.dishes.begin(), plate.dishes.end(), want) == plate.dishes.end()) return 0;
    const Titles& recipe = plate.book->at(want);
    if (!IsPartOf(titles, recipe)) return 0;
    if (titles.size() == recipe.size()) return std::max<int>(4, static_cast<int>(recipe.size()) + 1);
    return static_cast<int>(titles.size());
}

// Gives each open plate order (earliest first) the plate that is furthest on
// its way to it. `assignment[i]` is the want given plate i, or -1. The score
// counts progress, earlier orders a little more.
long Match(const KitchenView& k, const std::vector<Titles>& contents, std::vector<int>* assignment) {
    std::vector<int> given(contents.size(), -1);
    long score = 0;
    for (size_t w = 0; w < k.wants.size(); ++w) {
        if (!PlateDish(k, k.wants[w].item)) continue;
        int best = -1;
        int bestProgress = 0;
        for (size_t p = 0; p < contents.size(); ++p) {
            if (given[p] >= 0) continue;
            const int progress = Progress(k.plates[p], contents[p], k.wants[w].item);
            if (progress > bestProgress) {
                best = static_cast<int>(p);
                bestProgress = progress;
            }
        }
        if (best < 0) continue;
        given[static_cast<size_t>(best)] = static_cast<int>(w);
        score += bestProgress * (1000L - static_cast<long>(std::min<size_t>(w, 999)));
    }
    if (assignment) *assignment = std::move(given);
    return score;
}

enum Kind { kMoveHead = 1, kStartHead, kThrowBurnt, kServe, kAddOn, kDiscard, kStartMachine };

// Lower runs first.
enum Priority { kRescue = 0, kFreeStove = 1, kFeedStove = 2, kServeDish = 3, kAddOnStep = 4, kUnstick = 5 };

struct Candidate {
    using Key = std::tuple<int, uint32_t, uint32_t, int>;
    Key key;
    int priority = 0;
    float order = 0.0f;
    engine::SceneObject* target = nullptr;
    std::string action;
    int taps = 1;
    // For a serving tap: the dish and who it goes to.
    const ServeItem* dish = nullptr;
    const User* user = nullptr;
};

Candidate Make(Kind kind, int detail, int priority, float order, engine::SceneObject* target, std::string action,
               int taps = 1) {
    // Index and generation both go into the key, so a change in either starts a new reaction time.
    // The target must not be null.
    const engine::HandleId id = target->Handle();
    return Candidate{{kind, id.index, id.generation, detail}, priority, order, target, std::move(action), taps};
}

// The first open customer who would take a dish, as the customer flow picks.
const User* Receiver(const KitchenView& k, const ServeItem* dish) {
    // Compares the item's address, not its dish, so a plate counts as wanted only when its
    // serveIdentifier is the very object in an open order.
    for (const Want& w : k.wants)
        if (w.item == dish) return w.user;
    return nullptr;
}

int IndexOf(const KitchenView& k, const Plate* plate) {
    for (size_t i = 0; i < k.plates.size(); ++i)
        if (k.plates[i].plate == plate) return static_cast<int>(i);
    return -1;
}

std::vector<Candidate> Plan(const KitchenView& k) {
    std::vector<Candidate> out;
    std::vector<Titles> contents;
    for (const PlateView& p : k.plates) contents.push_back(p.titles);
    std::vector<int> assignment;
    const long score = Match(k, contents, &assignment);

    int wantedPlates = 0;  // finished dishes someone is waiting for: they leave soon
    for (const PlateView& p : k.plates)
        if (p.plate->serveIdentifier && Receiver(k, p.plate->serveIdentifier)) ++wantedPlates;

    // Per head item (the patty, the crepe, ...): what is on the stoves, where
    // it could go, and how many open orders still need one.
    for (CookingItem* source : k.heads) {
        const std::string& title = source->itemTitle;
        int onStoves = 0;
        float soonestBurn = 1e9f;
        for (const StoveView& s : k.stoves) {
            if (s.item == nullptr || s.item->itemTitle != title) continue;
            if (s.state == StoveView::Cooking || s.state == StoveView::Cooked) ++onStoves;
            if (s.state == StoveView::Cooked) soonestBurn = std::min(soonestBurn, s.burnLeft);
        }
        int takingNow = 0;      // plates the routing would give one to now
        int withoutHead = 0;    // plates that can still take one
        for (const PlateView& p : k.plates) {
            bool makesIt = false;
            for (const ServeItem* dish : p.dishes) makesIt = makesIt || Contains(k.book.at(dish), title);
            if (!makesIt || p.head) continue;
            ++withoutHead;
            if (k.plateRules && k.plateRules->TakesHeadItem(*p.plate, *source)) ++takingNow;
        }
        int uncovered = 0;
        for (size_t w = 0; w < k.wants.size(); ++w) {
            auto recipe = k.book.find(k.wants[w].item);
            if (recipe == k.book.end() || !Contains(recipe->second, title)) continue;
            bool covered = false;
            for (size_t p = 0; p < assignment.size(); ++p)
                covered = covered || (assignment[p] == static_cast<int>(w) && Contains(contents[p], title));
            if (!covered) ++uncovered;
        }
        // A source whose copies go straight onto a plate (no stove) is tapped
        // only for an order no plate covers yet, and only when a plate takes it.
        const bool straight = source->GoesStraightToPlate();
        if (straight && uncovered > 0 && takingNow > 0)
            out.push_back(Make(kStartHead, 0, kFeedStove, 0.0f, source->Owner(), "start " + title));
        const bool freeStove = !straight && k.stoveRules && k.stoveRules->StoveFor(*source) != nullptr;
        if (freeStove) {
            const bool wanted = onStoves < uncovered;
            const bool spare = onStoves < takingNow;
            const bool safe = !(k.noBurn || k.noTrash) || onStoves < withoutHead + wantedPlates;
            if ((wanted || spare) && safe)
                out.push_back(Make(kStartHead, 0, kFeedStove, 0.0f, source->Owner(), "start " + title));
        }

        // Throwing a plate away, by a multi-tap: to make room for an item about
        // to burn, or when orders wait, no plate can take the next one and a
        // plate holds what nobody wants.
        if (!k.noTrash && withoutHead == 0) {
            const bool rescue = soonestBurn < kRescueSeconds + 1.0f;
            const bool waiting = soonestBurn < 1e9f;
            const bool stuck = uncovered > 0 && (onStoves == 0 || waiting);
            int victim = -1;
            for (size_t i = 0; i < k.plates.size() && victim < 0; ++i) {
                const PlateView& p = k.plates[i];
                if (!p.head || !Contains(p.titles, title)) continue;
                const bool wantedNow = p.plate->serveIdentifier && Receiver(k, p.plate->serveIdentifier);
                // The plainest dish the plate makes (a crepe, a bun and patty) is kept for whoever orders it next.
                size_t plainest = SIZE_MAX;
                for (const ServeItem* dish : p.dishes) plainest = std::min(plainest, k.book.at(dish).size());
                const bool bare = p.plate->serveIdentifier != nullptr && p.titles.size() == plainest;
                if (assignment[i] < 0 && !wantedNow && (!bare || k.noBurn)) victim = static_cast<int>(i);
            }
            // Burning breaks a no-burn side target: any plate goes before that, the least advanced first.
            if (victim < 0 && rescue && k.noBurn)
                for (size_t i = k.plates.size(); i-- > 0 && victim < 0;)
                    if (k.plates[i].head && Contains(k.plates[i].titles, title)) victim = static_cast<int>(i);
            if (victim >= 0 && (rescue || stuck)) {
                const int taps = std::max(1, GameBusinessModel::DiscardModeValue());
                out.push_back(Make(kDiscard, 0, rescue ? kRescue : kUnstick, 0.0f,
                                   k.plates[static_cast<size_t>(victim)].plate->Owner(), "throw plate away", taps));
            }
        }
    }

    // Cooked head items to plates: this also frees the stove.
    for (const StoveView& s : k.stoves) {
        if (s.state == StoveView::Cooked && s.item && k.plateRules && k.plateRules->PlateForHeadItem(*s.item))
            out.push_back(Make(kMoveHead, 0, s.burnLeft < kRescueSeconds ? kRescue : kFreeStove, s.burnLeft,
                               s.item->Owner(), s.item->itemTitle + " to plate"));
        if (s.state == StoveView::Burnt && s.item && !k.noTrash)
            out.push_back(Make(kThrowBurnt, 0, kFreeStove, 0.0f, s.item->Owner(), "throw burnt " + s.item->itemTitle));
    }

    // Serving: finished plates and cups someone waits for, least patient
    // first; but not a plate an earlier order needs as the start of its dish.
    for (size_t i = 0; i < k.plates.size(); ++i) {
        const PlateView& p = k.plates[i];
        const ServeItem* dish = p.plate->serveIdentifier;
        if (dish == nullptr || !p.head) continue;
        if (assignment[i] >= 0 && k.wants[static_cast<size_t>(assignment[i])].item != dish) continue;
        if (const User* user = Receiver(k, dish)) {
            out.push_back(Make(kServe, static_cast<int>(i), kServeDish, user->WaitingFill(), p.plate->Owner(),
                               "serve " + dish->Name()));
            out.back().dish = dish;
            out.back().user = user;
        }
    }
    for (ReadyToServeItem* cup : k.cups) {
        if (const User* user = Receiver(k, cup->serveIdentifier)) {
            out.push_back(Make(kServe, -1, kServeDish, user->WaitingFill(), cup->Owner(),
                               "serve " + cup->serveIdentifier->Name()));
            out.back().dish = cup->serveIdentifier;
            out.back().user = user;
        }
    }

    // A machine that waits for a tap is started when more of its items are
    // wanted than wait on its holders.
    for (ReadyToServeItemMaker* machine : k.idleMachines) {
        const ReadyToServeItem* made = machine->readyMadeServeItem.Get();
        if (made == nullptr || made->serveIdentifier == nullptr) continue;
        long wanted = 0;
        for (const Want& w : k.wants) wanted += w.item == made->serveIdentifier ? 1 : 0;
        for (const ReadyToServeItem* cup : k.cups) wanted -= cup->serveIdentifier == made->serveIdentifier ? 1 : 0;
        if (wanted > 0)
            out.push_back(Make(kStartMachine, 0, kFeedStove, 0.0f, machine->Owner(), "start " + made->serveIdentifier->Name()));
    }

    // Add-ons: the one that brings the plates closest to the open orders.
    for (size_t a = 0; a < k.addOns.size(); ++a) {
        ItemsAddons* addOn = k.addOns[a];
        const Plate* routed = k.plateRules ? k.plateRules->PlateForAddOn(*addOn) : nullptr;
        const int plate = IndexOf(k, routed);
        if (plate < 0) continue;
        std::vector<Titles> after = contents;
        after[static_cast<size_t>(plate)].push_back(addOn->itemTitle);
        const long gain = Match(k, after, nullptr) - score;
        if (gain > 0)
            out.push_back(Make(kAddOn, static_cast<int>(a) * 4096 + plate * 64 + static_cast<int>(contents[static_cast<size_t>(plate)].size()), kAddOnStep, -static_cast<float>(gain),
                               addOn->Owner(), "add " + addOn->itemTitle));
    }
    return out;
}

// Whether the finished dishes on the counter wait for more, so that they go
// out together as a combo (PlayStyle::serveInBursts). `seen` holds when each
// serving first became possible.
bool HoldDishes(const KitchenView& k, const std::vector<Candidate>& candidates, const std::map<Candidate::Key, double>& seen,
                double now, const AutoplayBot::PlayStyle& style) {
    if (!style.serveInBursts) return false;
    // A chain is running: every dish now keeps it going.
    if (const UserController* customers = UserController::instance; customers && customers->comboCounter > 0) return false;
    if (const GamingInterfaceController* level = GamingInterfaceController::instance;
        level && level->stageTimer > 0 && level->stageCounterIndication <= style.lastSeconds)
        return false;
    // A cooked item with nowhere to go: the plates must be freed.
    for (const StoveView& s : k.stoves)
        if (s.state == StoveView::Cooked && s.item && k.plateRules && !k.plateRules->PlateForHeadItem(*s.item)) return false;

    std::vector<const ServeItem*> open;
    for (const Want& w : k.wants) open.push_back(w.item);
    int ready = 0;       // dishes waiting for different open orders
    int heldPlates = 0;  // plates holding a dish someone waits for
    for (const Candidate& c : candidates) {
        if (std::get<0>(c.key) != kServe || c.dish == nullptr) continue;
        if (c.user && c.user->WaitingFill() < style.safePatience) return false;
        auto first = seen.find(c.key);
        if (first != seen.end() && now - first->second >= style.longestHold) return false;
        if (std::get<3>(c.key) >= 0) ++heldPlates;
        auto want = std::find(open.begin(), open.end(), c.dish);
        if (want == open.end()) continue;
        open.erase(want);
        ++ready;
    }
    if (ready == 0 || ready >= style.burst) return false;
    // Every plate holds a dish: only a cup can still join them.
    if (heldPlates >= static_cast<int>(k.plates.size())) {
        bool cupToCome = false;
        for (const ServeItem* item : open) cupToCome = cupToCome || !PlateDish(k, item);
        if (!cupToCome) return false;
    }
    return true;
}

}  // namespace

AutoplayBot::AutoplayBot(TapRate rate, PlayStyle style) : rate_(rate), style_(style) {}
AutoplayBot::AutoplayBot(TapRate rate) : AutoplayBot(rate, PlayStyle{}) {}
AutoplayBot::AutoplayBot() : AutoplayBot(TapRate{}) {}

void AutoplayBot::Attach(engine::Engine& world, const std::shared_ptr<AutoplayBot>& bot) {
    std::weak_ptr<AutoplayBot> weak = bot;
    // The callback holds only a weak pointer, so it does not keep the bot alive and does nothing
    // once the bot is gone.
    world.AddFrameEndCallback([weak] {
        if (auto alive = weak.lock()) alive->Tick();
    });
}

void AutoplayBot::Tap(engine::SceneObject* object, const std::string& action, double now) {
    engine::Engine::Current().TapObject(object);
    ++taps_;
    lastTap_ = now;
    lastAction_ = action;
}

void AutoplayBot::Tick() {
    if (!engine::Engine::HasCurrent()) return;
    engine::Engine& world = engine::Engine::Current();
    const double now = world.GetTime().unscaledTime;

    if (multiTapsLeft_ > 0) {
        if (now + kEpsilon < lastTap_ + rate_.multiTapGap) return;
        engine::SceneObject* plate = multiTapTarget_.Get();
        if (plate == nullptr || !plate->ActiveInHierarchy() || world.TimeScale() <= 0.0f) {
            multiTapsLeft_ = 0;
            return;
        }
        --multiTapsLeft_;
        Tap(plate, "throw plate away", now);
        return;
    }

    // On a guided level a new player taps what the highlight shows, and
    // nothing while the guidance holds every tap.
    if (const RestaurantTutorials* guide = RestaurantTutorials::instance; guide && world.TimeScale() > 0.0f) {
        engine::Vec2 hole;
        if (guide->HighlightShown(hole)) {
            FollowHighlight(hole, now);
            return;
        }
        if (guide->TapsHeld()) {
            firstSeen_.clear();
            return;
        }
    }

    KitchenView kitchen;
    if (world.TimeScale() <= 0.0f || !ReadKitchen(kitchen)) {
        firstSeen_.clear();
        return;
    }
    std::vector<Candidate> candidates = Plan(kitchen);
    std::map<Key, double> seen;
    for (const Candidate& c : candidates) {
        auto it = firstSeen_.find(c.key);
        seen[c.key] = it == firstSeen_.end() ? now : it->second;
    }
    firstSeen_.swap(seen);
    // Held dishes stay in firstSeen_: when the burst comes they have long been seen.
    if (HoldDishes(kitchen, candidates, firstSeen_, now, style_))
        candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                        [](const Candidate& c) { return std::get<0>(c.key) == kServe; }),
                         candidates.end());
    if (now + kEpsilon < lastTap_ + rate_.minimumGap) return;

    const Candidate* best = nullptr;
    for (const Candidate& c : candidates) {
        if (now + kEpsilon < firstSeen_[c.key] + rate_.reaction) continue;
        if (best == nullptr || c.priority < best->priority || (c.priority == best->priority && c.order < best->order))
            best = &c;
    }
    if (best == nullptr) return;
    Tap(best->target, best->action, now);
    if (best->taps > 1) {
        multiTapTarget_ = best->target;
        multiTapsLeft_ = best->taps - 1;
    }
    // The same opportunity, if it stays, must be noticed again.
    firstSeen_.erase(best->key);
}

void AutoplayBot::FollowHighlight(engine::Vec2 hole, double now) {
    // Keyed by where the hole is: a highlight that moves is a new thing to react to.
    constexpr int kFollowHighlight = 100;
    const Key key{kFollowHighlight, static_cast<uint32_t>(std::lround(hole.x + 10000.0f)),
                  static_cast<uint32_t>(std::lround(hole.y + 10000.0f)), 0};
    auto it = firstSeen_.find(key);
    const double seen = it == firstSeen_.end() ? now : it->second;
    firstSeen_.clear();
    firstSeen_[key] = seen;
    if (now + kEpsilon < lastTap_ + rate_.minimumGap || now + kEpsilon < seen + rate_.reaction) return;
    engine::Engine::Current().TapAt(hole);
    ++taps_;
    lastTap_ = now;
    lastAction_ = "follow the highlight";
    firstSeen_.erase(key);
}
